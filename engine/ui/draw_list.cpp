/*
 * Flattens the active scene into drawing order by a depth-first walk. The walk carries down the
 * parent's composed placement and the clip narrowed by the scroll views passed so far. An object's
 * own items go in before those of its children, so whatever comes later in the list lies on top.
 * Hit tests then work from the stored corners and clip without walking the tree again.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// An object's world placement as a linear part (columns) and a translation, composed once per
// object down the tree instead of walking up the parent chain for every corner.
struct Placement {
    // The defaults are the identity, so a root's local values come out as canvas values.
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 at{};

    Vector3 apply(Vector3 p) const { return x * p.x + y * p.y + z * p.z + at; }
    // Leaves out the translation: axes are directions and must not shift with the object.
    Vector3 turn(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }

    // Places a child under this placement: its axes are rotated, scaled and turned by the parent,
    // its position goes through the full transform. A quarter turn about z (z and w about 0.707)
    // gives rx = (0, 1, 0) and ry = (-1, 0, 0).
    Placement then(const Transform& local) const
    {
        // The columns of the rotation matrix of a unit quaternion, each scaled.
        const Quaternion& q = local.localRotation;
        const Vector3& s = local.localScale;
        const Vector3 rx{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)};
        const Vector3 ry{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)};
        const Vector3 rz{2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)};
        return {turn(rx * s.x), turn(ry * s.y), turn(rz * s.z), apply(local.localPosition)};
    }
};

// Dropping z is the whole projection; depth affects neither size nor order.
Vector2 flat(Vector3 v)
{
    return {v.x, v.y};
}

// The upright box around the corners, so a turned viewport clips to more than its own area: a
// square of side 100 turned by 45 degrees gives a box about 141 wide.
Rect bounds(const std::array<Vector2, 4>& corners)
{
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& c : corners) {
        r = {std::min(r.xMin, c.x), std::min(r.yMin, c.y), std::max(r.xMax, c.x), std::max(r.yMax, c.y)};
    }
    return r;
}

class Collector {
public:
    explicit Collector(std::vector<DrawItem>& items) : items_(items) {}

    void visit(const Object& object, const Placement& parent, const std::optional<Rect>& clip)
    {
        // Returning before the child loop drops the whole subtree.
        if (!object.activeInHierarchy() || object.removed()) {
            return;
        }
        const Transform& t = object.transform();
        const Placement placement = parent.then(t);
        const Rect r = t.rect();
        // covers relies on this order: corner 1 ends the bottom edge from corner 0, and corner 3
        // ends the left edge.
        const std::array<Vector2, 4> corners{
            flat(placement.apply({r.xMin, r.yMin, 0})), flat(placement.apply({r.xMax, r.yMin, 0})),
            flat(placement.apply({r.xMax, r.yMax, 0})), flat(placement.apply({r.xMin, r.yMax, 0}))};
        const Image* image = object.tryGetComponent<Image>();
        if (image && image->isOn()) {
            items_.push_back({&object, image, nullptr, corners, clip});
        }
        const Text* text = object.tryGetComponent<Text>();
        if (text && text->isOn()) {
            items_.push_back({&object, nullptr, text, corners, clip});
        }
        // Only the children get the narrowed clip; the scroll view's own image and text keep the
        // one from outside.
        std::optional<Rect> inner = clip;
        const ScrollView* scroll = object.tryGetComponent<ScrollView>();
        if (scroll && scroll->isOn()) {
            inner = clip ? Rect::intersection(*clip, bounds(corners)) : bounds(corners);
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) {
            visit(object.child(i), placement, inner);
        }
    }

private:
    std::vector<DrawItem>& items_;
};

}  // namespace

const Graphic& DrawItem::graphic() const
{
    return image ? static_cast<const Graphic&>(*image) : static_cast<const Graphic&>(*text);
}

bool DrawItem::covers(Vector2 point) const
{
    if (clip && !clip->contains(point)) {
        return false;
    }
    // The quad is a parallelogram; one turned edge-on or scaled to nothing (less than a
    // thousandth of a square unit, rounding included) covers no point.
    const Vector2 across = corners[1] - corners[0];
    const Vector2 up = corners[3] - corners[0];
    // The sign is negative for a mirrored quad. Dividing by the signed value below cancels it, so
    // mirrored quads are hit as well.
    const float area = across.x * up.y - across.y * up.x;
    if (std::fabs(area) < 1e-3f) {
        return false;
    }
    const Vector2 p = point - corners[0];
    // Solves p = a * across + b * up. With across (100, 0), up (0, 50) and p (25, 25) the area is
    // 5000, a is 0.25 and b is 0.5, which is inside.
    const float a = (p.x * up.y - p.y * up.x) / area;
    const float b = (across.x * p.y - across.y * p.x) / area;
    return a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f;
}

std::vector<DrawItem> drawList(const Scene& scene)
{
    std::vector<DrawItem> items;
    Collector collector(items);
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        collector.visit(scene.root(i), Placement{}, std::nullopt);
    }
    return items;
}

}  // namespace engine
