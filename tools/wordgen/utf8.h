#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 helpers for the word data, which is counted in code points.
namespace wordgen {

// The code points of `text`, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

std::string encodeUtf8(char32_t codePoint);

// Code points in well-formed `text`.
std::size_t codePointCount(std::string_view text);

}  // namespace wordgen
