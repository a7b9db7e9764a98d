/*
 * Compares the authored word tables with facts written out list by list: which headwords carry
 * capitals, how long headwords are, and how many example pairs the words have. Each row of kEdges
 * describes one list and drives the three parameterized tests through GetParam(). SetUp fetches
 * that list's table first, so the test bodies only compare table_ with the row. Word numbers run
 * on from list to list, starting at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "vocabulary/word_tables.h"

namespace {

struct ListEdges {
    int list;
    // Compared as a whole vector, so the order must be table order too.
    std::vector<std::string_view> withCapitals;  // every headword with a capital, as stored
    std::size_t shortest;
    std::size_t longest;
    std::map<int, int> pairsOf;  // example pairs of the words that have more than one
    bool othersHaveOnePair;
};

const std::vector<ListEdges> kEdges{
    {1, {"TV", "Latin", "I", "Bible", "British"}, 1, 14, {{5, 3}, {10, 3}, {30, 3}, {83, 3}, {290, 3}}, false},
    {2, {"Palestinian", "Irish", "Italian", "Jew", "Japanese"}, 2, 14, {{374, 2}, {393, 2}, {415, 2}, {565, 2}}, true},
    {3, {"Arab", "DNA", "Iraqi"}, 2, 14, {{812, 2}}, true},
    {4, {"European", "Indian", "PC"}, 2, 14, {{1040, 2}}, true},
    {5, {"AIDS", "Soviet", "Republican", "AM", "Israeli", "English", "Russian", "Asian"}, 2, 13, {}, true},
    {6, {"Islamic", "German", "Muslim"}, 2, 14, {{1751, 2}}, true},
    {7, {"African", "Christmas", "Jewish", "CEO"}, 2, 13, {{1846, 2}, {1881, 2}}, true},
    {8, {"Catholic"}, 1, 14, {{2344, 2}}, true},
    {9, {"Internet", "Canadian", "Chinese"}, 3, 14, {{2555, 2}, {2620, 2}}, true},
    {10, {"American", "Mexican", "Christian", "Spanish", "Olympic", "French"}, 2, 14, {{2972, 2}, {2985, 2}}, true},
};

void PrintTo(const ListEdges& edges, std::ostream* out) { *out << "list " << edges.list; }

// Looks at ASCII capitals only.
bool hasCapital(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int pairsIn(std::string_view examples) {
    int pairs = 0;
    // Position 0 stands for the first line; later values of `at` are newline positions, so the
    // line starts one further on. "●A\n〇B\n●C\n〇D" is tested at four line starts and gives 2.
    for (std::size_t at = 0; at != std::string_view::npos; at = examples.find('\n', at + 1)) {
        if (examples.substr(at == 0 ? 0 : at + 1).starts_with("●")) ++pairs;
    }
    return pairs;
}

class ListEdgeCases : public testing::TestWithParam<ListEdges> {
protected:
    void SetUp() override {
        table_ = authoredWordTable(GetParam().list);
    }

    std::span<const WordEntry> table_;
};

TEST_P(ListEdgeCases, HeadwordsKeepTheirCapitals) {
    std::vector<std::string_view> found;
    for (const WordEntry& entry : table_) {
        if (hasCapital(entry[headword])) found.push_back(entry[headword]);
    }
    EXPECT_EQ(found, GetParam().withCapitals);
}

TEST_P(ListEdgeCases, HeadwordLengthsSpanTheirRange) {
    // Both iterators are dereferenced below, so this needs a table with at least one entry.
    auto [shortest, longest] = std::minmax_element(table_.begin(), table_.end(), [](const auto& a, const auto& b) {
        return a[headword].size() < b[headword].size();
    });
    EXPECT_EQ((*shortest)[headword].size(), GetParam().shortest);
    EXPECT_EQ((*longest)[headword].size(), GetParam().longest);
}

TEST_P(ListEdgeCases, ExamplePairsAreAsCounted) {
    int first = (GetParam().list - 1) * 300;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        // Index 74 of list 2 is word 300 + 74 = 374, the number used as a key in pairsOf.
        int word = first + static_cast<int>(i);
        int pairs = pairsIn(table_[i][examples]);
        auto named = GetParam().pairsOf.find(word);
        if (named != GetParam().pairsOf.end()) {
            EXPECT_EQ(pairs, named->second) << "word " << word;
        } else if (GetParam().othersHaveOnePair) {
            EXPECT_EQ(pairs, 1) << "word " << word;
        } else {
            // Of the rows above, only list 1 comes here: its words outside pairsOf may have one
            // pair or two.
            EXPECT_TRUE(pairs == 1 || pairs == 2) << "word " << word;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListEdgeCases, testing::ValuesIn(kEdges),
                         [](const auto& info) { return "List" + std::to_string(info.param.list); });

}  // namespace
