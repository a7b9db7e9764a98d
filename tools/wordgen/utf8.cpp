/*
 * Converts between UTF-8 bytes and code points. Decoding is strict, while encoding and counting
 * rely on their input being valid.
 */
#include "tools/wordgen/utf8.h"

namespace wordgen {
namespace {

// `bits` is the payload of the first byte, and `minimum` the smallest value that needs this
// length.
struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

std::optional<Lead> leadOf(unsigned char byte) {
    if (byte < 0x80) return Lead{1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{4, byte & 0x07u, 0x10000};
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = leadOf(static_cast<unsigned char>(text[i]));
        // A continuation byte in first place has no lead, and a sequence cut off by the end of the
        // text fails the length test.
        if (!lead || i + lead->length > text.size()) return std::nullopt;
        char32_t value = lead->bits;
        for (int k = 1; k < lead->length; ++k) {
            auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            // Each byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
            value = (value << 6) | (byte & 0x3Fu);
        }
        // Rejects overlong forms (C0 80 gives 0, below 0x80), values past the Unicode range and
        // surrogates.
        if (value < lead->minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        result.push_back(value);
        i += lead->length;
    }
    return result;
}

// Applies no range check, so the caller must pass a valid code point. U+3000 becomes E3 80 80.
std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        // Counts the bytes that start a character: "名詞" has 6 bytes, 4 of them continuations,
        // giving 2.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace wordgen
