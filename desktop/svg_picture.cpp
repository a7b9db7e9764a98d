#include "desktop/svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace desktop {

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
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle_, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : 0.0;
        height = hasViewBox ? viewBox.height : 0.0;
    }
    if (width <= 0.0 || height <= 0.0) {
        g_object_unref(handle_);
        throw std::runtime_error(file.string() + " gives no size (width, height or viewBox)");
    }
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
}

SvgPicture::~SvgPicture() { g_object_unref(handle_); }

Bitmap SvgPicture::draw(int pixelWidth, int pixelHeight) const
{
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixelWidth / static_cast<double>(width_), pixelHeight / static_cast<double>(height_));
    const RsvgRectangle viewport{0.0, 0.0, width_, height_};
    rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
    cairo_destroy(cr);
    Bitmap bitmap = bitmapFromCairo(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace desktop
