/*
 * Checks measuring, fitting, drawing and line breaking of Japanese and mixed text with real fonts.
 * Tests share one PangoText and compare sizes with each other or with loose bounds, so they do not
 * depend on the exact metrics of the font found. Line breaking is checked on the pieces returned
 * by lines(), gathered by shownLines.
 */
#include "desktop/pango_text.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/desktop/front_end_rig.h"

namespace desktop {
namespace {

using engine::TextStyle;

class Text : public ::testing::Test {
protected:
    static PangoText& text() { return sharedText(); }
};

TEST_F(Text, FindsAJapaneseFont)
{
    EXPECT_FALSE(text().family().empty());
}

TEST_F(Text, WrapsWithinTheWidthAndGrowsWithTheSize)
{
    const engine::Vector2 line = text().measure("りんご apple", TextStyle{30}, 600);
    EXPECT_GT(line.x, 100.0f);
    EXPECT_LE(line.x, 600.0f);

    const engine::Vector2 wrapped = text().measure("りんご apple", TextStyle{30}, 120);
    EXPECT_LE(wrapped.x, 120.0f);
    EXPECT_GT(wrapped.y, line.y * 1.5f);

    EXPECT_NEAR(text().measure("りんご apple", TextStyle{60}, 600).y, line.y * 2, line.y * 0.2f);
    const float single = text().measure("a\nb", TextStyle{30}, 600).y;
    // Spacing of 2 widens the step between lines but not the last line's own height: two lines
    // grow from 2 units to 3, hence 1.5.
    EXPECT_NEAR(text().measure("a\nb", TextStyle{30, false, 2.0f}, 600).y, single * 1.5f, line.y * 0.2f);
}

TEST_F(Text, AWordTooLongForTheWidthOverflowsIt)
{
    // The word offers no place to break, so the measured width must report the overflow and not be
    // clamped to 100.
    EXPECT_GT(text().measure("internationalisation", TextStyle{40}, 100).x, 100.0f);
}

TEST_F(Text, ColourTagsTakeNoRoom)
{
    EXPECT_FLOAT_EQ(text().measure("<color=red>【和訳】</color>名詞", TextStyle{30}, 600).x,
                    text().measure("【和訳】名詞", TextStyle{30}, 600).x);
}

TEST_F(Text, BestFitTakesTheLargestSizeThatFits)
{
    const int size = text().bestFitSize("ことばをおぼえよう", TextStyle{14}, {200, 60}, 80);
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_FALSE(text().overflows("ことばをおぼえよう", TextStyle{size}, {200, 60}));
    // Checking the next size up as well proves that the result is the largest that fits, not just
    // one that does.
    EXPECT_TRUE(text().overflows("ことばをおぼえよう", TextStyle{size + 1}, {200, 60}));
}

TEST_F(Text, CountsCharactersNoFaceCanShow)
{
    EXPECT_EQ(text().missingGlyphs("【例文】 I ate an apple. 私はりんごを食べた。", TextStyle{30}, 600), 0);
    // A private use code point at the very end of Unicode, for which ordinary fonts carry no
    // glyph.
    EXPECT_GT(text().missingGlyphs("\U0010FFFD", TextStyle{30}, 600), 0);
}

TEST_F(Text, DrawsInItsColourAtTheScaleAsked)
{
    const TextBox box{"あ", TextStyle{40}, {50, 50}, engine::TextAlignment::MiddleCenter};
    const Bitmap bitmap = text().draw(box, {0, 0, 1, 1}, 2.0f, 5.0f);
    // The 50 unit box gains a margin of 5 on both sides, making 60, and scale 2 turns that into
    // 120 pixels; the margin is scaled too.
    EXPECT_EQ(bitmap.width, 120);
    EXPECT_EQ(bitmap.height, 120);
    const auto inked = std::count_if(bitmap.pixels.begin(), bitmap.pixels.end(),
                                     [](std::uint32_t p) { return (p >> 24) > 128; });
    EXPECT_GT(inked, 200);
    // Edge pixels are partly transparent, so the colour is compared on a fully opaque one.
    const auto solid = std::find_if(bitmap.pixels.begin(), bitmap.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 255; });
    ASSERT_NE(solid, bitmap.pixels.end());
    EXPECT_EQ(*solid, 0xff0000ffu);
}


// Lines come back with their trailing space, as the expected "handed(過去形) " shows.
std::vector<std::string> shownLines(const PangoText& text, const std::string& content, float width)
{
    std::vector<std::string> lines;
    for (const TextLine& line : text.lines(content, TextStyle{20}, width)) lines.push_back(line.text);
    return lines;
}

// At size 20 a kana or kanji is 20 units wide.
TEST_F(Text, BreaksJapaneseLinesAsTypeset)
{
    // The width divided by 20 gives the characters that would fit. At 130 that is six, which would
    // cut 過渡期 after 過渡, so the line ends after four. At 70 it is three, but きょ may not be parted,
    // so き moves down.
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"を保つ、を持ち続ける", 170, {"を保つ、", "を持ち続ける"}},  // a gloss after its 「、」
        {"わたしは過渡期にいる", 130, {"わたしは", "過渡期にいる"}},  // a word kept whole
        {"あいきょう", 70, {"あい", "きょう"}},                       // no line starts with a small kana
        {"するつもりだ", 70, {"するつ", "もりだ"}},                   // a word too long breaks anyway
        {"handed(過去形) handed(過去分詞)", 260, {"handed(過去形) ", "handed(過去分詞)"}},  // a note kept whole
    };
    for (const auto& c : cases) EXPECT_EQ(shownLines(text(), c.text, c.width), c.lines) << c.text;
}

TEST_F(Text, ProseNeverEndsInALineOfOneOrTwoCharacters)
{
    const std::string prose = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ"
                              "わをんがぎぐげございます。";
    // Widths from 5 to 20 characters put the natural last break at many different places.
    for (float width = 100; width <= 400; width += 20) {
        const std::vector<std::string> lines = shownLines(text(), prose, width);
        ASSERT_GT(lines.size(), 1u);
        // Counts characters, not bytes; a kana takes three bytes in UTF-8.
        EXPECT_GE(g_utf8_strlen(lines.back().c_str(), -1), 3) << width << ": " << lines.back();
    }
}

}  // namespace
}  // namespace desktop
