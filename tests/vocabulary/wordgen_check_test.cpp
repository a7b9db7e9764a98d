/*
 * Tests the checker of word data files with texts that are valid except for one chosen record.
 * listText() builds a whole list of plain records, optionally with one replaced, and checkText()
 * parses and checks it. The first tests show that plain lists and the full entries raise no
 * violation; kBrokenRecords then breaks one record at a time and names the rule and line expected.
 * The last tests cover the wording of a report, the length and numbering of a list, and the range
 * of list numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "full_entries.h"
#include "tools/wordgen/list_rules.h"
#include "words_fixture.h"

namespace {

constexpr int kLists = 10;

// Takes the headword from the tables, so the line is right for any existing word; at() throws for
// a number beyond the vocabulary.
std::string wordLine(int word) { return "word " + std::to_string(word) + " " + tableHeadwords().at(word) + "\n"; }

// These four strings are the building blocks of a valid record. Each ends in a newline, so they
// can be joined freely, and together with the word line they make eight lines: word 0, gloss 1,
// mean 2 and 3, form 4 and 5, ex 6 and 7. kBrokenRecords counts its lines by this layout.
const std::string kGloss = "gloss テスト\n";
const std::string kMeanings = "mean  『名詞』\nmean  テスト\n";
// The value line is a single blank written as an escape, since a literal space at the end of a
// line breaks a rule of its own.
const std::string kForms = "form  『名詞』\nform  {U+0020}\n";
const std::string kExample = "ex    ●A test.\nex    〇テスト。\n";

std::string record(int word, const std::string& gloss, const std::string& meanings, const std::string& forms,
                   const std::string& examples = kExample) {
    return wordLine(word) + gloss + meanings + forms + examples;
}

// Word numbers start at 0 and list numbers at 1: word 299 is in list 1, word 300 in list 2, word
// 700 in list 3.
int listOf(int word) { return word / 300 + 1; }

// The other tests lean on this one: only if a plain list raises nothing can a violation be put
// down to the record that was swapped in.
TEST(WordgenCheck, PlainListsAreClean) {
    for (int list = 1; list <= kLists; ++list) {
        auto violations = checkText(list, listText(list));
        EXPECT_TRUE(violations.empty()) << "list " << list << ":\n" << describe(violations);
    }
}

// A rule that one of these entries breaks is stated wrongly.
TEST(WordgenCheck, FullEntriesPass) {
    for (const auto& entry : kFullEntries) {
        int word = std::stoi(std::string(entry[numberText]));
        // The entry goes through recordText() and back through the parser, so its escapes are
        // tested along with the rules.
        auto violations = checkText(listOf(word), listText(listOf(word), {{word, recordText(entry)}}));
        EXPECT_TRUE(violations.empty()) << "word " << word << ":\n" << describe(violations);
    }
}

struct BrokenRecord {
    const char* what;
    int word;
    std::string record;
    const char* rule;
    // Counted from 0 at the record's word line, so 1 is the gloss line.
    int lineInRecord;
};

const std::vector<BrokenRecord> kBrokenRecords{
    {"wrong number", 700, "word 701 terrorism\n" + kGloss + kMeanings + kForms + kExample, "word-number", 0},
    {"padded number", 700, "word 0700 terrorism\n" + kGloss + kMeanings + kForms + kExample, "number-text", 0},
    {"headword of an earlier word in capitals", 701, "word 701 Terrorism\n" + kGloss + kMeanings + kForms + kExample,
     "headword-duplicate", 0},
    {"literal U+3000", 656, wordLine(656) + "gloss 1\u3000\nmean  『名詞』\nmean  1{U+3000}\n" + kForms + kExample,
     "literal-ideographic-space", 1},
    {"literal wave dash", 1200, record(1200, "gloss \u301C\n", kMeanings, kForms), "literal-wave-dash", 1},
    {"trailing space", 700, record(700, kGloss, kMeanings, "form  『名詞』\nform  (比較なし) \n"), "literal-edge-space", 5},
    {"bad escape", 700, record(700, "gloss テスト{U+30}\n", kMeanings, kForms), "bad-escape", 1},
    {"lower-case escape", 700, record(700, "gloss テスト{U+300a}\n", kMeanings, kForms), "bad-escape", 1},
    {"tags out of order", 700, wordLine(700) + kGloss + kForms + kMeanings + kExample, "record-format", 4},
    {"unknown header", 700, record(700, kGloss, "mean  『名前』\nmean  テスト\n", kForms), "unknown-header", 2},
    {"header of another list", 700, record(700, kGloss, "mean  『冠詞』\nmean  テスト\n", kForms), "unknown-header",
     2},
    {"meanings open without header", 700, record(700, kGloss, "mean  テスト\n", kForms), "section-header", 2},
    {"bracket outside a header", 700, record(700, kGloss, "mean  『名詞』\nmean  『テスト\n", kForms),
     "corner-bracket", 3},
    {"six meanings sections", 700,
     record(700, kGloss,
            "mean  『名詞』\nmean  a\nmean  『副詞』\nmean  b\nmean  『形容詞』\nmean  c\nmean  『代名詞』\nmean  "
            "d\nmean  『前置詞』\nmean  e\nmean  『接続詞』\nmean  f\n",
            kForms),
     "meanings-sections", 2},
    {"five sense lines", 700, record(700, kGloss, "mean  『名詞』\nmean  a\nmean  b\nmean  c\nmean  d\nmean  e\n", kForms),
     "section-lines", 2},
    {"verb marker outside a verb section", 700,
     record(700, kGloss, "mean  『名詞』\nmean  [他動詞]\nmean  を試す\n", kForms), "verb-marker", 3},
    {"verb section without marker", 700, record(700, kGloss, "mean  『動詞』\nmean  を試す\n", kForms),
     "verb-marker", 2},
    {"marker without senses", 700,
     record(700, kGloss, "mean  『動詞』\nmean  [他動詞]\nmean  を試す\nmean  [自動詞]\n", kForms), "verb-marker",
     5},
    {"two forms value lines", 700, record(700, kGloss, kMeanings, "form  『名詞』\nform  tests(複数形)\nform  x\n"),
     "forms-value-line", 4},
    {"four forms sections", 700,
     record(700, kGloss, kMeanings,
            "form  『名詞』\nform  {U+0020}\nform  『動詞』\nform  {U+0020}\nform  『副詞』\nform  "
            "{U+0020}\nform  『形容詞』\nform  {U+0020}\n"),
     "forms-sections", 4},
    {"blank U+3000 where the list blanks with a space", 700,
     record(700, kGloss, kMeanings, "form  『名詞』\nform  {U+3000}\n"), "blank-value-line", 5},
    {"slash joiner from word 1000 on", 1000,
     record(1000, kGloss, kMeanings,
            "form  『動詞』\nform  tests(現在分詞)/tested(過去形)/tested(過去分詞)/tests(三人称単数現在)\n"),
     "verb-joiner", 5},
    {"space joiner before word 1000", 995,
     record(995, kGloss, kMeanings,
            "form  『動詞』\nform  tests(現在分詞) tested(過去形) tested(過去分詞) tests(三人称単数現在)\n"),
     "verb-joiner", 5},
    {"verb forms out of order", 1200,
     record(1200, kGloss, kMeanings, "form  『動詞』\nform  tested(過去形) testing(現在分詞)\n"), "verb-form-order",
     5},
    {"missing translation mark", 700, record(700, kGloss, kMeanings, kForms, "ex    ●A test.\nex    テスト。\n"),
     "example-translation", 7},
    {"white circle for the mark", 700, record(700, kGloss, kMeanings, kForms, "ex    ●A test.\nex    ○テスト。\n"),
     "example-translation", 7},
    {"space after the mark outside its one word", 1988,
     record(1988, kGloss, kMeanings, kForms, "ex    ●A test.\nex    〇 テスト。\n"), "example-translation", 7},
    {"space after the English mark", 700, record(700, kGloss, kMeanings, kForms, "ex    ● A test.\nex    〇テスト。\n"),
     "example-english", 6},
    {"translation on two lines in a list of one-line translations", 700,
     record(700, kGloss, kMeanings, kForms, kExample + "ex    続き。\n"), "example-continuation", 8},
    {"second pair where one is stated", 700, record(700, kGloss, kMeanings, kForms, kExample + kExample),
     "example-pairs", 6},
    {"one pair where two are stated", 812, record(812, kGloss, kMeanings, kForms), "example-pairs", 6},
    {"too long gloss", 700, record(700, "gloss あいうえおかきくけこさ\n", kMeanings, kForms), "gloss-length", 1},
    {"space after a sense separator", 700, record(700, "gloss テスト、{U+0020}試験\n", kMeanings, kForms),
     "gloss-separator", 1},
    {"full-width digit in a gloss", 700, record(700, "gloss ３つ\n", kMeanings, kForms), "gloss-digits", 1},
    {"number word gloss without U+3000", 656, record(656, "gloss 1\n", "mean  『名詞』\nmean  1\n", kForms),
     "number-gloss", 1},
    {"U+3000 in the gloss of a word that is no number word", 351,
     record(351, "gloss 12{U+3000}\n", "mean  『名詞』\nmean  12{U+3000}\n", kForms), "number-gloss", 1},
    {"wave dash in a list that writes ～", 1, record(1, kGloss, "mean  『名詞』\nmean  {U+301C}に仕える\n", kForms),
     "wave-dash", 3},
    {"character beyond the BMP", 700, record(700, kGloss, "mean  『名詞』\nmean  \U00020BB7\n", kForms), "bmp-only",
     3},
    {"line over 109 characters", 700, record(700, kGloss, "mean  『名詞』\nmean  " + std::string(110, 'a') + "\n", kForms),
     "line-length", 3},
};

TEST(WordgenCheck, BrokenRecordsAreReportedWithRuleAndLine) {
    for (const auto& broken : kBrokenRecords) {
        int list = listOf(broken.word);
        std::string text = listText(list, {{broken.word, broken.record}});
        // Searches for the record's own first line rather than for its word number, because some
        // records are broken in that very line: "word 701 terrorism" stands where word 700 belongs
        // and is still found. Adding lineInRecord turns the offset into a line of the whole text.
        int line = lineOf(text, broken.record.substr(0, broken.record.find('\n'))) + broken.lineInRecord;
        auto violations = checkText(list, text);
        // One match is enough, since a single fault may break several rules at once.
        bool found = std::any_of(violations.begin(), violations.end(), [&](const wordgen::Violation& v) {
            return v.rule == broken.rule && v.line == line;
        });
        EXPECT_TRUE(found) << broken.what << ": expected " << broken.rule << " at line " << line << ", got:\n"
                           << describe(violations);
    }
}

TEST(WordgenCheck, ViolationNamesFileLineWordAndRule) {
    std::string text = listText(3, {{700, record(700, "gloss あいうえおかきくけこさ\n", kMeanings, kForms)}});
    auto violations = checkText(3, text);
    ASSERT_EQ(violations.size(), 1u);
    // The gloss is the line right after the word line. The space after 700 keeps the search to
    // exactly that number.
    int line = lineOf(text, "word 700 ") + 1;
    // The gloss has 11 kana but 33 bytes in UTF-8, so the text also shows that characters are
    // counted, not bytes.
    EXPECT_EQ(describe(violations), "words:" + std::to_string(line) +
                                        ": word 700: gloss-length: a gloss has 1 to 10 characters, this one 11\n");
}

TEST(WordgenCheck, ListOfTheWrongLengthIsReported) {
    std::string text = listText(5);
    // Cuts from the blank line before the last record, which leaves 299 complete records and the
    // newline that ends the last of them. Cutting elsewhere could add a format violation to the
    // one expected.
    text.erase(text.rfind("\nword "));
    auto violations = checkText(5, text);
    ASSERT_EQ(violations.size(), 1u) << describe(violations);
    EXPECT_EQ(violations[0].rule, "record-count");
}

TEST(WordgenCheck, RecordsOfAnotherListAreMisnumbered) {
    // The text is well formed but holds words 0 to 299, while list 2 starts at word 300, so the
    // first violation is already about the number.
    auto violations = checkText(2, listText(1));
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(violations[0].rule, "word-number");
}

TEST(WordgenCheck, ListNumbersOutsideOneToTenAreRejected) {
    EXPECT_THROW(wordgen::listRules(0), std::out_of_range);
    EXPECT_THROW(wordgen::listRules(11), std::out_of_range);
}

}  // namespace
