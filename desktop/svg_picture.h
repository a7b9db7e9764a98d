#pragma once

#include <filesystem>
#include <memory>

#include "desktop/bitmap.h"

typedef struct _RsvgHandle RsvgHandle;

namespace desktop {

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

    // The whole picture stretched to the pixel size.
    Bitmap draw(int pixelWidth, int pixelHeight) const;

private:
    RsvgHandle* handle_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace desktop
