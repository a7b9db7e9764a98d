#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/vector.h"

// Building blocks of the scene layouts. Positions are canvas units from the parent's position
// (the centre of a centred rectangle), y up; the canvas is 720 x 1280 with its origin at the
// centre. Every block is centred on its position unless a pivot is given.
namespace widgets {

inline constexpr engine::Vector2 kCanvas{720.0f, 1280.0f};

namespace colour {
inline constexpr engine::Color navy{0.11f, 0.16f, 0.29f, 1.0f};
inline constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color gold{0.85f, 0.6f, 0.05f, 1.0f};
inline constexpr engine::Color coral{0.86f, 0.33f, 0.28f, 1.0f};
inline constexpr engine::Color sky{0.3f, 0.62f, 0.95f, 1.0f};
inline constexpr engine::Color dim{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr engine::Color veil{1.0f, 1.0f, 1.0f, 0.6f};
}  // namespace colour

// An empty rectangle.
engine::Object& box(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size);
engine::Object& rootBox(engine::Scene& scene, std::string name, engine::Vector2 pos, engine::Vector2 size);
// The whole canvas, as a root; off when asked.
engine::Object& screen(engine::Scene& scene, std::string name, bool active = true);

// A sprite filling a rectangle; a raycast target only when it must catch presses.
engine::Image& image(engine::Object& parent, std::string name, std::string sprite, engine::Vector2 pos,
                     engine::Vector2 size, engine::Color tint = colour::white);
// Gives an object its own image filling its rectangle.
engine::Image& fill(engine::Object& object, std::string sprite, engine::Color tint = colour::white,
                    bool catchesPresses = true);
// A rounded card that takes every press on it.
engine::Object& card(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size);
// A dark veil over the whole canvas under a pop-up: it takes every press, so the pop-up is modal.
engine::Object& dimmer(engine::Object& parent);

struct TextStyle {
    int size = 28;
    engine::TextAlignment align = engine::TextAlignment::MiddleCenter;
    engine::Color tint = colour::navy;
    bool bold = false;
    // Shrinks to fit, from `size` down.
    bool fit = false;
};
engine::Text& text(engine::Object& parent, std::string name, std::string content, engine::Vector2 pos,
                   engine::Vector2 size, TextStyle style = {});

using Handler = std::function<void()>;
// A scene-bound listener calling a handler of a component of the scene.
template <class C>
Handler call(C& component, void (C::*method)())
{
    return [target = engine::Ref<C>(component), method] { (target.get().*method)(); };
}
// A pressable sprite with a centred caption (child "Caption"); without a handler the code adds
// its own listeners.
engine::Object& button(engine::Object& parent, std::string name, std::string caption, engine::Vector2 pos,
                       engine::Vector2 size, Handler onClick, std::string sprite = "button_blue", int captionSize = 30);
// A round pressable icon: a white icon on a button of colour `tint`.
engine::Object& iconButton(engine::Object& parent, std::string name, std::string icon, engine::Vector2 pos,
                           float diameter, Handler onClick, engine::Color tint = colour::sky);

// A scroll view: the viewport `name` (a clear image that catches drags) with its content
// "Content" as child 0. Vertical: both hang from their top edge, so the content at local (0, 0, 0)
// shows its top. Horizontal: the content's pivot is its left edge, at the viewport's centre when
// at local (0, 0, 0), so a content at (-x, 0, 0) brings its point x to the middle of the view.
struct Scroll {
    engine::Object& viewport;
    engine::Object& content;
    engine::ScrollView& view;
};
Scroll verticalScroll(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size,
                      float contentHeight);
Scroll horizontalScroll(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size,
                        float contentWidth);
// A vertical list whose content stacks its rows `spacing` apart (see engine::VerticalLayout).
Scroll list(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size, float spacing);

}  // namespace widgets
