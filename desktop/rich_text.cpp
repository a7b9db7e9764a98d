#include "desktop/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace desktop {
namespace {

constexpr std::string_view openPrefix = "<color=";
constexpr std::string_view closeTag = "</color>";

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> namedColors{{
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},  {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},  {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
}};

bool isHex(std::string_view digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The span's opening for a tag's colour value, or nothing for a value that is no colour.
std::optional<std::string> spanFor(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with('#') && isHex(value.substr(1))) {
        if (value.size() == 7) return "<span foreground=\"" + std::string(value) + "\">";
        if (value.size() == 9) {
            const int alpha = std::stoi(std::string(value.substr(7)), nullptr, 16);
            return "<span foreground=\"" + std::string(value.substr(0, 7)) + "\" alpha=\"" +
                   std::to_string(std::max(1, alpha * 65535 / 255)) + "\">";
        }
        return std::nullopt;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, hex] : namedColors) {
        if (name == lower) return "<span foreground=\"" + std::string(hex) + "\">";
    }
    return std::nullopt;
}

void appendEscaped(std::string& out, char c)
{
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
    default: out += c;
    }
}

}  // namespace

std::string toPangoMarkup(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    int open = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(closeTag) && open > 0) {
            out += "</span>";
            --open;
            i += closeTag.size();
            continue;
        }
        if (rest.starts_with(openPrefix)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto span = spanFor(rest.substr(openPrefix.size(), end - openPrefix.size()))) {
                    out += *span;
                    ++open;
                    i += end + 1;
                    continue;
                }
            }
        }
        appendEscaped(out, text[i]);
        ++i;
    }
    for (; open > 0; --open) out += "</span>";
    return out;
}

}  // namespace desktop
