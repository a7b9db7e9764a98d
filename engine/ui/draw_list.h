#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/rect.h"
#include "engine/vector.h"

namespace engine {

class Graphic;
class Image;
class Object;
class Scene;
class Text;

// One image or text to draw, in drawing order. Its fields (sprite, colour, sliced flag; content,
// sizes, alignment, bold, colour) are read from the component itself, so an item stays valid
// only until the hierarchy or its components change.
struct DrawItem {
    const Object* object = nullptr;
    // Exactly one of the two is set.
    const Image* image = nullptr;
    const Text* text = nullptr;
    // The rectangle's corners in canvas space (origin at the centre, y up) through the full
    // transform: lower-left, lower-right, upper-right, upper-left of the rectangle as laid out.
    // A turn about x or y shows as a squash.
    std::array<Vector2, 4> corners{};
    // The canvas area it may cover: the overlap of the viewports of the scroll views around it.
    std::optional<Rect> clip;

    const Graphic& graphic() const;
    // Whether the point falls inside the quad and its clip.
    bool covers(Vector2 point) const;
};

// The active hierarchy in drawing order: parents before their children, later siblings over
// earlier ones, an object's image before its text. Components that are off are left out.
std::vector<DrawItem> drawList(const Scene& scene);

}  // namespace engine
