#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A parameterised case's own name as a test name can hold it: every character but letters and
// digits becomes '_' ("a copy made from a template" → "a_copy_made_from_a_template").
inline std::string caseName(std::string_view name)
{
    std::string shown(name);
    for (char& c : shown) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return shown;
}
