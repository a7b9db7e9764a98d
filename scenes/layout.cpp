/*
 * Builds the screens' interface objects in layers. node creates an object and places it by a Box,
 * image puts a picture on such an object, and panels, buttons, pop-ups and scroll bars are built
 * from image. The scroll builders share viewport and scrolling and differ in where the content is
 * anchored. grid creates nothing itself: it works out boxes and passes them to the caller's
 * function.
 */
#include "scenes/layout.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/vertical_layout.h"

namespace layout {

// The box's x and y become the position of the object's pivot, relative to the parent. They are
// the centre of the box only while the pivot is in the middle, which is why viewport corrects y
// when it moves the pivot.
engine::Object& node(engine::Scene& scene, engine::Object* parent, std::string name, Box box)
{
    engine::Object& o = scene.createObject(std::move(name), parent);
    o.transform().localPosition = {box.x, box.y, 0.0f};
    o.transform().size = {box.w, box.h};
    return o;
}

engine::Object& image(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string sprite,
                      engine::Color color, bool sliced)
{
    engine::Object& o = node(scene, parent, std::move(name), box);
    auto& picture = o.addComponent<engine::Image>();
    picture.sprite = std::move(sprite);
    picture.color = color;
    picture.sliced = sliced;
    return o;
}

// Works on an object that already exists: its size becomes a square of the given side, and its
// position is left alone. Raycasts are turned off, so the picture does not take pointer hits
// itself.
engine::Image& picture(engine::Object& root, std::string sprite, float side)
{
    root.transform().size = {side, side};
    auto& image = root.addComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// The largest square that fits between the insets, less the margin on both sides, centred on the
// face and not on the panel. With insets of left 10, right 6, top 8 and bottom 12, a size of 200
// by 100 and a margin of 5, the side is min(184, 80) - 10 = 70 and the centre is (2, 2), as y
// grows upwards.
Box squareOnPanelFace(engine::Vector2 size, float margin)
{
    const Insets face = kPanelFace;
    const float side = std::min(size.x - face.left - face.right, size.y - face.top - face.bottom) - 2.0f * margin;
    return {(face.left - face.right) / 2.0f, (face.bottom - face.top) / 2.0f, side, side};
}

engine::Object& panel(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string sprite)
{
    return image(scene, parent, std::move(name), box, std::move(sprite), colors::white, true);
}

// The card is a child of the dimmer, so its box is relative to the cover's position, and showing
// or hiding the dimmer takes the card along.
PopUp popUp(engine::Scene& scene, engine::Object* parent, std::string name, std::string cardName, Box card, Box cover)
{
    engine::Object& dimmer = image(scene, parent, std::move(name), cover, "white", colors::dimmer);
    return {dimmer, panel(scene, &dimmer, std::move(cardName), card)};
}

engine::Text& text(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string content,
                   TextLook look)
{
    auto& t = node(scene, parent, std::move(name), box).addComponent<engine::Text>();
    t.text = std::move(content);
    t.fontSize = look.size;
    // The upper limit for best fit is the normal size, so fitting can shrink the text but not
    // enlarge it.
    t.resizeTextMaxSize = look.size;
    t.resizeTextForBestFit = look.bestFit;
    t.alignment = look.alignment;
    t.color = look.color;
    t.bold = look.bold;
    t.lineSpacing = look.lineSpacing;
    return t;
}

engine::Object& button(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string sprite,
                       std::function<void()> onClick)
{
    engine::Object& o = image(scene, parent, std::move(name), box, std::move(sprite), colors::white, true);
    o.addComponent<engine::Button>().addSceneListener(std::move(onClick));
    return o;
}

engine::Object& labelButton(engine::Scene& scene, engine::Object* parent, std::string name, Box box,
                            std::string sprite, std::string label, TextLook look, std::function<void()> onClick)
{
    engine::Object& o = button(scene, parent, std::move(name), box, std::move(sprite), std::move(onClick));
    // Leaves 8 free at the left and right and 4 above and below: a 200 by 60 button gets a 184 by
    // 52 label.
    text(scene, &o, "Label", {0.0f, 0.0f, box.w - 16.0f, box.h - 8.0f}, std::move(label), look);
    return o;
}

engine::Object& iconButton(engine::Scene& scene, engine::Object* parent, std::string name, Box box, std::string icon,
                           std::function<void()> onClick, engine::Color tint)
{
    engine::Object& o = image(scene, parent, std::move(name), box, "button_round", tint);
    o.addComponent<engine::Button>().addSceneListener(std::move(onClick));
    // The icon is centred at 60 percent of the button, 60 by 60 on one of 100 by 100. The tint
    // goes to the round background only.
    image(scene, &o, "Icon", {0.0f, 0.0f, box.w * 0.6f, box.h * 0.6f}, std::move(icon));
    return o;
}

namespace {

// The viewport hangs from its top edge when `top`; `box` is its rectangle either way.
engine::Object& viewport(engine::Scene& scene, engine::Object* parent, std::string name, Box box, bool top)
{
    // Moving the pivot to the top edge needs y raised by half the height to keep the rectangle in
    // place: with y 0 and height 400, the pivot goes to 200 and the area still runs from 200 down
    // to -200.
    if (top) {
        box.y += box.h / 2.0f;
    }
    engine::Object& v = image(scene, parent, std::move(name), box, "white", colors::clear);
    if (top) {
        v.transform().pivot = {0.5f, 1.0f};
    }
    return v;
}

Scroll scrolling(engine::Object& viewport, engine::Object& content)
{
    auto& view = viewport.addComponent<engine::ScrollView>();
    view.content = content;
    return {viewport, content, view};
}

}  // namespace

Scroll verticalScroll(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float contentHeight)
{
    engine::Object& v = viewport(scene, parent, std::move(name), box, true);
    // Position 0 is the viewport's top edge, because its pivot is there. With its own pivot at the
    // top too, the content starts at the top and extends downwards.
    engine::Object& content = node(scene, &v, "Content", {0.0f, 0.0f, box.w, contentHeight});
    content.transform().pivot = {0.5f, 1.0f};
    return scrolling(v, content);
}

Scroll horizontalScroll(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float contentWidth)
{
    engine::Object& v = viewport(scene, parent, std::move(name), box, false);
    // This viewport keeps its pivot in the middle, so the left edge is at minus half the width:
    // -300 for a width of 600. The content's pivot is on its left edge, so it starts there and
    // extends to the right.
    engine::Object& content = node(scene, &v, "Content", {-box.w / 2.0f, 0.0f, contentWidth, box.h});
    content.transform().pivot = {0.0f, 0.5f};
    Scroll s = scrolling(v, content);
    s.view.vertical = false;
    s.view.horizontal = true;
    return s;
}

engine::Object& scrollBar(engine::Scene& scene, engine::Object* parent, std::string name, Box box,
                          engine::ScrollView& view)
{
    constexpr engine::Color track{colors::ink.r, colors::ink.g, colors::ink.b, 0.08f};
    constexpr engine::Color thumb{colors::ink.r, colors::ink.g, colors::ink.b, 0.4f};
    engine::Object& bar = image(scene, parent, std::move(name), box, "white", track);
    auto& scrolling = bar.addComponent<engine::ScrollBar>();
    scrolling.view = view;
    // The thumb starts as large as the whole track. The bar is tied to the view only by reference,
    // so the caller may place it under another parent than the viewport.
    scrolling.thumb = image(scene, &bar, "Thumb", {0.0f, 0.0f, box.w, box.h}, "white", thumb);
    return bar;
}

// Like verticalScroll, but the caller gives no content height: it starts at 0, and the rows are
// meant to be added as children of the content, where the layout places them.
Scroll list(engine::Scene& scene, engine::Object* parent, std::string name, Box box, float spacing)
{
    engine::Object& v = viewport(scene, parent, std::move(name), box, true);
    engine::Object& content = node(scene, &v, "Content", {0.0f, 0.0f, box.w, 0.0f});
    content.transform().pivot = {0.5f, 1.0f};
    // Before the scroll view, so that each frame the rows are placed before it keeps them in range.
    content.addComponent<engine::VerticalLayout>().spacing = spacing;
    return scrolling(v, content);
}

// Calls make row by row from the top left. An area of 300 by 200 centred on 0, with 3 columns, 2
// rows and a gap of 10, has a pitch of 100: index 0 is at (-100, 50), index 5 at (100, -50), and
// each box is 90 by 90. Half a gap stays free along the outer edges. With no columns or no rows,
// make is not called.
void grid(Box area, int columns, int rows, float gap, const std::function<void(int index, Box box)>& make)
{
    const float pitchX = area.w / static_cast<float>(columns);
    const float pitchY = area.h / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = area.x - area.w / 2.0f + pitchX * (static_cast<float>(column) + 0.5f);
            const float y = area.y + area.h / 2.0f - pitchY * (static_cast<float>(row) + 0.5f);
            make(row * columns + column, {x, y, pitchX - gap, pitchY - gap});
        }
    }
}

// The boxes are meant for children of the parent and are laid out around its position, so they
// cover it only if its pivot is in the middle. Its size is read now and must already be set.
void grid(const engine::Object& parent, int columns, int rows, float gap,
          const std::function<void(int index, Box box)>& make)
{
    const engine::Vector2 size = parent.transform().size;
    grid(Box{0.0f, 0.0f, size.x, size.y}, columns, rows, gap, make);
}

}  // namespace layout
