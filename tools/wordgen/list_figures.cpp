// The target figures for the shape of each list's content.
#include <array>
#include <stdexcept>
#include <string>

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/profile.h"

namespace wordgen {
namespace {

using Targets = std::vector<FigureTarget>;

// entriesWith and headers name different figures for the same header: lists 3 to 5 use the first,
// lists 6 and 7 the second. Swapping them changes the name of the figure, not just its wording.
std::string entriesWith(const std::string& header) { return "entries with 『" + header + "』"; }
std::string headers(const std::string& header) { return "headers 『" + header + "』"; }
// The plural is fixed, so letters(1) gives "headwords of 1 letters".
std::string letters(int n) { return "headwords of " + std::to_string(n) + " letters"; }
// The column is part of the name: sections(2, "forms") gives "entries with 2 forms sections", a
// separate figure from the one for "meanings".
std::string sections(int n, const std::string& column) {
    return "entries with " + std::to_string(n) + " " + column + " sections";
}
std::string pairs(int n) { return "entries with " + std::to_string(n) + " example pairs"; }

// Copies the figures of `more` to the end of `to`, keeping their order. The two must be different
// vectors, because insert may not take its range from the vector it grows.
void append(Targets& to, const Targets& more) { to.insert(to.end(), more.begin(), more.end()); }

// Splits the entries that have a 『動詞』 section by which verb sections they hold and in what order.
// The four counts should add up to the list's entriesWith("動詞") figure, as 45 + 22 + 58 + 9 = 134
// does for list 3. All are plain ints, so two in the wrong order still compile.
Targets verbPatterns(int transitiveFirst, int intransitiveFirst, int transitiveAlone, int intransitiveAlone) {
    return {{"verb sections [他動詞] then [自動詞]", transitiveFirst},
            {"verb sections [自動詞] then [他動詞]", intransitiveFirst},
            {"verb sections [他動詞] alone", transitiveAlone},
            {"verb sections [自動詞] alone", intransitiveAlone}};
}

// One count for each kind of comparison notation. `none` is the count of (比較なし) lines, which
// comparisonOf reports as noComparison; it is not the count of lines that hold no comparison.
Targets comparisons(int labelled, int unlabelled, int moreMost, int none, int superlative, int joined) {
    return {{"comparisons labelled", labelled},      {"comparisons unlabelled", unlabelled},
            {"comparisons more ～/most ～", moreMost}, {"comparisons (比較なし)", none},
            {"comparisons by the superlative alone", superlative}, {"comparisons joined", joined}};
}

// The blank line figures depend on each other: 14 entries with U+0020 and 6 with U+3000 make the
// 20 entries with a blank line, so a change to one part must be carried into the total.
Targets list1() {
    return {{"headwords with capitals", 5}, {"shortest headword", 1}, {"longest headword", 14},
            {letters(1), 1}, {"longest gloss", 12}, {pairs(1), 261}, {pairs(2), 30}, {pairs(3), 5},
            {"translations over two lines", 3}, {"entries with (比較なし)", 24},
            {"entries with (比較なし) and a space", 6}, {"entries with a blank line", 20},
            {"entries with a blank U+0020 line", 14}, {"entries with a blank U+3000 line", 6},
            {"lines of 変化なし", 1}};
}

// The zero is a target like the others: it expects no verb form line joined by spaces. The blank
// lines again add up, 15 + 14 = 29, and the example pairs cover 296 + 4 = 300 entries.
Targets list2() {
    return {{"headwords with capitals", 5}, {"shortest headword", 2}, {"longest headword", 14},
            {"longest gloss", 11}, {pairs(1), 296}, {pairs(2), 4}, {"verb form lines joined by spaces", 0},
            {"entries with (比較なし)", 18}, {"entries with a blank line", 29},
            {"entries with a blank U+0020 line", 15}, {"entries with a blank U+3000 line", 14}};
}

// The meanings figures can be checked against each other. The section counts cover 154 + 126 + 16
// + 2 + 2 = 300 entries and 154 + 2 × 126 + 3 × 16 + 4 × 2 + 5 × 2 = 472 sections, which is also
// the sum of the ten entriesWith figures. An edit to one side needs a matching edit to the other.
Targets list3() {
    Targets s{{"headwords with capitals", 3}, {"shortest headword", 2}, {"longest headword", 14},
             {"longest gloss", 10}, {"glosses with several senses", 118}, {"glosses with ～", 5},
             {"glosses with parentheses", 12}, {"glosses ending in U+3000", 4},
             {sections(1, "meanings"), 154}, {sections(2, "meanings"), 126}, {sections(3, "meanings"), 16},
             {sections(4, "meanings"), 2}, {sections(5, "meanings"), 2},
             {entriesWith("名詞"), 219}, {entriesWith("動詞"), 134}, {entriesWith("形容詞"), 72},
             {entriesWith("副詞"), 27}, {entriesWith("代名詞"), 9}, {entriesWith("前置詞"), 6},
             {entriesWith("間投詞"), 2}, {entriesWith("接続詞"), 1}, {entriesWith("助動詞"), 1},
             {entriesWith("略語"), 1}};
    append(s, verbPatterns(45, 22, 58, 9));
    // The three forms header figures are exclusive and cover the list: 250 + 40 + 10 = 300, as do
    // the forms section counts, 178 + 118 + 4. The last figure is not a fourth class, since it
    // would take the sum past 300.
    append(s, {{"verb form lines", 133}, {"verb form lines joined by \"/\"", 133}, {"blank lines of U+0020", 25},
               {"blank lines of U+3000", 0}, {sections(1, "forms"), 178}, {sections(2, "forms"), 118},
               {sections(3, "forms"), 4}, {"forms headers equal to meanings headers", 250},
               {"forms headers leaving sections out", 40}, {"forms headers otherwise", 10},
               {"forms adding a 『動詞』 section", 10}});
    append(s, comparisons(9, 8, 27, 11, 1, 0));
    append(s, {{"alternatives joined by \", \"", 10}, {"entries with notes in place of forms", 12},
               {pairs(1), 299}, {pairs(2), 1}});
    return s;
}

// The same cross-check as for list 3 holds here: 161 + 2 × 120 + 3 × 16 + 4 × 3 = 461 sections,
// the sum of the eight entriesWith figures.
Targets list4() {
    Targets s{{"headwords with capitals", 3}, {"shortest headword", 2}, {"longest headword", 14},
             {"longest gloss", 10}, {"glosses with several senses", 90}, {"glosses with ～", 9},
             {"glosses with U+301C", 1}, {"glosses with parentheses", 6}, {"glosses ending in U+3000", 1},
             {sections(1, "meanings"), 161}, {sections(2, "meanings"), 120}, {sections(3, "meanings"), 16},
             {sections(4, "meanings"), 3}, {entriesWith("名詞"), 210}, {entriesWith("動詞"), 124},
             {entriesWith("形容詞"), 65}, {entriesWith("副詞"), 37}, {entriesWith("代名詞"), 13},
             {entriesWith("前置詞"), 6}, {entriesWith("助動詞"), 4}, {entriesWith("接続詞"), 2}};
    append(s, verbPatterns(48, 23, 43, 10));
    // Unlike list 3, this list mixes two joiners: 31 lines with "/" and 93 with spaces make 124,
    // the same number as the entries with 『動詞』.
    append(s, {{"verb form lines joined by \"/\"", 31}, {"verb form lines joined by spaces", 93},
               {"blank lines of U+0020", 25}, {"blank lines of U+3000", 0}, {sections(1, "forms"), 187},
               {sections(2, "forms"), 102}, {sections(3, "forms"), 11},
               {"forms headers equal to meanings headers", 256}, {"forms headers leaving sections out", 37},
               {"forms headers otherwise", 7}, {"forms adding a 『動詞』 section", 7}});
    append(s, comparisons(17, 8, 28, 11, 3, 1));
    // The lines with alternatives are split by the spacing of their comma, 4 + 1 = 5, so the two
    // joiner names differ only in where the space stands.
    append(s, {{"lines with alternatives", 5}, {"alternatives joined by \", \"", 4},
               {"alternatives joined by \" ,\"", 1}, {"entries with notes in place of forms", 14},
               {pairs(1), 299}, {pairs(2), 1}});
    return s;
}

// The sections again agree with the headers: 165 + 2 × 116 + 3 × 16 + 4 × 3 = 457, the sum of the
// eight entriesWith figures.
Targets list5() {
    Targets s{{"headwords with capitals", 8}, {"shortest headword", 2}, {"longest headword", 13},
             {"longest gloss", 10}, {"glosses with several senses", 105}, {"glosses with ～", 10},
             {"glosses with parentheses", 10}, {sections(1, "meanings"), 165}, {sections(2, "meanings"), 116},
             {sections(3, "meanings"), 16}, {sections(4, "meanings"), 3}, {entriesWith("名詞"), 213},
             {entriesWith("動詞"), 121}, {entriesWith("形容詞"), 72}, {entriesWith("副詞"), 29},
             {entriesWith("代名詞"), 9}, {entriesWith("前置詞"), 9}, {entriesWith("接続詞"), 3},
             {entriesWith("間投詞"), 1}};
    append(s, verbPatterns(66, 14, 36, 5));
    // Each kind of blank line has a total followed by its share under each header: 6 + 5 + 3 + 1 +
    // 1 = 16 for U+3000 and 10 + 3 + 1 + 1 + 1 = 16 for U+0020. Moving a line to another header
    // leaves the total alone; adding one changes both.
    append(s, {{"verb form lines joined by spaces", 118}, {"blank lines of U+3000", 16},
               {"blank U+3000 lines under 『副詞』", 6}, {"blank U+3000 lines under 『前置詞』", 5},
               {"blank U+3000 lines under 『代名詞』", 3}, {"blank U+3000 lines under 『接続詞』", 1},
               {"blank U+3000 lines under 『間投詞』", 1}, {"blank lines of U+0020", 16},
               {"blank U+0020 lines under 『名詞』", 10}, {"blank U+0020 lines under 『形容詞』", 3},
               {"blank U+0020 lines under 『接続詞』", 1}, {"blank U+0020 lines under 『前置詞』", 1},
               {"blank U+0020 lines under 『代名詞』", 1}, {sections(1, "forms"), 195}, {sections(2, "forms"), 96},
               {sections(3, "forms"), 9}, {"forms headers equal to meanings headers", 250},
               {"forms headers leaving sections out", 41}, {"forms headers otherwise", 9},
               {"forms adding a 『動詞』 section", 8}});
    append(s, comparisons(16, 5, 26, 5, 3, 2));
    append(s, {{"lines with alternatives", 8}, {"alternatives joined by \", \"", 7},
               {"alternatives joined by \" ,\"", 1}, {"entries with notes in place of forms", 11},
               {pairs(1), 300}});
    return s;
}

// The three kinds of headword are exclusive here: 296 in lower case only, 1 with a hyphen and 3
// with capitals make 300.
Targets list6() {
    Targets s{{"headwords in lower case only", 296}, {"headwords with a hyphen", 1}, {"headwords with capitals", 3}};
    // Counts for headwords of 2 to 14 letters, in order and without gaps; they add up to 300. A
    // length with no headwords would need a 0 in its place, or the later counts would shift to the
    // wrong length.
    const std::array<int, 13> byLength{4, 16, 54, 42, 51, 47, 28, 23, 17, 8, 5, 4, 1};
    // Index 0 stands for 2 letters, so i = 2 gives "headwords of 4 letters" with the count 54.
    for (std::size_t i = 0; i < byLength.size(); ++i) s.push_back({letters(static_cast<int>(i) + 2), byLength[i]});
    // The combined header 『前置詞・接続詞』 has a figure of its own and is needed for the sum: the ten
    // headers add up to 491, the same as 145 + 2 × 124 + 3 × 26 + 4 × 5 sections.
    append(s, {{"longest gloss", 12}, {"glosses with several senses", 128}, {"glosses with ～", 7},
               {"glosses ending in U+3000", 6}, {sections(1, "meanings"), 145}, {sections(2, "meanings"), 124},
               {sections(3, "meanings"), 26}, {sections(4, "meanings"), 5}, {headers("名詞"), 216},
               {headers("動詞"), 134}, {headers("形容詞"), 74}, {headers("副詞"), 41}, {headers("代名詞"), 14},
               {headers("前置詞"), 5}, {headers("接続詞"), 4}, {headers("前置詞・接続詞"), 1},
               {headers("間投詞"), 1}, {headers("助動詞"), 1}, {"[他動詞] lines", 126}, {"[自動詞] lines", 86},
               {"verb form lines joined by \"/\"", 0}, {"blank lines of U+3000", 0}, {pairs(1), 299},
               {pairs(2), 1}});
    return s;
}

Targets list7() {
    Targets s{{"headwords in lower case only", 296}, {"headwords with capitals", 4}};
    // Twelve counts, one fewer than in list 6, so the loop ends at 13 letters and no figure is
    // made for 14. They add up to 300.
    const std::array<int, 12> byLength{4, 23, 50, 54, 53, 40, 27, 20, 12, 9, 4, 4};
    for (std::size_t i = 0; i < byLength.size(); ++i) s.push_back({letters(static_cast<int>(i) + 2), byLength[i]});
    // The combined header is written with "/" here and with "・" in list 6, which makes two
    // different figure names. The headers add up to 456, as do the sections: 169 + 2 × 112 + 3 ×
    // 13 + 4 × 6.
    append(s, {{"longest gloss", 11}, {"glosses with several senses", 133}, {"glosses with ～", 10},
               {"glosses ending in U+3000", 1}, {sections(1, "meanings"), 169}, {sections(2, "meanings"), 112},
               {sections(3, "meanings"), 13}, {sections(4, "meanings"), 6}, {headers("名詞"), 211},
               {headers("動詞"), 125}, {headers("形容詞"), 69}, {headers("副詞"), 29}, {headers("代名詞"), 8},
               {headers("前置詞"), 8}, {headers("接続詞"), 2}, {headers("助動詞"), 2},
               {headers("前置詞/接続詞"), 1}, {headers("間投詞"), 1}, {"[他動詞] lines", 119},
               {"[自動詞] lines", 90}, {"verb form lines joined by \"/\"", 0}, {"comparisons joined", 1},
               {"blank lines of U+3000", 0}, {pairs(1), 298}, {pairs(2), 2}});
    return s;
}

// Only the ends of the length range have figures, so these do not add up to the whole list as in
// lists 6 and 7. The shortest and longest lengths must agree with them: 1 and 14 each have a count
// above zero.
Targets list8() {
    return {{"headwords in lower case only", 298}, {"headwords with a hyphen", 1}, {"headwords with capitals", 1},
            {"shortest headword", 1}, {"longest headword", 14}, {letters(1), 1}, {letters(2), 3},
            {letters(13), 1}, {letters(14), 1}, {pairs(1), 299}, {pairs(2), 1}};
}

Targets list9() {
    return {{"headwords in lower case only", 297}, {"headwords with capitals", 3}, {"shortest headword", 3},
            {"longest headword", 14}, {letters(3), 12}, {letters(13), 3}, {letters(14), 1},
            {pairs(1), 298}, {pairs(2), 2}};
}

// The ends agree in the same way: shortest 2 with letters(2) at 1, longest 14 with letters(14) at
// 2.
Targets list10() {
    return {{"headwords in lower case only", 294}, {"headwords with capitals", 6}, {"shortest headword", 2},
            {"longest headword", 14}, {letters(2), 1}, {letters(13), 2}, {letters(14), 2},
            {"glosses ending in U+3000", 2}, {pairs(1), 298}, {pairs(2), 2}};
}

}  // namespace

// Takes the list number counted from 1 and throws std::out_of_range for any other. The reference
// stays valid until the program ends, so callers need not copy the figures.
const std::vector<FigureTarget>& figureTargets(int listNumber) {
    // Built once, on the first call, for all lists together. The order of the calls is what ties a
    // list to its number, so a new list must go at the end, with kListCount raised to fit; raising
    // the count alone would leave an empty set of figures without an error.
    static const std::array<Targets, kListCount> figures{list1(), list2(), list3(), list4(), list5(),
                                                        list6(), list7(), list8(), list9(), list10()};
    // Must come before the lookup, because operator[] of std::array does not check its index: 0
    // would read at -1.
    if (listNumber < 1 || listNumber > kListCount) {
        throw std::out_of_range("no word list " + std::to_string(listNumber));
    }
    return figures[listNumber - 1];
}

}  // namespace wordgen
