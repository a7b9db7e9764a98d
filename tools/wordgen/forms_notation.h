#pragma once

#include <array>
#include <optional>
#include <string_view>

// Recognises the notations of forms value lines.
namespace wordgen {

inline constexpr std::array<std::string_view, 4> kVerbLabels{"(現在分詞)", "(過去形)", "(過去分詞)",
                                                             "(三人称単数現在)"};

enum class Comparison {
    none,              // not a comparison
    labelled,          // "dirtier(比較級)/dirtiest(最上級)"
    unlabelled,        // "flatter/flattest"
    moreMost,          // "more ～/most ～"
    noComparison,      // "(比較なし)"
    superlativeAlone,  // "best(最上級)"
    joined,            // two comparisons joined by "・" or " & "
};

Comparison comparisonOf(std::string_view line);

// A line of verb forms: two or more verb labels. Its joiner is the character
// after the first label.
std::optional<char> verbJoinerOf(std::string_view line);

bool isBlankValue(std::string_view line);

// A short note in place of forms ("beの現在分詞", "単数扱い").
bool isNote(std::string_view line);

}  // namespace wordgen
