#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Position of the first occurrence of `part` in `text`, ignoring case, or npos. A letter and its
// capital differ only in the bit 0x20, so a part of one character, the crossing letter of the
// build, is looked for in both cases at once.
inline std::size_t findIgnoringCase(std::string_view text, std::string_view part)
{
    if (part.size() == 1) {
        // Every character is looked at, so that no branch depends on where the letter is.
        const char lower = lowerCased(part[0]);
        const char caseBit = lower >= 'a' && lower <= 'z' ? 0x20 : 0;
        std::size_t first = std::string_view::npos;
        for (std::size_t at = text.size(); at-- > 0;) {
            first = (text[at] | caseBit) == lower ? at : first;
        }
        return first;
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

// Whether `part` occurs in `text`, ignoring case. For one character it looks at every character
// without stopping early, so that no branch depends on where, or whether, it is found.
inline bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    if (part.size() != 1) {
        return findIgnoringCase(text, part) != std::string_view::npos;
    }
    const char lower = lowerCased(part[0]);
    const char caseBit = lower >= 'a' && lower <= 'z' ? 0x20 : 0;
    bool found = false;
    for (char c : text) {
        found |= (c | caseBit) == lower;
    }
    return found;
}
