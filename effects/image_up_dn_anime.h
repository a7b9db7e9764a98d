#pragma once

#include <string>

#include "engine/component.h"

// Bobs its object between a resting point and 14 units above it: the local position is
// (startX, startY + 7 + 7 sin(4t), 0) on the shared clock t, written every frame. With moveON
// "ON" the next frame first takes the current local position as the resting point and sets
// moveON to "OFF"; to move the object, move it and then write "ON".
class ImageUpDnAnime : public engine::Component {
public:
    std::string moveON = "ON";

protected:
    void update() override;

private:
    float startX = 0.0f;
    float startY = 0.0f;
};
