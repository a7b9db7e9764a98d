/*
 * Passes tagged text to toPangoMarkup and compares the returned Pango markup character for
 * character. Colour tags must become spans, while other markup must come out escaped so that Pango
 * shows it literally.
 */
#include "desktop/rich_text.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(RichText, TurnsColourRunsIntoSpans)
{
    struct Case {
        const char* rich;
        const char* markup;
    };
    // Eight digits end in an alpha, widened to 16 bits: ff gives 255 x 257 = 65535. Nested colours
    // come out as spans side by side, the outer one closed and then opened again.
    for (const Case& c : {
             Case{"plain", "plain"},
             Case{"\n<color=red>【和訳】</color>\n", "\n<span foreground=\"#ff0000\">【和訳】</span>\n"},
             Case{"<color=blue>『a』</color>b", "<span foreground=\"#0000ff\">『a』</span>b"},
             Case{"<color=#12ab34>x</color>", "<span foreground=\"#12ab34\">x</span>"},
             Case{"<color=#12ab34ff>x</color>", "<span foreground=\"#12ab34\" alpha=\"65535\">x</span>"},
             Case{"<color=\"Green\">x</color>", "<span foreground=\"#008000\">x</span>"},
             Case{"<color=red>x<color=blue>y</color>z</color>",
                  "<span foreground=\"#ff0000\">x</span><span foreground=\"#0000ff\">y</span>"
                  "<span foreground=\"#ff0000\">z</span>"},
             Case{"<color=red>open to the end", "<span foreground=\"#ff0000\">open to the end</span>"},
         }) {
        EXPECT_EQ(toPangoMarkup(c.rich), c.markup) << c.rich;
    }
}

TEST(RichText, ShowsEverythingElseAsWritten)
{
    EXPECT_EQ(toPangoMarkup("a < b & c > \"d\" 'e'"), "a &lt; b &amp; c &gt; &quot;d&quot; &apos;e&apos;");
    EXPECT_EQ(toPangoMarkup("<b>bold</b>"), "&lt;b&gt;bold&lt;/b&gt;");
    // With no colour open, a closing tag counts as plain text.
    EXPECT_EQ(toPangoMarkup("x</color>"), "x&lt;/color&gt;");
}

TEST(RichText, ATagThatNamesNoColourKeepsTheTextsOwn)
{
    // The tag and its closing partner both vanish, and no span takes their place.
    EXPECT_EQ(toPangoMarkup("<color=nocolour>x</color>y"), "xy");
}

}  // namespace
}  // namespace desktop
