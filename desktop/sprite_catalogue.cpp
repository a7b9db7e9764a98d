/*
 * Finds SVG pictures by sprite name and keeps what it finds, alongside a table of nine-slice
 * borders read once at construction. A first request for a picture goes through load, and its
 * result, even a null one, answers every later request for that name. Borders are looked up apart
 * from pictures, so either may exist without the other.
 */
#include "desktop/sprite_catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace desktop {
namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::map<std::string, SliceBorder, std::less<>> parseSlices(std::string_view text)
{
    std::map<std::string, SliceBorder, std::less<>> slices;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. Skipped lines still
        // count in `number`, so an error names the line as an editor shows it.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name)) continue;
        SliceBorder border;
        std::string extra;
        // "panel 8 8 8" fails on the fourth number and "panel 8 8 8 8 1" on the extra field.
        if (!(fields >> border.left >> border.top >> border.right >> border.bottom) || (fields >> extra) ||
            border.left < 0 || border.top < 0 || border.right < 0 || border.bottom < 0) {
            throw std::invalid_argument("slices line " + std::to_string(number) +
                                        ": expected \"name left top right bottom\" with four numbers >= 0");
        }
        // A name given twice keeps its last border.
        slices[name] = border;
    }
    return slices;
}

SpriteCatalogue::SpriteCatalogue(std::filesystem::path assets, engine::Log& log)
    : assets_(std::move(assets)), log_(log)
{
    const std::filesystem::path slicesFile = assets_ / "sprites" / "slices.txt";
    if (std::filesystem::exists(slicesFile)) slices_ = parseSlices(readFile(slicesFile));
}

const SvgPicture* SpriteCatalogue::picture(std::string_view name)
{
    auto found = pictures_.find(name);
    // Storing null too is what keeps a missing picture from being searched for and logged on each
    // request. The catalogue owns the picture; callers only borrow it.
    if (found == pictures_.end()) found = pictures_.emplace(std::string(name), load(name)).first;
    return found->second.get();
}

const SliceBorder* SpriteCatalogue::slices(std::string_view name) const
{
    const auto found = slices_.find(name);
    return found == slices_.end() ? nullptr : &found->second;
}

std::unique_ptr<SvgPicture> SpriteCatalogue::load(std::string_view name)
{
    const std::string file = std::string(name) + ".svg";
    // "sprites" wins when both folders hold the name. A file that exists but cannot be parsed ends
    // the search with null, without trying the next folder.
    for (const char* folder : {"sprites", "destinations"}) {
        const std::filesystem::path path = assets_ / folder / file;
        if (!std::filesystem::exists(path)) continue;
        try {
            return std::make_unique<SvgPicture>(path);
        } catch (const std::exception& e) {
            log_.write(std::string("sprite \"") + std::string(name) + "\": " + e.what());
            return nullptr;
        }
    }
    log_.write("no picture for sprite \"" + std::string(name) + "\" in " + assets_.string() +
               ": drawn as a tinted rectangle");
    return nullptr;
}

}  // namespace desktop
