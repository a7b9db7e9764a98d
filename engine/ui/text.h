#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// Where the lines sit in the rectangle: upper, middle or lower, each left, centred or right.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Upper, Middle, Lower };

constexpr HorizontalAlignment horizontalPart(TextAlignment a)
{
    return static_cast<HorizontalAlignment>(static_cast<int>(a) % 3);
}
constexpr VerticalAlignment verticalPart(TextAlignment a)
{
    return static_cast<VerticalAlignment>(static_cast<int>(a) / 3);
}

// A text wrapped in the object's rectangle. Its content may hold <color=...>...</color> tags.
// With automatic sizing the renderer uses the largest size up to resizeTextMaxSize that fits, in
// place of fontSize. Line spacing multiplies the height of each line.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 14;
    bool resizeTextForBestFit = false;
    int resizeTextMaxSize = 40;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bold = false;
    float lineSpacing = 1.0f;
};

}  // namespace engine
