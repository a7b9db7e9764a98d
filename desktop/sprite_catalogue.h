#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/svg_picture.h"
#include "engine/services/log.h"

namespace desktop {

// Reads lines "name left top right bottom"; blank lines and lines from '#' are skipped.
// Throws std::invalid_argument naming the line of a malformed entry.
std::map<std::string, SliceBorder, std::less<>> parseSlices(std::string_view text);

// The sprites and destination pictures under an assets folder (sprites/NAME.svg and
// destinations/NAME.svg), each parsed on first use.
class SpriteCatalogue {
public:
    // Reads sprites/slices.txt when there is one.
    SpriteCatalogue(std::filesystem::path assets, engine::Log& log);

    // The picture of a sprite, or nullptr, logged once, when no file holds it.
    const SvgPicture* picture(std::string_view name);
    // The sprite's border when it is drawn nine-sliced, or nullptr.
    const SliceBorder* slices(std::string_view name) const;

private:
    std::unique_ptr<SvgPicture> load(std::string_view name);

    std::filesystem::path assets_;
    engine::Log& log_;
    std::map<std::string, SliceBorder, std::less<>> slices_;
    std::map<std::string, std::unique_ptr<SvgPicture>, std::less<>> pictures_;
};

}  // namespace desktop
