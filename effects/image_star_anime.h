#pragma once

#include "engine/component.h"

// A star spark. It starts in a random direction (an angle from [0, 360] degrees, turned into
// radians by dividing by 57.3), spins about its own vertical axis at 777 degrees per second and
// flies straight on at 333 world units per second. It removes its own object once its local
// position leaves [-300, 300] x [-500, 500], so the window moves and scales with its parent.
class ImageStarAnime : public engine::Component {
protected:
    void start() override;
    void update() override;

private:
    // Unit direction of flight.
    float kx = 0.0f;
    float ky = 0.0f;
};
