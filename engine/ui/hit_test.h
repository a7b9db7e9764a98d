#pragma once

#include "engine/vector.h"

namespace engine {

class Object;
class Scene;

// The topmost object under a canvas point whose image or text is on and a raycast target, or
// nullptr. Later siblings and children draw over earlier ones and their parents.
Object* topmostRaycastTarget(const Scene& scene, Vector2 point);

// Whether the canvas point falls inside the object's rectangle as drawn (placed by its
// pivot, through its rotation and scale, seen along z: a turn about x or y squashes it).
bool containsPoint(const Object& object, Vector2 point);

}  // namespace engine
