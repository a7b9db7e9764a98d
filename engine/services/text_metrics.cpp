#include "engine/services/text_metrics.h"

#include <algorithm>

namespace engine {

bool TextMetrics::overflows(std::string_view text, const TextStyle& style, Vector2 box) const
{
    const Vector2 extent = measure(text, style, box.x);
    return extent.x > box.x || extent.y > box.y;
}

int TextMetrics::bestFitSize(std::string_view text, TextStyle style, Vector2 box, int maxSize) const
{
    // Fitting only gets harder as the size grows, so the sizes that fit form a prefix. Most texts
    // fit at their largest size, and every size tried is a layout of its own.
    style.fontSize = maxSize;
    if (maxSize <= 1 || !overflows(text, style, box)) return std::max(maxSize, 1);
    int fits = 1;
    int tooLarge = maxSize + 1;
    while (tooLarge - fits > 1) {
        style.fontSize = fits + (tooLarge - fits) / 2;
        (overflows(text, style, box) ? tooLarge : fits) = style.fontSize;
    }
    return fits;
}

}  // namespace engine
