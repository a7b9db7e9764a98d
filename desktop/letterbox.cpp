/*
 * Derives a scale and two offsets from the output size, then uses them to map points either way;
 * toCanvas() undoes toOutput().
 */
#include "desktop/letterbox.h"

#include <algorithm>

namespace desktop {

Letterbox Letterbox::fit(int outputWidth, int outputHeight)
{
    // At least one pixel, which keeps the scale above zero for toCanvas() to divide by.
    const float w = static_cast<float>(std::max(outputWidth, 1));
    const float h = static_cast<float>(std::max(outputHeight, 1));
    // An output of 1440 x 1280 gives min(2, 1) = 1, so left is 360 and top 0.
    const float scale = std::min(w / canvasWidth, h / canvasHeight);
    return {scale, (w - canvasWidth * scale) / 2.0f, (h - canvasHeight * scale) / 2.0f};
}

engine::Vector2 Letterbox::toOutput(engine::Vector2 canvas) const
{
    return {left + (canvas.x + canvasWidth / 2.0f) * scale, top + (canvasHeight / 2.0f - canvas.y) * scale};
}

engine::Vector2 Letterbox::toCanvas(engine::Vector2 output) const
{
    return {(output.x - left) / scale - canvasWidth / 2.0f, canvasHeight / 2.0f - (output.y - top) / scale};
}

}  // namespace desktop
