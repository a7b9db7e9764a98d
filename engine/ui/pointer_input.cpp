#include "engine/ui/pointer_input.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// The nearest object at or above the topmost raycast target that holds an on T.
template <class T>
T* nearestAt(const Engine& engine, Vector2 point)
{
    if (!engine.hasScene()) {
        return nullptr;
    }
    for (Object* o = topmostRaycastTarget(engine.scene(), point); o; o = o->parent()) {
        T* found = o->tryGetComponent<T>();
        if (found && found->isOn()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void PointerInput::down(Vector2 point)
{
    down_ = true;
    dragging_ = false;
    downPoint_ = lastPoint_ = point;
    Button* button = nearestAt<Button>(engine_, point);
    pressed_.reset(button ? &button->object() : nullptr);
    scrollView_.reset(nearestAt<ScrollView>(engine_, point));
}

void PointerInput::move(Vector2 point)
{
    if (!down_) {
        return;
    }
    if (!dragging_ && scrollView_ && (point - downPoint_).length() > dragThreshold) {
        dragging_ = true;
        lastPoint_ = downPoint_;
    }
    if (dragging_ && scrollView_) {
        scroll(*scrollView_, point - lastPoint_);
    }
    lastPoint_ = point;
}

Object* PointerInput::up(Vector2 point)
{
    if (!down_) {
        return nullptr;
    }
    move(point);
    down_ = false;
    Button* button = dragging_ ? nullptr : nearestAt<Button>(engine_, point);
    if (!button || !pressed_ || &button->object() != pressed_.address()) {
        return nullptr;
    }
    button->press();
    return &button->object();
}

void PointerInput::wheel(Vector2 point, Vector2 delta)
{
    if (ScrollView* view = nearestAt<ScrollView>(engine_, point)) {
        scroll(*view, Vector2{} - delta);
    }
}

void PointerInput::scroll(ScrollView& view, Vector2 delta)
{
    engine_.guarded(&view, "scroll", [&] { view.scrollBy(delta); });
}

}  // namespace engine
