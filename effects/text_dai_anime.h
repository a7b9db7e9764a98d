#pragma once

#include "engine/component.h"

// Spins a title about its vertical axis at 360 degrees per second while its cycle timer lies in
// (startTime, startTime + 1]; the timer restarts from 0 on the first frame past 5 seconds. The
// angle only ever grows by each frame's step.
class TextDaiAnime : public engine::Component {
private:
    float timer = 0.0f;

public:
    // Second of the cycle at which the spin begins.
    float startTime = 2.0f;

protected:
    void update() override;
};
