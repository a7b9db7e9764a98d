#pragma once

#include "engine/component.h"

// Pulses its object's size: local scale (s, s, 1) with s = 1 + moveWide sin(moveSpeed t) on the
// shared clock t.
class BoyoyonAnime : public engine::Component {
public:
    // Amplitude as a fraction of the size.
    float moveWide = 0.06f;
    // Radians per second.
    float moveSpeed = 10.0f;

protected:
    void update() override;
};
