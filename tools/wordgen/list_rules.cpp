/*
 * Builds one rule set per word list and hands them out by list number. `general` gives a baseline,
 * `withHeaders` narrows the section names for lists 3 to 7, and `buildRules` then overrides single
 * fields. `listRules` builds the whole array on its first call and returns references into it,
 * which stay valid for the rest of the program. Words are numbered from 0 across all lists, 300 to
 * a list, so list 3 covers 600 to 899.
 */
#include "tools/wordgen/list_rules.h"

#include <array>
#include <stdexcept>

namespace wordgen {
namespace {

using Names = std::vector<std::string_view>;

const Names kAllHeaders{"名詞", "動詞", "形容詞", "副詞", "代名詞", "前置詞", "接続詞", "助動詞",
                        "間投詞", "冠詞", "接続詞/前置詞", "接続詞/副詞", "前置詞・接続詞",
                        "前置詞/接続詞", "前置詞、接続詞", "略語", "depending on ～"};

// Takes its argument by value, so the extra name lands in a copy and `kAllHeaders` keeps its own
// contents.
Names withAdjectiveAdverb(Names names) {
    names.push_back("形容詞/副詞");
    return names;
}

const Names kMiddleHeaders{"名詞", "動詞", "形容詞", "副詞", "代名詞",
                           "前置詞", "接続詞", "助動詞", "間投詞", "略語"};
const Names kList6Headers{"名詞", "動詞", "形容詞", "副詞", "代名詞",
                          "前置詞", "接続詞", "前置詞・接続詞", "間投詞", "助動詞"};
const Names kList7Headers{"名詞", "動詞", "形容詞", "副詞", "代名詞",
                          "前置詞", "接続詞", "助動詞", "前置詞/接続詞", "間投詞"};

ListRules general(int list) {
    ListRules rules;
    rules.list = list;
    rules.meaningHeaders = kAllHeaders;
    rules.formHeaders = withAdjectiveAdverb(kAllHeaders);
    // Overrides the struct's default of true; lists 1, 2 and 5 turn it back on.
    rules.blankIdeographic = false;
    rules.verbJoiners = {{rules.firstWord(), " "}};
    return rules;
}

// Replaces both header sets, so the 形容詞/副詞 that `general` allows in forms is dropped for these
// lists.
ListRules withHeaders(ListRules rules, const Names& headers) {
    rules.meaningHeaders = headers;
    rules.formHeaders = headers;
    return rules;
}

std::array<ListRules, kListCount> buildRules() {
    ListRules list1 = general(1);
    list1.blankIdeographic = true;
    list1.verbJoiners = {{0, "/ "}};
    list1.twoPairsAnywhere = true;
    list1.threePairWords = {5, 10, 30, 83, 290};
    list1.continuationWords = {69, 72, 108};

    ListRules list2 = general(2);
    list2.glossMaxLength = 11;
    list2.blankIdeographic = true;
    list2.verbJoiners = {{300, "/"}};
    list2.twoPairWords = {374, 393, 415, 565};
    list2.continuationAnywhere = true;
    list2.numberGlosses = {{494, "100", true}};

    ListRules list3 = withHeaders(general(3), kMiddleHeaders);
    list3.glossMaxLength = 10;
    list3.verbJoiners = {{600, "/"}};
    list3.twoPairWords = {812};
    list3.waveDashInMeanings = true;
    list3.numberGlosses = {{656, "1", false}, {743, "5", true}, {788, "8", true}, {830, "30", true}};

    ListRules list4 = withHeaders(general(4), kMiddleHeaders);
    list4.glossMaxLength = 10;
    // Words 900 to 999 take "/" and words from 1000 on a space. Spans must stay in ascending order
    // for `verbJoinersOf`.
    list4.verbJoiners = {{900, "/"}, {1000, " "}};
    list4.twoPairWords = {1040};
    list4.waveDashInGloss = true;
    list4.waveDashInMeanings = true;
    list4.numberGlosses = {{967, "6", true}};

    ListRules list5 = withHeaders(general(5), kMiddleHeaders);
    list5.glossMaxLength = 10;
    list5.blankIdeographic = true;
    list5.waveDashInMeanings = true;

    ListRules list6 = withHeaders(general(6), kList6Headers);
    list6.twoPairWords = {1751};
    list6.numberGlosses = {{1615, "1000", false}, {1622, "2", true},  {1650, "10", true},
                           {1710, "50", true},    {1741, "20", true}, {1797, "3", true}};

    ListRules list7 = withHeaders(general(7), kList7Headers);
    list7.glossMaxLength = 11;
    list7.twoPairWords = {1846, 1881};
    list7.numberGlosses = {{1976, "7", true}};
    list7.spacedTranslationWords = {1989};

    ListRules list8 = general(8);
    list8.twoPairWords = {2344};

    ListRules list9 = general(9);
    list9.twoPairWords = {2555, 2620};

    ListRules list10 = general(10);
    list10.twoPairWords = {2972, 2985};
    list10.numberGlosses = {{2943, "4", false}, {2961, "15", true}};

    // `listRules` finds a list by its position, so this order must follow the list numbers.
    return {list1, list2, list3, list4, list5, list6, list7, list8, list9, list10};
}

}  // namespace

// The last span that starts at or before `word` wins. In list 4, word 950 reaches just the 900
// span and gets "/", while word 1000 reaches both and gets " ". A word before the first span gets
// an empty view.
std::string_view ListRules::verbJoinersOf(int word) const {
    std::string_view joiners;
    for (const auto& span : verbJoiners) {
        if (word >= span.fromWord) joiners = span.joiners;
    }
    return joiners;
}

const ListRules& listRules(int listNumber) {
    static const std::array<ListRules, kListCount> rules = buildRules();
    if (listNumber < 1 || listNumber > kListCount) {
        throw std::out_of_range("no word list " + std::to_string(listNumber));
    }
    return rules[listNumber - 1];
}

}  // namespace wordgen
