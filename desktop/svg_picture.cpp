/*
 * Loads an SVG through librsvg and rasterises it with Cairo into bitmaps of a requested pixel
 * size. All drawing goes through render, which stretches the document to fill a surface; draw
 * copies that surface out, while drawSliced cuts it into nine pieces and stretches them
 * separately. The handle and the size are fixed at construction, and the size is always positive,
 * so later divisions by it are sound.
 */
#include "desktop/svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace desktop {
namespace {

struct Box {
    double x, y, w, h;
};

// Paints `from` of `source` stretched over `to`. The piece is a surface of its own, padded at its
// edges, so that stretching it takes in nothing of its neighbours.
void paintStretched(cairo_t* cr, cairo_surface_t* source, Box from, Box to)
{
    // A surface for a rectangle shares the source's pixels, and its edge is where the padding set
    // below begins. With plain source coordinates, the filter would blend in pixels from across
    // the cut when enlarging.
    cairo_surface_t* piece = cairo_surface_create_for_rectangle(source, from.x, from.y, from.w, from.h);
    cairo_save(cr);
    cairo_rectangle(cr, to.x, to.y, to.w, to.h);
    cairo_clip(cr);
    // The origin moves to the target corner before scaling, so the piece's own (0, 0) lands there.
    // A piece 48 wide going to 168 is scaled by 3.5. Both sides of `from` must be above zero.
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, to.w / from.w, to.h / from.h);
    cairo_set_source_surface(cr, piece, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(piece);
}

}  // namespace

SvgPicture::SvgPicture(const std::filesystem::path& file)
{
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle_) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot read " + file.string() + ": " + message);
    }
    double width = 0.0;
    double height = 0.0;
    // When width and height do not resolve to pixels, the viewBox gives the size instead.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle_, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : 0.0;
        height = hasViewBox ? viewBox.height : 0.0;
    }
    if (width <= 0.0 || height <= 0.0) {
        // A constructor that throws never reaches the destructor, so the handle is released here.
        g_object_unref(handle_);
        throw std::runtime_error(file.string() + " gives no size (width, height or viewBox)");
    }
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
}

SvgPicture::~SvgPicture() { g_object_unref(handle_); }

cairo_surface_t* SvgPicture::render(int pixelWidth, int pixelHeight) const
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(pixelWidth, 1),
                                                          std::max(pixelHeight, 1));
    cairo_t* cr = cairo_create(surface);
    // The viewport is the picture's own size and Cairo does the stretching, so the proportions may
    // change: a 24 x 24 picture drawn at 48 x 96 is scaled by 2 across and 4 down. Sizes below 1
    // are raised to 1.
    cairo_scale(cr, std::max(pixelWidth, 1) / static_cast<double>(width_),
                std::max(pixelHeight, 1) / static_cast<double>(height_));
    const RsvgRectangle viewport{0.0, 0.0, width_, height_};
    rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
    cairo_destroy(cr);
    return surface;
}

std::optional<std::uint32_t> SvgPicture::colour() const
{
    constexpr float largest = 32.0f;
    if (width_ > largest || height_ > largest) return std::nullopt;
    // The outer optional is empty until the picture has been examined; the inner one is empty when
    // it has more than one colour. A negative answer is thus remembered as well, and the trial
    // drawing happens once.
    if (!colour_) {
        const Bitmap own = draw(static_cast<int>(std::ceil(width_)), static_cast<int>(std::ceil(height_)));
        colour_ = own.uniform() ? std::optional(own.pixels.front()) : std::nullopt;
    }
    return *colour_;
}

Bitmap SvgPicture::draw(int pixelWidth, int pixelHeight) const
{
    cairo_surface_t* surface = render(pixelWidth, pixelHeight);
    Bitmap bitmap = bitmapFromCairo(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

// The picture is first rendered at `borderScale`, so that its corners are copied pixel for pixel,
// then cut by three columns and three rows.
Bitmap SvgPicture::drawSliced(int pixelWidth, int pixelHeight, const SliceBorder& border, float borderScale) const
{
    const double k = borderScale;
    const int sourceWidth = std::max(1, static_cast<int>(std::lround(width_ * k)));
    const int sourceHeight = std::max(1, static_cast<int>(std::lround(height_ * k)));
    cairo_surface_t* source = render(sourceWidth, sourceHeight);
    auto lines = [](double first, double last, double whole) {
        return std::array<double, 4>{0.0, std::round(first), std::round(whole - last), whole};
    };
    // For a picture 40 wide with borders of 8 at scale 2, drawn 200 wide, sx is 0, 16, 64, 80 and
    // dx is 0, 16, 184, 200: the corners stay 16 wide and the middle goes from 48 to 168. Rounding
    // keeps the inner cuts on whole pixels.
    const auto sx = lines(border.left * k, border.right * k, sourceWidth);
    const auto sy = lines(border.top * k, border.bottom * k, sourceHeight);
    const auto dx = lines(border.left * k, border.right * k, pixelWidth);
    const auto dy = lines(border.top * k, border.bottom * k, pixelHeight);

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(pixelWidth, 1),
                                                         std::max(pixelHeight, 1));
    cairo_t* cr = cairo_create(target);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const double sw = sx[i + 1] - sx[i];
            const double sh = sy[j + 1] - sy[j];
            const double dw = dx[i + 1] - dx[i];
            const double dh = dy[j + 1] - dy[j];
            // A border of 0 leaves an empty strip, which would make paintStretched divide by zero.
            // A target narrower than its two borders gives the middle a negative width, and it is
            // left out too.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            paintStretched(cr, source, {sx[i], sy[j], sw, sh}, {dx[i], dy[j], dw, dh});
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    Bitmap bitmap = bitmapFromCairo(target);
    cairo_surface_destroy(target);
    return bitmap;
}

}  // namespace desktop
