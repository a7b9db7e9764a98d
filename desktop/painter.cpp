/*
 * Gathers a frame as a list of quads and hands it to the retained frame. begin() stores the
 * letterbox, empties the list and adds the background; sprite() and text() choose a raster scale,
 * fetch or make a texture under a key that describes its pixels, and call fill(), which maps the
 * corners to output pixels and adds a command; end() shows the list. fill() stamps the current
 * clip_ on its command, so setClip() has to run before it.
 */
#include "desktop/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace desktop {
namespace {

constexpr SDL_Color barColor{24, 32, 52, 255};
constexpr SDL_Color canvasColor{250, 246, 238, 255};
constexpr int largestTexture = 4096;

// The scale a texture is made at for a quad shown at `scale` times its laid-out size: the next
// step up, so a growing panel is rasterised a few times, not every frame.
float rasterStep(float scale)
{
    constexpr std::array<float, 9> steps{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f, 4.0f};
    for (float step : steps) {
        // The slack of 0.1% absorbs rounding: 1.0005 stays at step 1, while 1.1 goes up to 1.25.
        // Above 4 the last step is used and the texture is stretched.
        if (scale <= step * 1.001f) return step;
    }
    return steps.back();
}

engine::Vector2 lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// A side of 0.2 pixels still gets 1, and one of 5000 is cut to 4096 and stretched when drawn.
int pixels(float units) { return std::clamp(static_cast<int>(std::ceil(units)), 1, largestTexture); }

// Writes hundredths for cache keys, so 1.251 and 1.254 both give 125 and share a texture.
std::string number(float value) { return std::to_string(std::lround(value * 100.0f)); }

// The colour multiplied by one given as 0xAARRGGBB.
engine::Color tinted(engine::Color color, std::uint32_t argb)
{
    auto share = [&](int shift) { return static_cast<float>((argb >> shift) & 0xffu) / 255.0f; };
    return {color.r * share(16), color.g * share(8), color.b * share(0), color.a * share(24)};
}

// An upright rectangle of one colour, painted over what lies beneath.
DrawCommand plainFill(const SDL_Rect& r, SDL_Color color, const SDL_Rect& clip)
{
    const auto x0 = static_cast<float>(r.x);
    const auto y0 = static_cast<float>(r.y);
    const auto x1 = static_cast<float>(r.x + r.w);
    const auto y1 = static_cast<float>(r.y + r.h);
    return drawCommand({{{{x0, y0}, color, {0, 0}}, {{x1, y0}, color, {1, 0}}, {{x0, y1}, color, {0, 1}},
                         {{x1, y1}, color, {1, 1}}}},
                       nullptr, 0, false, clip);
}

// A texture shown at nearly its own size on an unturned quad is placed on whole pixels at
// exactly its size: sharper, and the software renderer copies it without scaling.
void snapToPixels(std::array<SDL_Vertex, 4>& v, int width, int height)
{
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // Relies on the vertex order upper left, upper right, lower left, lower right, which fill()
    // keeps. A mirrored quad has a negative width or height and fails the size test below.
    const bool upright = same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
                         same(v[0].position.x, v[2].position.x) && same(v[1].position.x, v[3].position.x);
    const float w = v[1].position.x - v[0].position.x;
    const float h = v[2].position.y - v[0].position.y;
    // A quad 99.6 pixels wide snaps to a texture of 100; one 102 wide stays as it is and is
    // scaled.
    if (!upright || std::abs(w - static_cast<float>(width)) > 1.5f || std::abs(h - static_cast<float>(height)) > 1.5f) {
        return;
    }
    const float left = std::round(v[0].position.x);
    const float top = std::round(v[0].position.y);
    // All four corners take the top edge first; the last assignment then moves the lower two down.
    v[0].position = v[2].position = {left, top};
    v[1].position = v[3].position = {left + static_cast<float>(width), top};
    v[2].position.y = v[3].position.y = top + static_cast<float>(height);
}

}  // namespace

Quad Quad::of(engine::Rect r)
{
    return {{{{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}}}, {r.width(), r.height()}};
}

Painter::Painter(SDL_Renderer* renderer, SpriteCatalogue& sprites, const PangoText& text)
    : renderer_(renderer), sprites_(sprites), text_(text), textures_(renderer), frame_(renderer)
{
}

