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

// Small helpers that lay a screen out the way a scene editor would: every object by name under
// its parent, placed by its centre and size in the parent's canvas units (the canvas is
// 720 x 1280 with its origin at the centre and y up).
namespace layout {

// Centre and size in the parent's space.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float w = 100.0f;
    float h = 100.0f;
};

inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;
inline constexpr Box kFullCanvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};

// The palette: deep navy ink on warm off-white panels, one accent per role.
namespace colors {
inline constexpr engine::Color ink{0.11f, 0.16f, 0.31f, 1.0f};
inline constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Color dimmer{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr engine::Color toast{0.11f, 0.16f, 0.31f, 0.88f};
// Bars laid over the background picture: warm paper, nearly opaque.
inline constexpr engine::Color bar{0.99f, 0.97f, 0.93f, 0.94f};
inline constexpr engine::Color coral{0.89f, 0.36f, 0.31f, 1.0f};
inline constexpr engine::Color gold{0.80f, 0.56f, 0.05f, 1.0f};
inline constexpr engine::Color green{0.16f, 0.55f, 0.27f, 1.0f};
// Deep enough for a white icon on it to stand out (contrast above 3 : 1).
inline constexpr engine::Color sky{0.22f, 0.53f, 0.90f, 1.0f};
}  // namespace colors

struct TextLook {
    int size = 28;
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
    engine::Color color = colors::ink;
    bool bold = false;
    // Shrinks a text that would not fit, from `size` down.
    bool bestFit = false;
    float lineSpacing = 1.0f;
};

// An empty object: a group, a marker or an anchor for children.
engine::Object& node(engine::Scene& scene, engine::Object* parent, std::string name, Box box);

// An object showing a sprite over its rectangle; `sliced` keeps the sprite's corners.
engine::Object& image(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string sprite,
                      engine::Color color = colors::white, bool sliced = false);

// Makes an effect template's `root` a square of `side` showing `sprite`; effects fly over the
// screen without taking the presses meant for what lies beneath.
engine::Image& picture(engine::Object& root, std::string sprite, float side);

// Distances from the edges of a rectangle inwards.
struct Insets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where the face of the `panel` sprite lies in its rectangle: its shadow falls right and below.
inline constexpr Insets kPanelFace{3.0f, 7.0f, 3.0f, 10.0f};

// The largest square centred on the face of a panel of `size`, `margin` in from the face's
// nearer edges, in the panel's space.
Box squareOnPanelFace(engine::Vector2 size, float margin);

// A rounded, nine-sliced panel.
engine::Object& panel(engine::Scene& scene, engine::Object* parent, std::string name, Box box,
                      std::string sprite = "panel");

// A pop-up: a panel `name` that dims and blocks what lies beneath it over `cover` (the whole
// canvas unless given), and the panel `cardName` that sits in it, `card` in the cover's space.
struct PopUp {
    engine::Object& dimmer;
    engine::Object& card;
};
PopUp popUp(engine::Scene& scene, engine::Object* parent, std::string name, std::string cardName, Box card,
            Box cover = kFullCanvas);

engine::Text& text(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string content,
                   TextLook look = {});

// A pressable button with a nine-sliced sprite; `onClick` is bound as the scene binds it.
engine::Object& button(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string sprite,
                       std::function<void()> onClick);
// A button with its label centred on it.
engine::Object& labelButton(engine::Scene& scene, engine::Object* parent, std::string name, Box box,
                            std::string sprite, std::string label, TextLook look, std::function<void()> onClick);
// A round button of colour `tint` with a white icon on it.
engine::Object& iconButton(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string icon,
                           std::function<void()> onClick, engine::Color tint = colors::sky);

// A scene-bound listener that calls a handler of a component of the scene.
template <class C>
std::function<void()> on(C& component, void (C::*handler)())
{
    return [target = engine::Ref<C>(component), handler] { ((*target).*handler)(); };
}

// A scroll view: the viewport `name` (a clear image, so that gaps in the content catch drags too)
// with its content "Content" as child 0. Vertical: both hang from their top edges, so the content
// at local (0, 0, 0) shows its top. Horizontal: the content's pivot is its left edge, at the
// middle of the viewport when at local (0, 0, 0), so a content at (-x, 0, 0) brings its point x
// to the middle of the view.
struct Scroll {
    engine::Object& viewport;
    engine::Object& content;
    engine::ScrollView& view;
};
Scroll verticalScroll(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float contentHeight);
Scroll horizontalScroll(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float contentWidth);
// A thin vertical bar over `box` that shows how far `view` is scrolled and how much of its
// content is in sight; hidden while the content fits. Build it after the view.
engine::Object& scrollBar(engine::Scene& scene, engine::Object* parent, std::string name, Box box,
                          engine::ScrollView& view);
// A vertical list whose content stacks its rows `spacing` apart (engine::VerticalLayout).
Scroll list(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float spacing);

// Lays `columns` x `rows` cells over `area` (centred, `gap` apart), row by row from the top-left;
// `make(index, box)` builds cell `index` in its box.
void grid(Box area, int columns, int rows, float gap, const std::function<void(int index, Box box)>& make);
// The same over `parent`'s whole rectangle.
void grid(const engine::Object& parent, int columns, int rows, float gap,
          const std::function<void(int index, Box box)>& make);

}  // namespace layout
