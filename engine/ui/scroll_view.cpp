/*
 * Measures the content's transformed rectangle in the viewport's space, so offset and size come
 * from the transforms and are not stored. Scrolling and the correction made every frame both go
 * through setOffset and share its limits. Fitting to the text comes before clamping, because the
 * content's height sets the range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace engine {

Rect ScrollView::contentBounds() const
{
    const Transform& viewport = object().transform();
    const Transform& t = content->transform();
    const Rect r = t.rect();
    auto inViewport = [&](float x, float y) { return viewport.inverseTransformPoint(t.transformPoint({x, y, 0})); };
    const Vector3 first = inViewport(r.xMin, r.yMin);
    Rect bounds{first.x, first.y, first.x, first.y};
    // All four corners are needed, since a rotation or a negative scale changes which of them lies
    // outermost.
    for (const Vector3 p : {inViewport(r.xMax, r.yMin), inViewport(r.xMin, r.yMax), inViewport(r.xMax, r.yMax)}) {
        bounds = {std::min(bounds.xMin, p.x), std::min(bounds.yMin, p.y), std::max(bounds.xMax, p.x),
                  std::max(bounds.yMax, p.y)};
    }
    return bounds;
}

namespace {

// The content's start has its left edge and top at the viewport's.
Vector2 offsetOf(Rect content, Rect view)
{
    return {content.xMin - view.xMin, content.yMax - view.yMax};
}

}  // namespace

Vector2 ScrollView::offset() const
{
    return offsetOf(contentBounds(), object().transform().rect());
}

Vector2 ScrollView::contentSize() const
{
    const Rect c = contentBounds();
    return {c.width(), c.height()};
}

void ScrollView::setOffset(Vector2 target)
{
    const Rect view = object().transform().rect();
    const Rect c = contentBounds();
    const Vector2 now = offsetOf(c, view);
    // x runs from a negative limit up to 0 and y from 0 up: a view of 300 by 300 over content of
    // 500 by 1000 allows x from -200 to 0 and y from 0 to 700. Content smaller than the view gets
    // 0 for both limits.
    const float x = std::clamp(target.x, std::min(0.0f, view.width() - c.width()), 0.0f);
    const float y = std::clamp(target.y, 0.0f, std::max(0.0f, c.height() - view.height()));
    const Vector3 shift{horizontal ? x - now.x : 0.0f, vertical ? y - now.y : 0.0f, 0.0f};
    // Shifts this small are rounding in the transforms, not scrolling.
    if (std::fabs(shift.x) < 1e-3f && std::fabs(shift.y) < 1e-3f) {
        return;
    }
    const Transform& viewport = object().transform();
    Transform& t = content->transform();
    // The shift is in viewport units, so it is added in the viewport's space: under a viewport
    // scaled by 2, a shift of 10 moves the content 20 world units.
    t.setPosition(viewport.transformPoint(viewport.inverseTransformPoint(t.position()) + shift));
}

void ScrollView::refresh()
{
    if (fitContentToText) {
        fitToText();
    }
    // Not a no-op: setOffset clamps the current offset, which pulls back content that was placed
    // or resized out of range.
    setOffset(offset());
}

void ScrollView::fitToText()
{
    const Text* text = content->tryGetComponent<Text>();
    if (!text) {
        return;
    }
    Transform& t = content->transform();
    t.size.y = engine().services().textMetrics.preferredHeight(text->text, declaredStyle(*text), t.rect().width());
}

}  // namespace engine
