#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "desktop/bitmap.h"

typedef struct _RsvgHandle RsvgHandle;

namespace desktop {

// How far in from each edge a nine-sliced picture's corners reach, in the picture's own units;
// the corners keep their size and the edges and middle stretch between them.
struct SliceBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

// An SVG file, parsed once and drawn by librsvg at whatever pixel size it is shown.
class SvgPicture {
public:
    // Throws std::runtime_error naming the file when it cannot be read or parsed.
    explicit SvgPicture(const std::filesystem::path& file);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    // Its own size, in its user units.
    float width() const { return width_; }
    float height() const { return height_; }

    // Its one colour (0xAARRGGBB, alpha not premultiplied) when it is no larger than 32 x 32 of
    // its units and of one colour at its own size, which it is then taken to be at every size: a
    // plain backdrop is drawn as a fill, never rasterised at the size of the screen.
    std::optional<std::uint32_t> colour() const;

    // The whole picture stretched to the pixel size.
    Bitmap draw(int pixelWidth, int pixelHeight) const;
    // The picture nine-sliced to the pixel size: its border drawn at `borderScale` pixels per
    // unit of its own, the edges and the middle stretched between the corners.
    Bitmap drawSliced(int pixelWidth, int pixelHeight, const SliceBorder& border, float borderScale) const;

private:
    // The whole picture stretched to the pixel size, as a Cairo surface the caller destroys.
    cairo_surface_t* render(int pixelWidth, int pixelHeight) const;

    RsvgHandle* handle_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    // Worked out on first asking: whether it is of one colour, and which.
    mutable std::optional<std::optional<std::uint32_t>> colour_;
};

}  // namespace desktop
