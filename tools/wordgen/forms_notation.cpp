/*
 * Sorts the value lines of forms by their notation, matching fixed Japanese labels and plain ASCII
 * words. comparisonOf cuts a line at a joiner and classifies each part, and isNote takes what
 * remains: a line that is not blank, not 変化なし, not a comparison and without a form label. Nothing
 * is stored between calls. comparisonOf and isNote drop one trailing U+0020 first; verbJoinerOf
 * and isBlankValue take the line as it stands.
 */
#include "tools/wordgen/forms_notation.h"

#include <algorithm>
#include <vector>

namespace wordgen {
namespace {

constexpr std::string_view kComparative = "(比較級)";
constexpr std::string_view kSuperlative = "(最上級)";
constexpr std::string_view kNoComparison = "(比較なし)";
constexpr std::string_view kMoreMost = "more ～/most ～";
constexpr std::string_view kPlural = "(複数形)";
constexpr std::string_view kNoChange = "変化なし";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool isWord(std::string_view text) {
    // The empty test is needed because all_of is true of an empty range; without it "/flattest"
    // would pass as a comparison.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

Comparison singleComparison(std::string_view part) {
    if (part == kNoComparison) return Comparison::noComparison;
    if (part == kMoreMost) return Comparison::moreMost;
    // Tested before the superlative alone, since a part with both labels would match that test
    // too.
    if (contains(part, kComparative) && contains(part, kSuperlative)) return Comparison::labelled;
    if (contains(part, kSuperlative)) return Comparison::superlativeAlone;
    std::size_t slash = part.find('/');
    if (slash != std::string_view::npos && isWord(part.substr(0, slash)) && isWord(part.substr(slash + 1))) {
        return Comparison::unlabelled;
    }
    return Comparison::none;
}

std::vector<std::string_view> comparisonParts(std::string_view line) {
    std::vector<std::string_view> parts;
    // "・" is tried first and only one cut is made, so there are at most two parts; a further
    // joiner stays inside the second.
    for (std::string_view joiner : {std::string_view{"・"}, std::string_view{" & "}}) {
        std::size_t at = line.find(joiner);
        if (at != std::string_view::npos) return {line.substr(0, at), line.substr(at + joiner.size())};
    }
    return {line};
}

}  // namespace

Comparison comparisonOf(std::string_view line) {
    if (line.ends_with(' ')) line.remove_suffix(1);
    auto parts = comparisonParts(line);
    if (parts.size() == 1) return singleComparison(line);
    bool both = std::all_of(parts.begin(), parts.end(),
                            [](std::string_view p) { return singleComparison(p) != Comparison::none; });
    return both ? Comparison::joined : Comparison::none;
}

std::optional<char> verbJoinerOf(std::string_view line) {
    std::size_t labels = 0;
    std::size_t first = std::string_view::npos;
    std::size_t firstEnd = 0;
    for (std::string_view label : kVerbLabels) {
        std::size_t at = line.find(label);
        if (at == std::string_view::npos) continue;
        ++labels;
        // Labels are searched in table order, not line order, so the lowest position is kept: in
        // "went(過去形)/gone(過去分詞)" that is 4, and the result is '/'.
        if (at < first) {
            first = at;
            firstEnd = at + label.size();
        }
    }
    if (labels < 2 || firstEnd >= line.size()) return std::nullopt;
    return line[firstEnd];
}

bool isBlankValue(std::string_view line) { return line == " " || line == "\u3000"; }

bool isNote(std::string_view line) {
    if (line.ends_with(' ')) line.remove_suffix(1);
    // A lone U+0020 is already empty after the trim above; isBlankValue still has to catch U+3000.
    if (line.empty() || isBlankValue(line) || line == kNoChange || comparisonOf(line) != Comparison::none) {
        return false;
    }
    // One label is enough to refuse a note, where verbJoinerOf wants two different ones. The
    // labels include their parentheses, so "beの現在分詞" stays a note.
    bool labelled = contains(line, kPlural) || std::any_of(kVerbLabels.begin(), kVerbLabels.end(),
                                                           [&](std::string_view l) { return contains(line, l); });
    return !labelled;
}

}  // namespace wordgen
