/*
 * Picks the font family for Japanese text by asking fontconfig which installed faces cover the
 * language. A preferred family wins if it is installed, otherwise the first one listed is used,
 * and with none at all it throws.
 */
#include "desktop/japanese_font.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace desktop {
namespace {

// In order of preference: an earlier name wins wherever it stands in fontconfig's list.
constexpr std::array<std::string_view, 5> preferred{"Noto Sans CJK JP", "IPAexGothic", "IPAGothic",
                                                    "IPAPGothic", "Noto Sans Mono CJK JP"};

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};

// The families of every installed face that covers Japanese.
std::vector<std::string> japaneseFamilies()
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
    // The pattern keeps its own copy of the language set, so this one is freed here.
    FcLangSetDestroy(langs);
    // Only the family is requested, so it is the one property the listed patterns carry. The null
    // ends the argument list.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> fields(FcObjectSetBuild(FC_FAMILY, nullptr));
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), fields.get()));
    std::vector<std::string> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // A face may carry several family names, for instance in different languages, so the index
        // runs until fontconfig reports no further match.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            // Copied into a string because the name belongs to the font set, which is freed on
            // return.
            families.emplace_back(reinterpret_cast<const char*>(family));
        }
    }
    return families;
}

}  // namespace

std::string japaneseFontFamily()
{
    if (!FcInit()) throw std::runtime_error("fontconfig could not be initialised");
    const std::vector<std::string> families = japaneseFamilies();
    for (std::string_view wanted : preferred) {
        for (const std::string& family : families) {
            if (family == wanted) return family;
        }
    }
    if (!families.empty()) return families.front();
    throw std::runtime_error("no Japanese font is installed: install the package fonts-noto-cjk "
                             "(sudo apt-get install fonts-noto-cjk)");
}

}  // namespace desktop
