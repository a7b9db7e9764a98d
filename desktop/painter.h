#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/draw_command.h"
#include "desktop/letterbox.h"
#include "desktop/pango_text.h"
#include "desktop/retained_frame.h"
#include "desktop/sprite_catalogue.h"
#include "desktop/texture_cache.h"
#include "engine/rect.h"
#include "engine/ui/color.h"
#include "engine/ui/draw_list.h"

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
// every frame) and kept as textures. A sprite with no picture is a tinted rectangle. A frame is
// gathered as draw commands between begin() and end(), and drawn again only where it differs
// from the last.
class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteCatalogue& sprites, const PangoText& text);

    // Starts a frame laid out by the letterbox, on a clear output (bars and canvas).
    void begin(const Letterbox& letterbox);
    void draw(const std::vector<engine::DrawItem>& items);
    void draw(const engine::DrawItem& item);
    void sprite(const Quad& quad, std::string_view name, bool sliced, engine::Color color,
                const std::optional<engine::Rect>& clip = std::nullopt);
    void text(const Quad& quad, const TextBox& box, engine::Color color,
              const std::optional<engine::Rect>& clip = std::nullopt);
    // Draws the frame into the output (the caller presents it).
    void end();
    // Makes the next frame draw every pixel, as when the output lost what it showed.
    void redrawAll() { frame_.redrawAll(); }

private:
    // The part of a quad that a texture covers, as fractions across (0 at the left edge) and
    // down (0 at the top edge).
    struct Part {
        float left = 0.0f;
        float right = 1.0f;
        float top = 0.0f;
        float bottom = 1.0f;
    };

    float pixelScale(const Quad& quad) const;
    void setClip(const std::optional<engine::Rect>& clip);
    void fill(const Quad& quad, const Part& part, const TextureCache::Entry* texture, engine::Color color);

    SDL_Renderer* renderer_;
    SpriteCatalogue& sprites_;
    const PangoText& text_;
    TextureCache textures_;
    RetainedFrame frame_;
    Letterbox letterbox_;
    SDL_Rect clip_{};
    std::vector<DrawCommand> commands_;
};

}  // namespace desktop
