#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/letterbox.h"
#include "desktop/pango_text.h"
#include "desktop/sprite_catalogue.h"
#include "desktop/texture_cache.h"
#include "engine/rect.h"
#include "engine/ui/color.h"
#include "engine/ui/draw_list.h"

struct SDL_Renderer;

namespace desktop {

// A rectangle on the canvas as drawn: its size as laid out, in canvas units, and its corners
// through the full transform (lower-left, lower-right, upper-right, upper-left).
struct Quad {
    std::array<engine::Vector2, 4> corners{};
    engine::Vector2 size{};

    // An unturned rectangle.
    static Quad of(engine::Rect rect);
};

// Draws the canvas into an SDL renderer, letterboxed: sprites and texts as textured quads
// through their full transform, tinted, clipped to their scroll views. Sprites and texts are
// rasterised at the size they are shown at (in steps, so an animated scale does not rasterise
// every frame) and kept as textures. A sprite with no picture is a tinted rectangle.
class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteCatalogue& sprites, const PangoText& text);

    // Clears the output (bars and canvas) for a frame laid out by the letterbox.
    void begin(const Letterbox& letterbox);
    void draw(const std::vector<engine::DrawItem>& items);
    void draw(const engine::DrawItem& item);
    void sprite(const Quad& quad, std::string_view name, bool sliced, engine::Color color,
                const std::optional<engine::Rect>& clip = std::nullopt);
    void text(const Quad& quad, const TextBox& box, engine::Color color,
              const std::optional<engine::Rect>& clip = std::nullopt);
    // Ends the frame (the caller presents it).
    void end();

private:
    struct Grid {
        std::vector<float> u;   // across the quad, 0 at its left edge
        std::vector<float> v;   // down the quad, 0 at its top edge
        std::vector<float> tu;  // the same lines in the texture
        std::vector<float> tv;
    };

    float pixelScale(const Quad& quad) const;
    void setClip(const std::optional<engine::Rect>& clip);
    void fill(const Quad& quad, const Grid& grid, const TextureCache::Entry* texture, engine::Color color);

    SDL_Renderer* renderer_;
    SpriteCatalogue& sprites_;
    const PangoText& text_;
    TextureCache textures_;
    Letterbox letterbox_;
};

}  // namespace desktop
