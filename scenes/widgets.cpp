/*
 * Builds scene layouts out of nested objects. `box` and `rootBox` create an object and `placed`
 * gives it its rectangle; the richer blocks then add an image, text, button or scroll view to such
 * a box. Images are made in `fill` alone, so nine-slicing and the catching of presses are settled
 * there. The three scroll builders share `viewportOf` and `scrolling`, and differ in their pivots
 * and in how the content gets its size.
 */
#include "scenes/widgets.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/vertical_layout.h"

namespace widgets {
namespace {

// The sprites drawn nine-sliced (assets/sprites/slices.txt).
bool isSliced(std::string_view sprite)
{
    constexpr std::string_view sliced[] = {"panel",       "panel_header", "button_blue", "button_green", "button_coral",
                                           "button_gold", "button_gray",  "key",         "key_used",     "cover"};
    // Whole names are compared, so "button_round" is not sliced although other button sprites are.
    return std::find(std::begin(sliced), std::end(sliced), sprite) != std::end(sliced);
}

// Returns the object it was given, so that creating and placing fit in one expression.
engine::Object& placed(engine::Object& object, engine::Vector2 pos, engine::Vector2 size)
{
    object.transform().localPosition = {pos.x, pos.y, 0.0f};
    object.transform().size = size;
    return object;
}

engine::Object& viewportOf(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size)
{
    engine::Object& viewport = box(parent, std::move(name), pos, size);
    // Alpha 0 keeps the viewport unseen, while the default `catchesPresses` still makes it a
    // raycast target.
    fill(viewport, "white", {1.0f, 1.0f, 1.0f, 0.0f});
    return viewport;
}

Scroll scrolling(engine::Object& viewport, engine::Object& content)
{
    engine::ScrollView& view = viewport.addComponent<engine::ScrollView>();
    view.content = content;
    return {viewport, content, view};
}

}  // namespace

engine::Object& box(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size)
{
    return placed(parent.createChild(std::move(name)), pos, size);
}

engine::Object& rootBox(engine::Scene& scene, std::string name, engine::Vector2 pos, engine::Vector2 size)
{
    return placed(scene.createObject(std::move(name)), pos, size);
}

engine::Object& screen(engine::Scene& scene, std::string name, bool active)
{
    engine::Object& root = rootBox(scene, std::move(name), {0.0f, 0.0f}, kCanvas);
    root.setActive(active);
    return root;
}

engine::Image& image(engine::Object& parent, std::string name, std::string sprite, engine::Vector2 pos,
                     engine::Vector2 size, engine::Color tint)
{
    // A decoration must let presses through: the icon of an `iconButton` would otherwise be a
    // raycast target on top of the button.
    return fill(box(parent, std::move(name), pos, size), std::move(sprite), tint, false);
}

engine::Image& fill(engine::Object& object, std::string sprite, engine::Color tint, bool catchesPresses)
{
    engine::Image& image = object.addComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    image.raycastTarget = catchesPresses;
    // Reads `image.sprite` because `sprite` has been moved from by now.
    image.sliced = isSliced(image.sprite);
    return image;
}

engine::Object& card(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size)
{
    engine::Object& panel = box(parent, std::move(name), pos, size);
    fill(panel, "panel");
    return panel;
}

// Placed at the parent's position, so it covers the canvas only if the parent sits at the canvas
// centre.
engine::Object& dimmer(engine::Object& parent)
{
    engine::Object& veil = box(parent, "Dimmer", {0.0f, 0.0f}, kCanvas);
    fill(veil, "white", colour::dim);
    return veil;
}

engine::Text& text(engine::Object& parent, std::string name, std::string content, engine::Vector2 pos,
                   engine::Vector2 size, TextStyle style)
{
    engine::Text& t = box(parent, std::move(name), pos, size).addComponent<engine::Text>();
    t.text = std::move(content);
    t.fontSize = style.size;
    t.alignment = style.align;
    t.color = style.tint;
    t.bold = style.bold;
    t.resizeTextForBestFit = style.fit;
    t.resizeTextMaxSize = style.size;
    return t;
}

engine::Object& button(engine::Object& parent, std::string name, std::string caption, engine::Vector2 pos,
                       engine::Vector2 size, Handler onClick, std::string sprite, int captionSize)
{
    engine::Object& b = box(parent, std::move(name), pos, size);
    fill(b, std::move(sprite));
    engine::Button& pressable = b.addComponent<engine::Button>();
    if (onClick) {
        pressable.addSceneListener(std::move(onClick));
    }
    // `iconButton` passes an empty caption and so gets no "Caption" child under its icon.
    if (!caption.empty()) {
        // `sprite` was moved into the image above, so its name is read back from there.
        const engine::Color ink = b.getComponent<engine::Image>().sprite == "button_gray" ? colour::navy : colour::white;
        // On a 200 x 80 button the caption gets 176 x 64, raised by 4: 12 units stay free at each
        // side and below, 4 above.
        text(b, "Caption", std::move(caption), {0.0f, 4.0f}, {size.x - 24.0f, size.y - 16.0f},
             {.size = captionSize, .tint = ink, .bold = true, .fit = true});
    }
    return b;
}

engine::Object& iconButton(engine::Object& parent, std::string name, std::string icon, engine::Vector2 pos,
                           float diameter, Handler onClick, engine::Color tint)
{
    engine::Object& b = button(parent, std::move(name), "", pos, {diameter, diameter}, std::move(onClick), "button_round");
    b.getComponent<engine::Image>().color = tint;
    // At diameter 100 the icon is 62 wide, so even its corners, about 44 from the centre, stay
    // inside the radius of 50.
    image(b, "Icon", std::move(icon), {0.0f, 0.0f}, {diameter * 0.62f, diameter * 0.62f});
    return b;
}

Scroll verticalScroll(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size,
                      float contentHeight)
{
    // `pos` is the view's centre but the pivot is its top edge, hence the half height: a view 400
    // high at y 100 is put at 300 and spans 300 down to -100.
    engine::Object& viewport = viewportOf(parent, std::move(name), {pos.x, pos.y + size.y / 2.0f}, size);
    viewport.transform().pivot = {0.5f, 1.0f};
    engine::Object& content = box(viewport, "Content", {0.0f, 0.0f}, {size.x, contentHeight});
    content.transform().pivot = {0.5f, 1.0f};
    return scrolling(viewport, content);
}

Scroll horizontalScroll(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size,
                        float contentWidth)
{
    engine::Object& viewport = viewportOf(parent, std::move(name), pos, size);
    // The viewport keeps its centre pivot, so the content starts half a width to the left: in a
    // view 600 wide its left edge is at -300, the view's own left edge.
    engine::Object& content = box(viewport, "Content", {-size.x / 2.0f, 0.0f}, {contentWidth, size.y});
    content.transform().pivot = {0.0f, 0.5f};
    Scroll s = scrolling(viewport, content);
    // `s.view` is a reference, so this changes the component itself and not a copy.
    s.view.vertical = false;
    s.view.horizontal = true;
    return s;
}

Scroll list(engine::Object& parent, std::string name, engine::Vector2 pos, engine::Vector2 size, float spacing)
{
    engine::Object& viewport = viewportOf(parent, std::move(name), {pos.x, pos.y + size.y / 2.0f}, size);
    viewport.transform().pivot = {0.5f, 1.0f};
    // No content height is asked for here: it starts at 0 and the rows are left to the layout.
    engine::Object& content = box(viewport, "Content", {0.0f, 0.0f}, {size.x, 0.0f});
    content.transform().pivot = {0.5f, 1.0f};
    content.addComponent<engine::VerticalLayout>().spacing = spacing;
    return scrolling(viewport, content);
}

}  // namespace widgets
