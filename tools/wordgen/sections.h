#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/wordgen/word_record.h"

// The part-of-speech sections of a meanings or forms column.
namespace wordgen {

inline constexpr std::string_view kTransitive = "[他動詞]";
inline constexpr std::string_view kIntransitive = "[自動詞]";
inline constexpr std::string_view kVerbHeader = "動詞";

// The name inside a header line "『name』", or nothing when `line` is not one.
std::optional<std::string_view> headerName(std::string_view line);

bool isVerbMarker(std::string_view line);

struct Section {
    std::string_view name;             // empty for lines before the first header
    const TextLine* header = nullptr;  // null for lines before the first header
    std::vector<const TextLine*> lines;
};

std::vector<Section> splitSections(const std::vector<TextLine>& column);

// The value lines of a meanings section: its lines less the verb markers.
std::size_t senseLineCount(const Section& section);

}  // namespace wordgen
