#pragma once

#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/vector.h"

namespace engine {

class Object;
class Scene;

// The object of the last item of the draw list that covers the canvas point (inside its quad and
// its clip) and is a raycast target, or nullptr: what is drawn on top is what is hit.
Object* topmostRaycastTarget(const Scene& scene, Vector2 point);
// The same on a draw list already made (see drawList), for many points on one frame.
Object* topmostRaycastTarget(const std::vector<DrawItem>& items, Vector2 point);

}  // namespace engine
