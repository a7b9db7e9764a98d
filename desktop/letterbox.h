#pragma once

#include "engine/vector.h"

namespace desktop {

// The 720 x 1280 canvas fitted into an output of any size: scaled uniformly to the largest size
// that fits, centred, with bars on the two other sides. Canvas points have their origin at the
// canvas centre and y up; output pixels have theirs at the top-left corner and y down.
struct Letterbox {
    static constexpr float canvasWidth = 720.0f;
    static constexpr float canvasHeight = 1280.0f;

    float scale = 1.0f;  // output pixels per canvas unit
    float left = 0.0f;   // output pixel of the canvas's left edge
    float top = 0.0f;    // output pixel of the canvas's top edge

    static Letterbox fit(int outputWidth, int outputHeight);

    engine::Vector2 toOutput(engine::Vector2 canvas) const;
    engine::Vector2 toCanvas(engine::Vector2 output) const;
};

}  // namespace desktop
