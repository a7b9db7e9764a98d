/*
 * Splits a column into sections at its header lines. The sections point into the column they came
 * from, so it must outlive them and must not be changed meanwhile.
 */
#include "tools/wordgen/sections.h"

#include <algorithm>

namespace wordgen {
namespace {

constexpr std::string_view kOpen = "『";
constexpr std::string_view kClose = "』";

}  // namespace

std::optional<std::string_view> headerName(std::string_view line) {
    // Also rejects the bare "『』", so a header's name is never empty.
    if (line.size() <= kOpen.size() + kClose.size() || !line.starts_with(kOpen) || !line.ends_with(kClose)) {
        return std::nullopt;
    }
    std::string_view name = line.substr(kOpen.size(), line.size() - kOpen.size() - kClose.size());
    // Turns down two headers on one line, such as "『名詞』『動詞』", which pass the test of both ends.
    if (name.find(kOpen) != std::string_view::npos || name.find(kClose) != std::string_view::npos) {
        return std::nullopt;
    }
    return name;
}

bool isVerbMarker(std::string_view line) { return line == kTransitive || line == kIntransitive; }

std::vector<Section> splitSections(const std::vector<TextLine>& column) {
    std::vector<Section> sections;
    for (const auto& line : column) {
        if (auto name = headerName(line.text)) {
            sections.push_back(Section{*name, &line, {}});
            continue;
        }
        // Reached before any header, this opens the section without name or header; an empty
        // column yields no section.
        if (sections.empty()) sections.push_back(Section{});
        sections.back().lines.push_back(&line);
    }
    return sections;
}

std::size_t senseLineCount(const Section& section) {
    return static_cast<std::size_t>(std::count_if(section.lines.begin(), section.lines.end(),
                                                  [](const TextLine* l) { return !isVerbMarker(l->text); }));
}

}  // namespace wordgen
