#include "engine/services/fake_text_metrics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// Widths in twentieths of the font size, so that sums stay exact; near the averages of the
// Japanese gothic face the game draws with. Bold measures as regular.
constexpr long spaceWidth = 5;
constexpr long lowerWidth = 11;
constexpr long digitWidth = 12;
constexpr long upperWidth = 13;
constexpr long wideWidth = 20;
// Line height in twentieths of the font size.
constexpr long lineHeight = 29;

bool isWide(char32_t code)
{
    return code >= 0x2E80;
}

long widthOf(char32_t code)
{
    if (isWide(code)) return wideWidth;
    if (code >= U'A' && code <= U'Z') return upperWidth;
    if (code >= U'0' && code <= U'9') return digitWidth;
    return lowerWidth;
}

// UTF-8 to code points; a stray byte counts as one narrow character.
std::vector<char32_t> decode(std::string_view text)
{
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (extra > 0 && i + extra >= text.size()) {
            codes.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        codes.push_back(code);
        i += extra + 1;
    }
    return codes;
}

struct Paragraph {
    long widest = 0;
    int lines = 1;
};

// Greedy filling: a unit is one CJK character or a run of other characters without spaces;
// spaces that end a line are dropped.
Paragraph layOut(const std::vector<char32_t>& codes, std::size_t from, std::size_t to, float limit)
{
    Paragraph p;
    long line = 0;
    long spaces = 0;
    bool started = false;
    for (std::size_t i = from; i < to;) {
        if (codes[i] == U' ') {
            spaces += spaceWidth;
            ++i;
            continue;
        }
        long unit = 0;
        if (isWide(codes[i])) {
            unit = wideWidth;
            ++i;
        } else {
            for (; i < to && codes[i] != U' ' && !isWide(codes[i]); ++i) {
                unit += widthOf(codes[i]);
            }
        }
        if (started && static_cast<float>(line + spaces + unit) > limit) {
            p.widest = std::max(p.widest, line);
            ++p.lines;
            line = unit;
        } else {
            line += spaces + unit;
        }
        spaces = 0;
        started = true;
    }
    p.widest = std::max(p.widest, line);
    return p;
}

}  // namespace

Vector2 FakeTextMetrics::measure(std::string_view text, const TextStyle& style, float width) const
{
    const std::vector<char32_t> codes = decode(plainText(text));
    const float size = static_cast<float>(style.fontSize);
    const float limit = size > 0.0f ? width * 20.0f / size : 0.0f;
    long widest = 0;
    int lines = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = std::find(codes.begin() + from, codes.end(), U'\n') - codes.begin();
        const Paragraph p = layOut(codes, from, to, limit);
        widest = std::max(widest, p.widest);
        lines += p.lines;
        if (to == codes.size()) {
            break;
        }
        from = to + 1;
    }
    const float line = static_cast<float>(lineHeight) * size / 20.0f;
    return {static_cast<float>(widest) * size / 20.0f,
            line + static_cast<float>(lines - 1) * line * style.lineSpacing};
}

}  // namespace engine