void Painter::begin(const Letterbox& letterbox)
{
    letterbox_ = letterbox;
    commands_.clear();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect output{0, 0, width, height};
    // A bar under half a pixel is ignored, and the whole output then takes the canvas colour in
    // one fill.
    const bool bars = letterbox.left >= 0.5f || letterbox.top >= 0.5f;
    commands_.push_back(plainFill(output, bars ? barColor : canvasColor, output));
    // With no clip given, clip_ becomes the canvas rectangle, which confines the second fill to
    // the area between the bars.
    setClip(std::nullopt);
    if (bars) commands_.push_back(plainFill(output, canvasColor, clip_));
}

void Painter::draw(const std::vector<engine::DrawItem>& items)
{
    for (const engine::DrawItem& item : items) draw(item);
}

void Painter::draw(const engine::DrawItem& item)
{
    // The rectangle gives the size as laid out and the corners the size as shown; pixelScale()
    // compares the two.
    const engine::Rect rect = item.object->transform().rect();
    const Quad quad{item.corners, {rect.width(), rect.height()}};
    if (item.image) {
        sprite(quad, item.image->sprite, item.image->sliced, item.image->color, item.clip);
        return;
    }
    const engine::Text& t = *item.text;
    text(quad, {t.text, engine::shownStyle(t, text_), quad.size, t.alignment}, t.color, item.clip);
}

void Painter::sprite(const Quad& quad, std::string_view name, bool sliced, engine::Color color,
                     const std::optional<engine::Rect>& clip)
{
    const float scale = pixelScale(quad);
    if (scale <= 0.0f || color.a <= 0.0f) return;
    const SvgPicture* picture = name.empty() ? nullptr : sprites_.picture(name);
    setClip(clip);
    if (!picture) {
        fill(quad, {}, nullptr, color);
        return;
    }
    const SliceBorder* border = sliced ? sprites_.slices(name) : nullptr;
    if (!border) {
        // A picture of a single colour needs no texture, just a fill with that colour times the
        // tint.
        if (const auto colour = picture->colour()) {
            fill(quad, {}, nullptr, tinted(color, *colour));
            return;
        }
        const int w = pixels(quad.size.x * scale);
        const int h = pixels(quad.size.y * scale);
        // The tint is left out of the key because the vertices carry it, so one texture serves
        // every tint.
        const auto& entry = textures_.get(std::string(name) + "|" + std::to_string(w) + "x" + std::to_string(h),
                                          [&] { return Cropped{picture->draw(w, h)}; });
        fill(quad, {}, &entry, color);
        return;
    }
    // Corners keep their size, shrunk together when the rectangle is smaller than two borders.
    const float fit = std::min({1.0f, quad.size.x / std::max(border->left + border->right, 1e-3f),
                                quad.size.y / std::max(border->top + border->bottom, 1e-3f)});
    const int w = pixels(quad.size.x * scale);
    const int h = pixels(quad.size.y * scale);
    // The border's scale is part of the key, since the same pixel size can be drawn with corners
    // of different sizes.
    const std::string key = std::string(name) + "|sliced|" + std::to_string(w) + "x" + std::to_string(h) + "|" +
                            number(scale * fit);
    const auto& entry = textures_.get(key, [&] { return Cropped{picture->drawSliced(w, h, *border, scale * fit)}; });
    fill(quad, {}, &entry, color);
}

void Painter::text(const Quad& quad, const TextBox& box, engine::Color color, const std::optional<engine::Rect>& clip)
{
    const float scale = pixelScale(quad);
    if (scale <= 0.0f || color.a <= 0.0f || box.text.empty()) return;
    // Leaves room for ink that reaches outside the box.
    const float margin = 0.3f * static_cast<float>(box.style.fontSize);
    // The colour is drawn into the bitmap and so belongs in the key. Alpha is applied by the tint
    // instead, so a fading text keeps using one texture.
    const std::string key = "text|" + box.text + "|" + std::to_string(box.style.fontSize) + "|" +
                            std::to_string(box.style.bold) + "|" + number(box.style.lineSpacing) + "|" +
                            number(box.size.x) + "x" + number(box.size.y) + "|" +
                            std::to_string(static_cast<int>(box.alignment)) + "|" + number(color.r) + "," +
                            number(color.g) + "," + number(color.b) + "|" + number(scale);
    const auto& entry = textures_.get(
        key, [&] { return cropToInk(text_.draw(box, {color.r, color.g, color.b, 1}, scale, margin)); });
    // Nothing was inked, as with a text of spaces.
    if (entry.right <= entry.left) return;
    // The bitmap spans the box grown by the margin; the texture only its inked part.
    const float mu = margin / std::max(quad.size.x, 1e-3f);
    const float mv = margin / std::max(quad.size.y, 1e-3f);
    // Turns a fraction of the bitmap into one of the quad. With a margin of 10 on a width of 100,
    // mu is 0.1, so 0 becomes -0.1, 0.5 stays 0.5 and 1 becomes 1.1.
    auto across = [&](float f) { return -mu + (1 + 2 * mu) * f; };
    auto down = [&](float f) { return -mv + (1 + 2 * mv) * f; };
    setClip(clip);
    fill(quad, {across(entry.left), across(entry.right), down(entry.top), down(entry.bottom)}, &entry, {1, 1, 1, color.a});
}

