#pragma once

#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace desktop {

// Pixels drawn by Cairo, ready for a texture: 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888),
// rows top first, alpha not premultiplied (the software renderer blends straight alpha only).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // Whether every pixel is fully opaque, so it may be drawn without blending.
    bool opaque() const;
    // Whether every pixel has the same colour, so it may be drawn as a plain fill.
    bool uniform() const;
};

// The part of a bitmap that holds any ink, and where it lies as fractions of the whole.
struct Cropped {
    Bitmap bitmap;
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

// The bitmap without its fully transparent border (one transparent pixel when it has no ink).
Cropped cropToInk(const Bitmap& bitmap);

// Copies a finished CAIRO_FORMAT_ARGB32 image surface, undoing Cairo's premultiplied alpha.
Bitmap bitmapFromCairo(cairo_surface_t* surface);

}  // namespace desktop
