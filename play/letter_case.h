#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "play/letter_search.h"

// Case folding of headwords and keys. The vocabulary is ASCII (letters and hyphens), so only
// "A" to "Z" change.

inline char lowerCased(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string lowerCased(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        c = lowerCased(c);
    }
    return lowered;
}

// Position of the first occurrence of `part` in `text`, ignoring case, or npos.
inline std::size_t findIgnoringCase(std::string_view text, std::string_view part)
{
    if (part.size() == 1) {
        return LetterSearch(part[0]).firstIn(text);
    }
    if (part.size() > text.size()) {
        return std::string_view::npos;
    }
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < part.size() && lowerCased(text[at + i]) == lowerCased(part[i])) {
            ++i;
        }
        if (i == part.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Whether `part` occurs in `text`, ignoring case.
inline bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    return part.size() == 1 ? LetterSearch(part[0]).in(text) : findIgnoringCase(text, part) != std::string_view::npos;
}

// `part` looked for, ignoring case, in text after text. A single character, as the crossing
// letter of the build always is, is prepared once for all the texts.
class IgnoringCaseSearch {
public:
    explicit IgnoringCaseSearch(std::string_view part)
        : part_(part), letter_(part.empty() ? '\0' : part[0]), single_(part.size() == 1)
    {
    }

    std::size_t firstIn(std::string_view text) const
    {
        return single_ ? letter_.firstIn(text) : findIgnoringCase(text, part_);
    }
    bool in(std::string_view text) const { return single_ ? letter_.in(text) : containsIgnoringCase(text, part_); }

private:
    std::string_view part_;
    LetterSearch letter_;
    bool single_;
};
