#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// One character looked for, ignoring case, in word after word: the crossing letter of the
// build, tested against every headword of a scan. The character is prepared once; each word
// is then read as two 64-bit integers and all its bytes are compared at once, so no branch
// depends on where, or whether, the character occurs.
class LetterSearch {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    explicit LetterSearch(char letter);

    // Position of the first occurrence in `text`, or npos.
    std::size_t firstIn(std::string_view text) const;
    bool in(std::string_view text) const;

private:
    // A text of up to 16 bytes as four groups of four of its bytes (see gather). Group g is
    // bits 32g to 32g + 31 of low and high together; its byte i is text position starts[g] + i.
    struct Gathered {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::size_t starts[4] = {0, 0, 0, 0};
    };

    static constexpr std::size_t kLongestGathered = 16;
    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    static constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

    static Gathered gather(std::string_view text);
    // The high bit of each byte of `bytes` that is the character, exactly up to the first such
    // byte; bytes after it may be marked as well.
    std::uint64_t matches(std::uint64_t bytes) const;
    std::size_t firstBeyondGathered(std::string_view text) const;

    // The character in every byte, lower-cased; a letter's case bit in every byte, else 0.
    std::uint64_t pattern_;
    std::uint64_t caseBits_;
};

inline LetterSearch::LetterSearch(char letter)
{
    const bool isLetter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    const auto caseBit = static_cast<std::uint8_t>(isLetter ? 0x20 : 0);
    pattern_ = kOnes * (static_cast<std::uint8_t>(letter) | caseBit);
    caseBits_ = kOnes * caseBit;
}

// Texts of 4 to 16 bytes are read as four 4-byte groups starting at 0, min(4, n - 4),
// max(n - 8, 0) and n - 4. They cover every byte, overlapping when the text is shorter than
// 16, and never reach outside it; the first two cover 0 to 7 (or all) without a gap, and the
// third starts no later than the first position they leave out, so the first byte, in group
// order, that holds the character is its first occurrence. A text of 1 to 3 bytes fills each
// group with its bytes at 0, n / 2, n - 1 and n - 1, that is byte i holds position
// min(i, n - 1): a repeat of the last byte comes after the byte itself.
inline LetterSearch::Gathered LetterSearch::gather(std::string_view text)
{
    static_assert(std::endian::native == std::endian::little, "a text's first byte is an integer's lowest");
    const char* p = text.data();
    const std::size_t n = text.size();
    Gathered g;
    if (n >= 4) {
        const auto group = [p](std::size_t at) {
            std::uint32_t bytes = 0;
            std::memcpy(&bytes, p + at, sizeof bytes);
            return std::uint64_t{bytes};
        };
        g.starts[1] = std::min<std::size_t>(4, n - 4);
        g.starts[2] = n >= 8 ? n - 8 : 0;
        g.starts[3] = n - 4;
        g.low = group(0) | group(g.starts[1]) << 32;
        g.high = group(g.starts[2]) | group(g.starts[3]) << 32;
        return g;
    }
    const auto byte = [p](std::size_t at) { return std::uint64_t{static_cast<std::uint8_t>(p[at])}; };
    const std::uint64_t group = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16 | byte(n - 1) << 24;
    g.low = group | group << 32;
    g.high = g.low;
    return g;
}

// A byte is the character when, its case bit set, it equals the pattern's byte, that is when
// the xor is zero. Subtracting 1 from each byte sets the high bit of a zero byte; a borrow it
// passes on can mark only bytes after it.
inline std::uint64_t LetterSearch::matches(std::uint64_t bytes) const
{
    const std::uint64_t x = (bytes | caseBits_) ^ pattern_;
    return (x - kOnes) & ~x & kHighBits;
}

inline bool LetterSearch::in(std::string_view text) const
{
    if (text.empty() || text.size() > kLongestGathered) {
        return firstBeyondGathered(text) != npos;
    }
    const Gathered g = gather(text);
    return (matches(g.low) | matches(g.high)) != 0;
}

inline std::size_t LetterSearch::firstIn(std::string_view text) const
{
    if (text.empty() || text.size() > kLongestGathered) {
        return firstBeyondGathered(text);
    }
    const Gathered g = gather(text);
    const std::uint64_t low = matches(g.low);
    const std::uint64_t high = matches(g.high);
    // Byte k of low and high together, 16 when neither holds the character.
    const auto k = static_cast<std::size_t>(low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high)) / 8;
    return k < 16 ? g.starts[k / 4] + k % 4 : npos;
}

// Texts that gather does not take, none of them in the shipped vocabulary: byte by byte.
inline std::size_t LetterSearch::firstBeyondGathered(std::string_view text) const
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((matches(static_cast<std::uint8_t>(text[at])) & 0x80) != 0) {
            return at;
        }
    }
    return npos;
}
