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

// Position of the first occurrence of `part` in `text`, ignoring case, or npos.
inline std::size_t findIgnoringCase(std::string_view text, std::string_view part)
{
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
