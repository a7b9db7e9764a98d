/*
 * Fixes the exact text that KaisetsuTextGet makes of a word's columns, down to the line breaks and
 * colour tags.
 */
#include "vocabulary/explanation_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ExplanationText, MarksPartOfSpeechLinesAndFramesTheSections)
{
    // The columns are number, headword, gloss, meanings, forms and examples. The first section
    // shows the meanings, not the gloss.
    const WordEntry entry{"7", "Mean", "意味する", "『動詞』意味する\n『形容詞』意地の悪い", "『動詞』means",
                          "What do you mean?\nどういう意味？"};
    const Explanation e = KaisetsuTextGet(entry);
    EXPECT_EQ(e.title, "Mean");
    EXPECT_EQ(e.body,
              "\n<color=red>【和訳】</color>\n"
              "<color=blue>『動詞』</color>意味する\n<color=blue>『形容詞』</color>意地の悪い"
              "\n\n<color=red>【変形一覧】</color>\n"
              "<color=blue>『動詞』</color>means"
              "\n\n<color=red>【例文】</color>\n"
              "What do you mean?\nどういう意味？"
              "\n");
}

TEST(ExplanationText, ExamplesAreNotMarked)
{
    // Empty meanings and forms still get their headings, and the 『x』 among the examples stays
    // without the blue tag.
    const WordEntry entry{"1", "a", "", "", "", "『x』"};
    EXPECT_EQ(KaisetsuTextGet(entry).body,
              "\n<color=red>【和訳】</color>\n\n\n<color=red>【変形一覧】</color>\n\n\n<color=red>【例文】</color>\n『x』\n");
}

}  // namespace
