/*
 * Converts colour-tagged text to Pango markup run by run. Each run's colour value is turned into
 * span attributes if it can be read as a colour, and its text is escaped, so the spans added here
 * are the only markup Pango sees.
 */
#include "desktop/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/ui/rich_text.h"

namespace desktop {
namespace {

// Names must be in lower case, as the lookup lowers the tag's value before comparing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> namedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},  {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},  {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

// True for an empty string as well; the length checks in the caller turn away a lone "#".
bool isHex(std::string_view digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The span's attributes for a tag's colour value, or nothing for a value that is no colour.
std::optional<std::string> spanAttributes(std::string_view value)
{
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with('#') && isHex(value.substr(1))) {
        if (value.size() == 7) return "foreground=\"" + std::string(value) + "\"";
        if (value.size() == 9) {
            // Both digits have passed isHex, so stoi cannot throw. The value is stretched from
            // 0..255 to Pango's 16-bit range: 80 is 128, which gives 128 * 65535 / 255 = 32896.
            // Pango takes an alpha of 0 as unset, so 00 becomes 1, which is practically invisible.
            const int alpha = std::stoi(std::string(value.substr(7)), nullptr, 16);
            return "foreground=\"" + std::string(value.substr(0, 7)) + "\" alpha=\"" +
                   std::to_string(std::max(1, alpha * 65535 / 255)) + "\"";
        }
        // Other lengths, such as the short form #fff, count as no colour.
        return std::nullopt;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, hex] : namedColors) {
        if (name == lower) return "foreground=\"" + std::string(hex) + "\"";
    }
    return std::nullopt;
}

// A single pass over the input, so the "&" of an entity just written is not escaped again. Bytes
// of multi-byte UTF-8 characters are above the ASCII range and go through unchanged.
void appendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

}  // namespace

std::string toPangoMarkup(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (const engine::TextRun& run : engine::richTextRuns(text)) {
        const std::optional<std::string> attributes = spanAttributes(run.color);
        // The opening and closing tags hang on the same condition, which keeps the markup
        // balanced.
        if (attributes) out += "<span " + *attributes + ">";
        appendEscaped(out, run.text);
        if (attributes) out += "</span>";
    }
    return out;
}

}  // namespace desktop
