/*
 * Turns a finished Cairo surface into tightly packed pixels with straight alpha, and trims them to
 * the part that holds ink. Pixels are addressed as y * width + x with no padding, so the width,
 * the height and the length of the vector must agree.
 */
#include "desktop/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace desktop {
namespace {

std::uint32_t unpremultiplied(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    // Alpha 0 would divide by zero and holds no colour to recover; at 255 the channels are already
    // right.
    if (a == 0 || a == 255) return argb;
    auto channel = [&](int shift) {
        const std::uint32_t c = (argb >> shift) & 0xffu;
        // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap keeps a channel larger than its alpha from spilling into the neighbouring
        // bits.
        return std::min<std::uint32_t>(255u, (c * 255u + a / 2u) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

bool Bitmap::opaque() const
{
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xffu; });
}

bool Bitmap::uniform() const
{
    // An empty bitmap counts as uniform, and front() is not reached then, because the lambda never
    // runs.
    return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == pixels.front(); });
}

Cropped cropToInk(const Bitmap& bitmap)
{
    // The bounds start inside out, so the first inked pixel sets all four, and x1 still at -1
    // means there was none.
    int x0 = bitmap.width;
    int y0 = bitmap.height;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if ((bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {{1, 1, {0u}}, 0.0f, 0.0f, 0.0f, 0.0f};
    Cropped cropped;
    cropped.bitmap.width = x1 - x0 + 1;
    cropped.bitmap.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width;
        cropped.bitmap.pixels.insert(cropped.bitmap.pixels.end(), row + x0, row + x1 + 1);
    }
    const auto w = static_cast<float>(bitmap.width);
    const auto h = static_cast<float>(bitmap.height);
    cropped.left = static_cast<float>(x0) / w;
    cropped.top = static_cast<float>(y0) / h;
    // The + 1 turns the last inked column into its outer edge: ink in columns 2 to 5 of 10 gives
    // left 0.2 and right 0.6.
    cropped.right = static_cast<float>(x1 + 1) / w;
    cropped.bottom = static_cast<float>(y1 + 1) / h;
    return cropped;
}

Bitmap bitmapFromCairo(cairo_surface_t* surface)
{
    // Cairo may still hold pending drawing; it must reach the image memory before that is read
    // directly.
    cairo_surface_flush(surface);
    Bitmap bitmap;
    bitmap.width = cairo_image_surface_get_width(surface);
    bitmap.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint32_t* row = bitmap.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width);
        // The stride may be larger than width * 4, so rows are copied one by one.
        std::memcpy(row, data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(bitmap.width) * 4u);
        std::transform(row, row + bitmap.width, row, unpremultiplied);
    }
    return bitmap;
}

}  // namespace desktop
