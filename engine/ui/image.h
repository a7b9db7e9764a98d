#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite drawn to fill the object's rectangle, tinted by its colour. Disabling the component
// hides it. A sliced image keeps its sprite's borders at their own size and stretches only the
// middle (the borders come with the sprite).
class Image : public Graphic {
public:
    std::string sprite;
    bool sliced = false;
};

}  // namespace engine
