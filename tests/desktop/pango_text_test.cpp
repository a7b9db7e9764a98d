#include "desktop/pango_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/japanese_font.h"

namespace desktop {
namespace {

class Text : public ::testing::Test {
protected:
    static PangoText& text()
    {
        static PangoText shared(japaneseFontFamily());
        return shared;
    }
};

TEST_F(Text, FindsAJapaneseFont)
{
    EXPECT_FALSE(text().family().empty());
}

TEST_F(Text, WrapsWithinTheWidthAndGrowsWithTheSize)
{
    const TextBox one{"りんご apple", 30, 600, 100};
    const TextExtent line = text().measure(one);
    EXPECT_GT(line.width, 100.0f);
    EXPECT_LE(line.width, 600.0f);
    EXPECT_EQ(line.missingGlyphs, 0);

    TextBox narrow = one;
    narrow.width = 120;
    const TextExtent wrapped = text().measure(narrow);
    EXPECT_LE(wrapped.width, 120.0f);
    EXPECT_GT(wrapped.height, line.height * 1.5f);

    TextBox larger = one;
    larger.fontSize = 60;
    EXPECT_NEAR(text().measure(larger).height, line.height * 2, line.height * 0.2f);
}

TEST_F(Text, ColourTagsTakeNoRoom)
{
    const TextBox plain{"【和訳】名詞", 30, 600, 100};
    TextBox tagged = plain;
    tagged.text = "<color=red>【和訳】</color>名詞";
    EXPECT_FLOAT_EQ(text().measure(tagged).width, text().measure(plain).width);
}

TEST_F(Text, FitsOnlyWhatStaysInsideItsRectangle)
{
    EXPECT_TRUE(text().fits({"ことば", 30, 300, 60}));
    EXPECT_FALSE(text().fits({"ことば", 30, 300, 20}));
    EXPECT_FALSE(text().fits({"一\n二\n三\n四", 30, 300, 100}));
}

TEST_F(Text, CountsGlyphsTheFontLacks)
{
    EXPECT_GT(text().measure({"\U000E0100\U0010FFFD", 30, 300, 60}).missingGlyphs, 0);
}

TEST_F(Text, DrawsInItsColourAtTheScaleAsked)
{
    const Bitmap bitmap = text().draw({"あ", 40, 50, 50, 0.5f, 0.5f}, {0, 0, 1, 1}, 2.0f, 5.0f);
    EXPECT_EQ(bitmap.width, 120);
    EXPECT_EQ(bitmap.height, 120);
    const auto inked = std::count_if(bitmap.pixels.begin(), bitmap.pixels.end(),
                                     [](std::uint32_t p) { return (p >> 24) > 128; });
    EXPECT_GT(inked, 200);
    const auto solid = std::find_if(bitmap.pixels.begin(), bitmap.pixels.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 255; });
    ASSERT_NE(solid, bitmap.pixels.end());
    EXPECT_EQ(*solid, 0xff0000ffu);
}

}  // namespace
}  // namespace desktop
