/*
 * Builds draw commands that can be compared and redrawn in part, and sends them to SDL.
 * drawCommand works out from the vertices which pixels a quad may touch and whether a clipped
 * redraw matches a whole one; issue then draws the command inside a given area. Fills and textures
 * are judged by different tests: a fill may be off upright by a rounding error, while a texture
 * has to meet its conditions exactly.
 */
#include "desktop/draw_command.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Two triangles that share the diagonal from the top-left vertex (0) to the bottom-right one (3).
constexpr std::array<int, 6> quadTriangles{0, 1, 3, 0, 3, 2};

// Unturned, give or take what rounding leaves of a turn of zero.
bool nearlyUpright(const std::array<SDL_Vertex, 4>& v)
{
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    return same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
           same(v[0].position.x, v[2].position.x) && same(v[1].position.x, v[3].position.x);
}

// Compares without tolerance, unlike nearlyUpright, because copiedAsIs relies on it for a
// pixel-for-pixel claim.
bool upright(const std::array<SDL_Vertex, 4>& v)
{
    return v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
           v[0].position.x == v[2].position.x && v[1].position.x == v[3].position.x;
}

bool whole(float value) { return value == std::floor(value); }

// SDL_Vertex is a plain C struct with no equality of its own, so its fields are compared one by
// one.
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Every pixel the quad may touch, a pixel wider on each side than its corners reach.
SDL_Rect reach(const std::array<SDL_Vertex, 4>& v)
{
    float left = v[0].position.x;
    float right = left;
    float top = v[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& vertex : v) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // Converting a float that int can't hold is undefined, so values are clamped first. Up to 2^24
    // a float holds whole numbers exactly, and the extra pixel added afterwards can't overflow an
    // int.
    constexpr float limit = 1 << 24;
    auto pixel = [&](float value) { return static_cast<int>(std::clamp(value, -limit, limit)); };
    // With corners from 10.2 to 20.5, x is 10 - 1 = 9 and the right edge is 21 + 1 = 22, which
    // gives a width of 13.
    const int x = pixel(std::floor(left)) - 1;
    const int y = pixel(std::floor(top)) - 1;
    return {x, y, pixel(std::ceil(right)) + 1 - x, pixel(std::ceil(bottom)) + 1 - y};
}

// A textured quad that the renderer copies pixel for pixel: upright, on whole pixels, at the
// texture's own size.
bool copiedAsIs(const std::array<SDL_Vertex, 4>& v, SDL_Texture* texture)
{
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Checking one corner for whole pixels is enough: the quad is upright and its sides equal the
    // texture's integer size, so the other corners are whole too.
    return upright(v) && whole(v[0].position.x) && whole(v[0].position.y) &&
           v[1].position.x - v[0].position.x == static_cast<float>(width) &&
           v[2].position.y - v[0].position.y == static_cast<float>(height);
}

}  // namespace

bool operator==(const DrawCommand& a, const DrawCommand& b)
{
    // bounds and exact are left out because drawCommand derives them from the vertices, texture
    // and clip.
    return a.picture == b.picture && a.texture == b.texture && a.blend == b.blend && SDL_RectEquals(&a.clip, &b.clip) &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), sameVertex);
}

DrawCommand drawCommand(const std::array<SDL_Vertex, 4>& vertices, SDL_Texture* texture, std::uint64_t picture,
                        bool blend, const SDL_Rect& clip)
{
    DrawCommand command{vertices, texture, picture, blend, clip};
    const SDL_Rect quad = reach(vertices);
    // A quad wholly outside its clip gets bounds of zero size, so it counts as touching no pixels.
    if (!SDL_IntersectRect(&quad, &clip, &command.bounds)) command.bounds = {clip.x, clip.y, 0, 0};
    command.exact = texture ? copiedAsIs(vertices, texture) : nearlyUpright(vertices);
    return command;
}

void issue(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& area)
{
    SDL_Rect clip;
    // With no overlap it returns before the renderer's state is touched. Otherwise the clip set
    // below stays on the renderer after the call.
    if (!SDL_IntersectRect(&command.clip, &area, &clip)) return;
    SDL_RenderSetClipRect(renderer, &clip);
    const SDL_BlendMode mode = command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const auto& v = command.vertices;
    if (!command.texture && nearlyUpright(v)) {
        // The software renderer fills a rectangle far faster than two triangles.
        const SDL_Color tint = v[0].color;
        // The minimum and the absolute difference keep the size positive when a quad is mirrored,
        // with vertex 3 left of or above vertex 0. The whole rectangle takes vertex 0's tint.
        const SDL_FRect rect{std::min(v[0].position.x, v[3].position.x), std::min(v[0].position.y, v[3].position.y),
                             std::abs(v[3].position.x - v[0].position.x), std::abs(v[3].position.y - v[0].position.y)};
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    if (command.texture) {
        // The blend mode belongs to the texture, not to the call, so it is set for each draw in
        // case another command used the same texture differently.
        SDL_SetTextureBlendMode(command.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, command.texture, v.data(), static_cast<int>(v.size()), quadTriangles.data(),
                       static_cast<int>(quadTriangles.size()));
}

}  // namespace desktop
