/*
 * Tests what the generator makes from parsed records: C++ string literals, the source of a word
 * table, and the profile figures that describe a list. The table test feeds a plain list from the
 * fixture, the profile test three small handmade entries whose figures can be counted by eye. The
 * last test ties the figures stated for each list to the names that computeFigures() yields.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/wordgen/profile.h"
#include "tools/wordgen/table_emitter.h"
#include "tools/wordgen/words_parser.h"
#include "words_fixture.h"

namespace {

TEST(CppLiteral, IsPlainAsciiAndUnambiguous) {
    struct Case {
        std::string text;
        std::string literal;
    };
    const std::vector<Case> cases{
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"a\nb", "\"a\\nb\""},
        {"\u3000" "1", "\"\\343\\200\\2001\""},  // a digit after an escape stays a digit
        {"why?" "?=", "\"why\\?\\?=\""},
    };
    for (const auto& c : cases) EXPECT_EQ(wordgen::cppLiteral(c.text), c.literal) << c.text;
}

TEST(EmitTable, DefinesTheListsTableWithSharedTexts) {
    auto parsed = wordgen::parseWords(listText(5));
    std::string source = wordgen::emitTable(parsed.records, 5, "list05.words");
    EXPECT_NE(source.find("std::span<const WordEntry> authoredList5()"), std::string::npos);
    EXPECT_NE(source.find("std::array<WordEntry, 300>"), std::string::npos);
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would pass the
    // comparison.
    EXPECT_TRUE(std::all_of(source.begin(), source.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // Every plain record has the same gloss, meanings, forms and examples.
    std::size_t constants = 0;
    for (std::size_t at = source.find("constexpr std::string_view"); at != std::string::npos;
         at = source.find("constexpr std::string_view", at + 1)) {
        ++constants;
    }
    // Number and headword differ from word to word, which makes 600 constants; the four shared
    // columns add one each, 604 in all. A plain record with a second example pair would bring in
    // one more examples text.
    EXPECT_EQ(constants, 300u * 2 + 4);
}

TEST(Profile, CountsTheShapeOfEntries) {
    // Word 0 has two meanings sections and two example pairs. Word 1 has a 『動詞』 forms section that
    // its meanings lack, and a translation over two lines. Word 2 has a blank U+3000 forms line.
    // The longest gloss is 5 characters, as 目的、意図 counts its separator, and the shortest headword
    // is "drop" with 4.
    const std::string text =
        "word 0 purpose\ngloss 目的、意図\nmean  『名詞』\nmean  目的\nmean  『動詞』\nmean  [他動詞]\nmean  "
        "を意図する\nmean  [自動詞]\nmean  意図する\nform  『名詞』\nform  purposes(複数形)\nform  『動詞』\nform  "
        "a(現在分詞) b(過去形) c(過去分詞) d(三人称単数現在)\nex    ●A.\nex    〇あ。\nex    ●B.\nex    〇い。\n"
        "\n"
        "word 1 serve\ngloss ～に仕える\nmean  『形容詞』\nmean  仕える\nform  『動詞』\nform  serveの現在分詞\n"
        "form  『形容詞』\nform  (比較なし){U+0020}\nex    ●C.\nex    〇う、\nex    え。\n"
        "\n"
        "word 2 drop\ngloss 落とす\nmean  『副詞』\nmean  落ちて\nform  『副詞』\nform  {U+3000}\n"
        "ex    ●D.\nex    〇お。\n";
    auto figures = wordgen::computeFigures(wordgen::parseWords(text).records);
    const std::vector<std::pair<std::string, int>> expected{
        {"entries with 2 meanings sections", 1},
        {"entries with 1 meanings sections", 2},
        {"verb sections [他動詞] then [自動詞]", 1},
        {"verb form lines joined by spaces", 1},
        {"forms headers equal to meanings headers", 2},
        {"forms headers otherwise", 1},
        {"forms adding a 『動詞』 section", 1},
        {"entries with notes in place of forms", 1},
        {"entries with (比較なし) and a space", 1},
        {"blank U+3000 lines under 『副詞』", 1},
        {"entries with 2 example pairs", 1},
        {"translations over two lines", 1},
        {"glosses with several senses", 1},
        {"glosses with ～", 1},
        {"longest gloss", 5},
        {"shortest headword", 4},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(figures.at(name), value) << name;
}

TEST(Profile, EveryStatedFigureIsComputed) {
    // With no entries at all, each figure must still be present by name, so a figure that is added
    // only when an entry shows it fails here.
    auto computed = wordgen::computeFigures({});
    for (int list = 1; list <= 10; ++list) {
        for (const auto& figure : wordgen::figureTargets(list)) {
            EXPECT_TRUE(computed.contains(figure.name)) << "list " << list << ": " << figure.name;
        }
    }
}

}  // namespace
