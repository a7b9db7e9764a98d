#pragma once

#include "engine/component.h"
#include "engine/ui/color.h"

namespace engine {

// Something drawn in the object's rectangle. A raycast target catches presses on it.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
};

}  // namespace engine
