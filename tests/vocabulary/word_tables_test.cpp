/*
 * Tests the rules that hold for the word tables as data: numbering, filled columns, distinct
 * headwords and example sentences, and the spread of headword lengths. The WordTable tests run
 * once for each list from 1 to 10, while the others gather all ten lists in one map to find
 * clashes between lists. They build on 300 entries in a list and 3000 in total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "vocabulary/word_tables.h"
#include "words_fixture.h"

namespace {

constexpr int kEntries = 300;

class WordTable : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        table_ = authoredWordTable(GetParam());
    }

    int firstWord() const { return (GetParam() - 1) * kEntries; }

    std::span<const WordEntry> table_;
};

TEST_P(WordTable, HoldsItsNumberedEntries) {
    // Stops the test on a wrong size, because the loop below indexes table_ up to kEntries - 1.
    ASSERT_EQ(table_.size(), static_cast<std::size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i) {
        const WordEntry& entry = table_[i];
        int word = firstWord() + i;
        // Comparing text rather than value also refuses padding: "007" is not "7".
        EXPECT_EQ(entry[numberText], std::to_string(word));
        EXPECT_EQ(std::stoi(std::string(entry[numberText])), word);
    }
}

TEST_P(WordTable, ColumnsAreNonEmptyAndLinedAsTheirKindIs) {
    for (const WordEntry& entry : table_) {
        for (std::size_t column = 0; column < entry.size(); ++column) {
            std::string_view text = entry[column];
            // Must be an ASSERT: front() and back() on an empty view are undefined.
            ASSERT_FALSE(text.empty()) << "word " << entry[numberText] << " column " << column;
            EXPECT_NE(text.front(), '\n') << "word " << entry[numberText] << " column " << column;
            EXPECT_NE(text.back(), '\n') << "word " << entry[numberText] << " column " << column;
            // Relies on the order of the column constants: those up to gloss hold one line, later
            // ones may hold several.
            if (column <= gloss) {
                EXPECT_EQ(text.find('\n'), std::string_view::npos) << "word " << entry[numberText];
            }
        }
    }
}

// The end of Range is exclusive, so this runs lists 1 to 10.
INSTANTIATE_TEST_SUITE_P(Lists, WordTable, testing::Range(1, 11));

TEST(WordTables, HeadwordsAreDistinctIgnoringCase) {
    std::map<std::string, std::string_view> seen;
    for (int list = 1; list <= 10; ++list) {
        for (const WordEntry& entry : authoredWordTable(list)) {
            std::string lower(entry[headword]);
            // std::tolower is undefined for negative values other than EOF, and char may be
            // signed, hence the cast.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // emplace leaves an existing entry alone, so on a clash `at` still names the earlier
            // word and the message shows both.
            auto [at, fresh] = seen.emplace(lower, entry[numberText]);
            EXPECT_TRUE(fresh) << entry[headword] << " is word " << at->second << " and " << entry[numberText];
        }
    }
    EXPECT_EQ(seen.size(), 3000u);
}

// A learner meets each example sentence once in the whole vocabulary.
TEST(WordTables, EnglishExamplesAreNotRepeated) {
    std::map<std::string_view, std::string_view> seen;
    for (int list = 1; list <= 10; ++list) {
        for (const WordEntry& entry : authoredWordTable(list)) {
            std::string_view rest = entry[examples];
            while (!rest.empty()) {
                std::string_view line = rest.substr(0, rest.find('\n'));
                // The last line has no newline after it, so line.size() + 1 would pass the end;
                // min() keeps remove_prefix within its precondition and leaves `rest` empty, which
                // ends the loop.
                rest.remove_prefix(std::min(rest.size(), line.size() + 1));
                // Only lines with the English mark are compared; translations may repeat.
                if (!line.starts_with("\u25CF")) continue;
                auto [at, fresh] = seen.emplace(line, entry[numberText]);
                EXPECT_TRUE(fresh) << line << " is in word " << at->second << " and " << entry[numberText];
            }
        }
    }
    // One sentence for each word would make 3000; words with further pairs push the count above
    // that.
    EXPECT_GT(seen.size(), 3000u);
}

// The crossword builder draws words by length from this stock.
TEST(Headwords, HoldTheVocabularyByLengthWithItsCapitals) {
    const auto& headwords = tableHeadwords();
    ASSERT_EQ(headwords.size(), 3000u);
    // The counts add up to 3000, so adding or replacing a headword means adjusting them here.
    const std::map<std::size_t, int> expected{{1, 2},   {2, 31},  {3, 172}, {4, 502}, {5, 485},
                                              {6, 491}, {7, 447}, {8, 309}, {9, 226}, {10, 165},
                                              {11, 94}, {12, 39}, {13, 25}, {14, 12}};
    std::map<std::size_t, int> byLength;
    int withCapitals = 0;
    for (const auto& word : headwords) {
        ++byLength[word.size()];
        if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) ++withCapitals;
    }
    EXPECT_EQ(byLength, expected);
    // The sum of the withCapitals lists in list_edges_test.cpp: 5+5+3+3+8+3+4+1+3+6.
    EXPECT_EQ(withCapitals, 41);
}

TEST(WordTables, OnlyListsOneToTenExist) {
    EXPECT_THROW(authoredWordTable(0), std::out_of_range);
    EXPECT_THROW(authoredWordTable(11), std::out_of_range);
    EXPECT_THROW(authoredWordTable(-1), std::out_of_range);
}

}  // namespace
