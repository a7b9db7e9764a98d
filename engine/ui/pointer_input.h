#pragma once

#include "engine/ref.h"
#include "engine/ui/color.h"
#include "engine/vector.h"

namespace engine {

class Engine;
class Image;
class Object;
class ScrollView;

// Pointer gestures over the current scene, in canvas points. The button under the press is
// captured: releasing over that same button clicks it, wherever the pointer went between. Moving
// farther than dragThreshold from the press point over a scroll view turns the gesture into a
// drag that moves its content with the pointer, and a drag clicks nothing.
// While the pointer is held over the captured button, the button's image is drawn darker
// (heldShade of its colour); its own colour comes back when the pointer leaves it, the gesture
// becomes a drag or the pointer is released, unless code has given it another colour meanwhile.
class PointerInput {
public:
    static constexpr float dragThreshold = 10.0f;
    static constexpr float heldShade = 0.8f;

    explicit PointerInput(Engine& engine) : engine_(engine) {}

    void down(Vector2 point);
    void move(Vector2 point);
    // The clicked object, if any.
    Object* up(Vector2 point);
    // `delta`: how far the view moves over the content, y up (the wheel turned away shows what
    // lies above).
    void wheel(Vector2 point, Vector2 delta);

private:
    void scroll(ScrollView& view, Vector2 delta);
    // Whether the captured button is under the point, not dragged away from.
    bool holding(Vector2 point) const;
    void showHeld(bool held);

    Engine& engine_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 downPoint_{};
    Vector2 lastPoint_{};
    Ref<Object> pressed_;
    Ref<ScrollView> scrollView_;
    // The captured button's image while it is drawn darker, and its own colour.
    Ref<Image> shaded_;
    Color ownColour_{};
};

}  // namespace engine
