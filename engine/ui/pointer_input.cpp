/*
 * Turns down, move and up calls into clicks and scrolling, one gesture at a time. down captures
 * the button and the scroll view under the pointer, move tells a hold from a drag, and up clicks
 * if the captured button is still under the point. What lies under the pointer is looked up
 * afresh, so a scene that changes during the gesture is taken as it is now.
 */
#include "engine/ui/pointer_input.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// The topmost raycast target under the point, or nullptr.
Object* targetAt(const Engine& engine, Vector2 point)
{
    return engine.hasScene() ? topmostRaycastTarget(engine.scene(), point) : nullptr;
}

// The nearest on T at or above the target.
template <class T>
T* nearestAt(Object* target)
{
    // Walking up lets a press on a label or icon reach the button around it. A component that is
    // off does not end the search.
    for (Object* o = target; o; o = o->parent()) {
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
    // If a second down comes without an up, the earlier button gets its colour back before
    // pressed_ and ownColour_ are replaced.
    showHeld(false);
    down_ = true;
    dragging_ = false;
    downPoint_ = lastPoint_ = point;
    Object* target = targetAt(engine_, point);
    Button* button = nearestAt<Button>(target);
    pressed_.reset(button ? &button->object() : nullptr);
    scrollView_.reset(nearestAt<ScrollView>(target));
    showHeld(button != nullptr);
}

void PointerInput::move(Vector2 point)
{
    if (!down_) {
        return;
    }
    if (!dragging_ && scrollView_ && (point - downPoint_).length() > dragThreshold) {
        dragging_ = true;
        // The first drag step makes up for the distance spent on the threshold: pressed at y 0 and
        // moved to 6, then 12, the content scrolls by 12 and not by 6.
        lastPoint_ = downPoint_;
    }
    if (dragging_ && scrollView_) {
        scroll(*scrollView_, point - lastPoint_);
    }
    lastPoint_ = point;
    showHeld(holding(point));
}

Object* PointerInput::up(Vector2 point)
{
    if (!down_) {
        return nullptr;
    }
    // Handles the release point as a last move, so a jump past the threshold counts as a drag and
    // not as a click.
    move(point);
    down_ = false;
    // Before the listeners run, so that a colour they give the button stays.
    showHeld(false);
    Button* button = dragging_ ? nullptr : nearestAt<Button>(targetAt(engine_, point));
    if (!button || !pressed_ || &button->object() != pressed_.address()) {
        return nullptr;
    }
    button->press();
    return &button->object();
}

bool PointerInput::holding(Vector2 point) const
{
    if (dragging_ || !pressed_) {
        return false;
    }
    const Button* button = nearestAt<Button>(targetAt(engine_, point));
    return button && &button->object() == pressed_.address();
}

void PointerInput::showHeld(bool held)
{
    if (held && !shaded_) {
        // pressed_ is not tested here: down and holding give true only when a button has been
        // captured.
        Image* image = pressed_->tryGetComponent<Image>();
        if (!image) {
            return;
        }
        shaded_.reset(image);
        ownColour_ = image->color;
        image->color = {ownColour_.r * heldShade, ownColour_.g * heldShade, ownColour_.b * heldShade, ownColour_.a};
    } else if (!held && shaded_) {
        Image& image = *shaded_;
        // Must stay the same expression as the one that applied the shade, because the comparison
        // below is exact.
        const Color shaded{ownColour_.r * heldShade, ownColour_.g * heldShade, ownColour_.b * heldShade, ownColour_.a};
        if (image.color == shaded) {
            image.color = ownColour_;
        }
        shaded_.reset();
    }
}

void PointerInput::wheel(Vector2 point, Vector2 delta)
{
    if (ScrollView* view = nearestAt<ScrollView>(targetAt(engine_, point))) {
        // The view moves by delta, so the content moves the other way: (0, 30) shifts it by (0,
        // -30).
        scroll(*view, Vector2{} - delta);
    }
}

void PointerInput::scroll(ScrollView& view, Vector2 delta)
{
    engine_.guarded(&view, "scroll", [&] { view.scrollBy(delta); });
}

}  // namespace engine
