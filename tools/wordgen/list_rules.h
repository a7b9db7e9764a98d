#pragma once

#include <string_view>
#include <vector>

// What each of the ten word lists allows beyond the rules shared by all of them.
namespace wordgen {

constexpr int kListCount = 10;
constexpr int kEntriesPerList = 300;

// Words from `fromWord` on join their verb forms with one of `joiners`.
struct JoinerSpan {
    int fromWord;
    std::string_view joiners;
};

// A number word whose gloss is its ASCII numeral followed by one U+3000.
struct NumberGloss {
    int word;
    std::string_view numeral;
    bool repeatedInMeanings;  // the noun section opens with the same line
};

struct ListRules {
    int list = 0;
    std::size_t glossMaxLength = 12;
    bool blankSpace = true;        // a blank forms line may be one U+0020
    bool blankIdeographic = true;  // ... or one U+3000
    std::vector<JoinerSpan> verbJoiners;
    std::vector<std::string_view> meaningHeaders;  // names between 『 and 』
    std::vector<std::string_view> formHeaders;
    std::vector<int> twoPairWords;
    std::vector<int> threePairWords;
    bool twoPairsAnywhere = false;  // two pairs are not limited to `twoPairWords`
    bool continuationAnywhere = false;
    std::vector<int> continuationWords;  // translations going on over a second line
    bool waveDashInGloss = false;        // U+301C in place of ～
    bool waveDashInMeanings = false;
    std::vector<NumberGloss> numberGlosses;
    std::vector<int> spacedTranslationWords;  // "〇" followed by one space

    int firstWord() const { return (list - 1) * kEntriesPerList; }
    std::string_view verbJoinersOf(int word) const;
};

// The rules of list `listNumber` (1 to 10); throws std::out_of_range otherwise.
const ListRules& listRules(int listNumber);

}  // namespace wordgen
