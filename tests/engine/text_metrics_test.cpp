/*
 * Checks text measurement, best-fit sizing, colour tags and alignment against numbers that can be
 * worked out by hand. FakeTextMetrics gives each kind of character a fixed width, so no font is
 * needed and the expected extents are exact. The sizing tests build on those extents, first
 * directly through bestFitSize and then through a Text component in a TestHost scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "engine/services/fake_text_metrics.h"
#include "engine/test_host.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

using engine::FakeTextMetrics;
using engine::TextRun;
using engine::TextStyle;
using testing::ElementsAre;

namespace {

// "ab cd" is 22 + 5 + 22 = 49 wide, so it fits 49 and breaks at 48, where the space at the break
// no longer counts. A word without spaces is not split: "abcdefgh" stays 88 wide in a width of 50.
// Tags take no room, and a newline at the end opens another line.
TEST(FakeTextMetrics, WrapsLatinAtSpacesAndCjkAnywhere)
{
    struct Case {
        const char* text;
        float width;
        float lineSpacing;
        engine::Vector2 extent;
    };
    // At size 20 a space is 5 wide, a capital 13, a digit 12, another Latin character 11, a CJK
    // one 20; the first line is 29 high, each further one 29 x line spacing.
    const Case cases[] = {
        {"abcd", 100, 1, {44, 29}},
        {"ab cd", 49, 1, {49, 29}},
        {"ab cd", 48, 1, {22, 58}},
        {"AB 12", 100, 1, {55, 29}},
        {"ab   cd", 30, 1, {22, 58}},
        {"日本語", 40, 1, {40, 58}},
        {"ab日本", 50, 1, {42, 58}},
        {"abcdefgh", 50, 1, {88, 29}},
        {"<color=red>ab</color>\ncd\n", 100, 1, {22, 87}},
        {"", 100, 1, {0, 29}},
        {"ab cd", 48, 2, {22, 87}},
    };
    const FakeTextMetrics metrics;
    for (const Case& c : cases) {
        const engine::Vector2 extent = metrics.measure(c.text, TextStyle{20, false, c.lineSpacing}, c.width);
        EXPECT_FLOAT_EQ(extent.x, c.extent.x) << c.text << " at " << c.width;
        EXPECT_FLOAT_EQ(extent.y, c.extent.y) << c.text << " at " << c.width;
    }
}

TEST(TextMetrics, BestFitIsTheLargestSizeThatFits)
{
    struct Case {
        engine::Vector2 box;
        int maxSize;
        int chosen;
    };
    // "abcd" at size s is 2.2 s wide and 1.45 s high.
    const Case cases[] = {
        {{44, 29}, 40, 20},
        {{44, 100}, 40, 20},
        {{440, 29}, 40, 20},
        {{440, 290}, 40, 40},
        {{44, 29}, 12, 12},
        {{44, 0}, 40, 1},
    };
    const FakeTextMetrics metrics;
    // The box 44 x 29 is met exactly at size 20, and either side alone can hold the size down. The
    // maximum caps a roomy box, and a box with no height still gets size 1.
    for (const Case& c : cases) {
        EXPECT_EQ(metrics.bestFitSize("abcd", {}, c.box, c.maxSize), c.chosen) << c.box.x << " x " << c.box.y;
    }
    // Wrapping onto a second line can make a larger size fit a tall box.
    EXPECT_EQ(metrics.bestFitSize("ab cd", {}, {44, 120}, 40), 40);
}

// Each size tried is a layout of its own; a text that fits at its largest size takes one.
TEST(TextMetrics, BestFitTriesTheLargestSizeFirst)
{
    // Counts layouts by overriding measure, which bestFitSize has to call for each size it tries.
    // The counter is mutable because measure is const.
    struct Counting : FakeTextMetrics {
        engine::Vector2 measure(std::string_view text, const TextStyle& style, float width) const override
        {
            ++layouts;
            return FakeTextMetrics::measure(text, style, width);
        }
        mutable int layouts = 0;
    };
    Counting roomy;
    EXPECT_EQ(roomy.bestFitSize("abcd", {}, {440, 290}, 40), 40);
    EXPECT_EQ(roomy.layouts, 1);
    Counting tight;
    EXPECT_EQ(tight.bestFitSize("abcd", {}, {44, 29}, 40), 20);
    // One layout at 40 leaves sizes 1 to 39, which halving settles in at most six more. Going down
    // one size at a time would need 21 to reach 20.
    EXPECT_LE(tight.layouts, 7);
}

TEST(TextFit, ShownSizeAndOverflowFollowTheRectangle)
{
    engine::TestHost host;
    host.load("T", [](engine::Scene& s) {
        engine::Object& o = s.createObject("Label");
        o.transform().size = {44, 29};
        o.addComponent<engine::Text>().text = "abcd";
    });
    host.step();
    auto& text = host.find("Label").getComponent<engine::Text>();
    const FakeTextMetrics& metrics = host.services.textMetrics;
    text.fontSize = 20;
    EXPECT_FALSE(engine::overflowsItsRect(text, metrics));
    // At 21 the text is 46.2 wide and 30.45 high, just over the rectangle both ways.
    text.fontSize = 21;
    EXPECT_TRUE(engine::overflowsItsRect(text, metrics));
    text.resizeTextForBestFit = true;
    // Best fit replaces the size of 21 with the largest that fits, so the same text no longer
    // overflows.
    EXPECT_EQ(engine::shownStyle(text, metrics).fontSize, 20);
    EXPECT_FALSE(engine::overflowsItsRect(text, metrics));
}

TEST(RichText, RunsFollowTheColourTags)
{
    // A closing tag returns to the colour around it, so d is red again after c.
    EXPECT_THAT(engine::richTextRuns("a<color=red>b<color=#00F>c</color>d</color>e"),
                ElementsAre(TextRun{"a", ""}, TextRun{"b", "red"}, TextRun{"c", "#00F"}, TextRun{"d", "red"},
                            TextRun{"e", ""}));
    // A closing tag with nothing open and a lone "<" stay as text, while a tag left open colours
    // the rest.
    EXPECT_THAT(engine::richTextRuns("x</color> < y<color=blue>open"),
                ElementsAre(TextRun{"x</color> < y", ""}, TextRun{"open", "blue"}));
    EXPECT_EQ(engine::plainText("\n<color=red>【和訳】</color>\n"), "\n【和訳】\n");
    // Without its ">" this is no tag, so it is kept as text.
    EXPECT_EQ(engine::plainText("<color=red"), "<color=red");
}

TEST(TextAlignment, SplitsIntoItsTwoParts)
{
    using engine::HorizontalAlignment;
    using engine::TextAlignment;
    using engine::VerticalAlignment;
    EXPECT_EQ(engine::Text().alignment, TextAlignment::UpperLeft);
    // The two values checked share neither part, so a split that returned a constant would fail.
    EXPECT_EQ(engine::horizontalPart(TextAlignment::MiddleRight), HorizontalAlignment::Right);
    EXPECT_EQ(engine::verticalPart(TextAlignment::MiddleRight), VerticalAlignment::Middle);
    EXPECT_EQ(engine::horizontalPart(TextAlignment::LowerCenter), HorizontalAlignment::Center);
    EXPECT_EQ(engine::verticalPart(TextAlignment::LowerCenter), VerticalAlignment::Lower);
}

}  // namespace
