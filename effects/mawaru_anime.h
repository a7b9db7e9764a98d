#pragma once

#include "engine/component.h"

// Turns its object steadily about its own z axis, the one perpendicular to the screen.
class MawaruAnime : public engine::Component {
public:
    // Degrees per second.
    float speedM = 33.0f;

protected:
    void update() override;
};
