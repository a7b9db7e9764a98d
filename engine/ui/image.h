#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite drawn to fill the object's rectangle, tinted by its colour. Disabling the component
// hides it.
class Image : public Graphic {
public:
    std::string sprite;
};

}  // namespace engine
