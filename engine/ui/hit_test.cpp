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
    // The rectangle as drawn: a parallelogram spanned by its corners through the full transform,
    // seen along z. One turned edge-on or scaled to nothing covers no point.
    const Transform& t = object.transform();
    const Rect r = t.rect();
    const Vector3 corner = t.transformPoint({r.xMin, r.yMin, 0.0f});
    const Vector3 across = t.transformPoint({r.xMax, r.yMin, 0.0f}) - corner;
    const Vector3 up = t.transformPoint({r.xMin, r.yMax, 0.0f}) - corner;
    const float area = across.x * up.y - across.y * up.x;
    if (std::fabs(area) < 1e-6f) {
        return false;
    }
    const float px = point.x - corner.x;
    const float py = point.y - corner.y;
    const float a = (px * up.y - py * up.x) / area;
    const float b = (across.x * py - across.y * px) / area;
    return a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f;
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
