#pragma once

#include <algorithm>

#include "engine/vector.h"

namespace engine {

// An axis-aligned rectangle, y up. Edges belong to it; one without area holds no point.
struct Rect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool empty() const { return xMax <= xMin || yMax <= yMin; }
    bool contains(Vector2 p) const
    {
        return !empty() && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }

    // The overlap; disjoint rectangles give an empty one.
    static Rect intersection(Rect a, Rect b)
    {
        const float x0 = std::max(a.xMin, b.xMin);
        const float y0 = std::max(a.yMin, b.yMin);
        return {x0, y0, std::max(x0, std::min(a.xMax, b.xMax)), std::max(y0, std::min(a.yMax, b.yMax))};
    }

    friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine
