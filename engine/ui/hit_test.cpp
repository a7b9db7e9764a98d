#include "engine/ui/hit_test.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool catchesPresses(const Object& object)
{
    const Image* image = object.tryGetComponent<Image>();
    const Text* text = object.tryGetComponent<Text>();
    return (image && image->isOn() && image->raycastTarget) || (text && text->isOn() && text->raycastTarget);
}

void visit(const Object& object, Vector2 point, Object*& topmost)
{
    if (!object.activeInHierarchy() || object.removed()) {
        return;
    }
    if (catchesPresses(object) && containsPoint(object, point)) {
        topmost = const_cast<Object*>(&object);
    }
    for (Object* child : object.children()) {
        visit(*child, point, topmost);
    }
}

}  // namespace

bool containsPoint(const Object& object, Vector2 point)
{
    const Transform& t = object.transform();
    const Vector3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    const Vector3 local = t.inverseTransformPoint({point.x, point.y, t.position().z});
    return std::fabs(local.x) <= t.size.x * 0.5f && std::fabs(local.y) <= t.size.y * 0.5f;
}

Object* topmostRaycastTarget(const Scene& scene, Vector2 point)
{
    Object* topmost = nullptr;
    for (Object* root : scene.roots()) {
        visit(*root, point, topmost);
    }
    return topmost;
}

}  // namespace engine
