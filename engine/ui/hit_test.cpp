/*
 * Searches the draw list from its end, so the first match is the topmost. Items that are not
 * raycast targets are passed over, and the press reaches what lies beneath them.
 */
#include "engine/ui/hit_test.h"

#include <vector>

#include "engine/object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

Object* topmostRaycastTarget(const Scene& scene, Vector2 point) { return topmostRaycastTarget(drawList(scene), point); }

Object* topmostRaycastTarget(const std::vector<DrawItem>& items, Vector2 point)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic().raycastTarget && it->covers(point)) {
            return const_cast<Object*>(it->object);
        }
    }
    return nullptr;
}

}  // namespace engine
