#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace desktop {

// One call to the renderer as the painter makes it: a quad in output pixels, filled with its tint
// or textured and tinted, within a clip rectangle. Its vertices run top-left, top-right,
// bottom-left, bottom-right.
struct DrawCommand {
    std::array<SDL_Vertex, 4> vertices{};
    SDL_Texture* texture = nullptr;  // none: a fill
    std::uint64_t picture = 0;       // what the texture shows, for telling commands apart
    bool blend = false;
    SDL_Rect clip{};
    // The output pixels it may touch: within these bounds and within clip.
    SDL_Rect bounds{};
    // Whether drawing it clipped to part of its bounds gives exactly the pixels that drawing it
    // whole gives there: true of upright fills and of copies at the texture's own size, not of
    // stretched or turned pictures, whose sampling starts from where their clip begins.
    bool exact = false;

    // The same drawing: same picture, quad, tint, blending and clip.
    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// A command for these vertices, its bounds and exactness worked out from them.
DrawCommand drawCommand(const std::array<SDL_Vertex, 4>& vertices, SDL_Texture* texture, std::uint64_t picture,
                        bool blend, const SDL_Rect& clip);

// Draws the command with its clip narrowed to `area`.
void issue(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& area);

}  // namespace desktop