void Painter::end()
{
    frame_.show(commands_);
    textures_.endFrame();
}

float Painter::pixelScale(const Quad& quad) const
{
    // Zero tells the callers to draw nothing, and returning here avoids dividing by an empty size.
    if (quad.size.x <= 0.0f || quad.size.y <= 0.0f) return 0.0f;
    const auto& c = quad.corners;
    // Compares the top and left edges with the laid-out size, so turning a quad does not change
    // its scale. The larger ratio wins, to keep the more stretched direction sharp. A width of 100
    // shown as 110 gives 1.1 and step 1.25; at a letterbox scale of 2 that makes 2.5 pixels per
    // unit.
    const float shown = std::max((c[2] - c[3]).length() / quad.size.x, (c[3] - c[0]).length() / quad.size.y);
    if (shown <= 1e-4f) return 0.0f;
    return letterbox_.scale * rasterStep(shown);
}

void Painter::setClip(const std::optional<engine::Rect>& clip)
{
    const engine::Rect canvas{-Letterbox::canvasWidth / 2, -Letterbox::canvasHeight / 2, Letterbox::canvasWidth / 2,
                              Letterbox::canvasHeight / 2};
    // Clips reach no further than the canvas, which keeps drawing off the bars.
    const engine::Rect area = clip ? engine::Rect::intersection(*clip, canvas) : canvas;
    // Canvas y points up and output y down, so yMax gives the top edge.
    const engine::Vector2 topLeft = letterbox_.toOutput({area.xMin, area.yMax});
    const engine::Vector2 bottomRight = letterbox_.toOutput({area.xMax, area.yMin});
    clip_ = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
             static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
             static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
}

void Painter::fill(const Quad& quad, const Part& part, const TextureCache::Entry* texture, engine::Color color)
{
    // A texture of one colour is replaced by a plain fill, with its colour multiplied into the
    // tint.
    if (texture && texture->uniform) {
        color = tinted(color, *texture->uniform);
        texture = nullptr;
    }
    const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad.corners;
    const SDL_Color tint{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    std::array<SDL_Vertex, 4> vertices;
    // Interpolates along the top and bottom edges, then between them, so it follows turned quads.
    // Fractions below 0 or above 1 give points outside the quad, as the text margin needs.
    auto corner = [&](float across, float down) {
        const engine::Vector2 top = lerp(upperLeft, upperRight, across);
        const engine::Vector2 bottom = lerp(lowerLeft, lowerRight, across);
        const engine::Vector2 at = letterbox_.toOutput(lerp(top, bottom, down));
        return SDL_FPoint{at.x, at.y};
    };
    vertices[0] = {corner(part.left, part.top), tint, {0, 0}};
    vertices[1] = {corner(part.right, part.top), tint, {1, 0}};
    vertices[2] = {corner(part.left, part.bottom), tint, {0, 1}};
    vertices[3] = {corner(part.right, part.bottom), tint, {1, 1}};
    SDL_Texture* handle = texture ? texture->texture : nullptr;
    if (!handle) {
        commands_.push_back(drawCommand(vertices, nullptr, 0, tint.a != 255, clip_));
        return;
    }
    snapToPixels(vertices, texture->width, texture->height);
    // The blending flag is off just when both the texture and the tint are fully opaque.
    commands_.push_back(drawCommand(vertices, handle, texture->id, !(texture->opaque && tint.a == 255), clip_));
}

}  // namespace desktop
