#pragma once

#include <string_view>

#include "engine/vector.h"

namespace engine {

struct TextStyle {
    int fontSize = 14;
    bool bold = false;
    float lineSpacing = 1.0f;
};

// Measures texts as the renderer lays them out. A text is given as a Text holds it, rich-text
// tags included (they take no room); it wraps at the width, and "\n" starts a new line.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // The laid-out extent: the widest line (wider than `width` when a word cannot be broken to
    // fit) and the height of all lines.
    virtual Vector2 measure(std::string_view text, const TextStyle& style, float width) const = 0;

    float preferredHeight(std::string_view text, const TextStyle& style, float width) const
    {
        return measure(text, style, width).y;
    }
    // Whether the text needs more room than the box, in either direction.
    bool overflows(std::string_view text, const TextStyle& style, Vector2 box) const;
    // The largest size from 1 up to maxSize at which the text fits the box; 1 when none does.
    int bestFitSize(std::string_view text, TextStyle style, Vector2 box, int maxSize) const;
};

}  // namespace engine
