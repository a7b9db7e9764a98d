/*
 * Pairs a surface in memory with a software renderer that draws into it, so that reading pixels,
 * counting colours and saving a PNG all work on that one surface.
 */
#include "desktop/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

namespace desktop {

Offscreen::Offscreen(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr)
{
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make an offscreen frame: ") + SDL_GetError());
    }
}

Offscreen::~Offscreen()
{
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int Offscreen::width() const { return surface_->w; }
int Offscreen::height() const { return surface_->h; }

std::uint32_t Offscreen::pixel(int x, int y) const
{
    // The pitch is in bytes and may exceed four times the width, so the row is found in bytes.
    // Coordinates must lie inside the frame.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::size_t Offscreen::colourCount() const
{
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < height(); ++y) {
        // Alpha is forced to opaque, so pixels that differ in alpha alone count as one colour.
        for (int x = 0; x < width(); ++x) colours.insert(pixel(x, y) | 0xff000000u);
    }
    return colours.size();
}

void Offscreen::savePng(const std::filesystem::path& file) const
{
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace desktop
