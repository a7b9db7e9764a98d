/*
 * Compares a set of fully written entries with the vocabulary in two ways: with the tables the
 * game reads, and with what the word parser makes of the same entries written out as records.
 * Together they show that no column is altered on either path.
 */
#include <gtest/gtest.h>

#include <string>

#include "full_entries.h"
#include "tools/wordgen/word_record.h"
#include "tools/wordgen/words_parser.h"
#include "vocabulary/word_tables.h"
#include "words_fixture.h"

namespace {

// The number is stored as text; stoi throws when the column does not begin with a number.
int wordOf(const WordEntry& entry) { return std::stoi(std::string(entry[numberText])); }

// The parameter is the number of a word list, counted from 1.
class FullEntries : public testing::TestWithParam<int> {};

TEST_P(FullEntries, AreReproducedExactly) {
    auto table = authoredWordTable(GetParam());
    int checked = 0;
    for (const WordEntry& expected : kFullEntries) {
        // List n holds the words from (n - 1) * 300 on. For list 2, word 450 gives index 150; word
        // 299 gives -1 and word 600 gives 300, which belong to other lists and are skipped.
        int index = wordOf(expected) - (GetParam() - 1) * 300;
        if (index < 0 || index >= 300) continue;
        // Stops the test before a table that is too short is indexed past its end.
        ASSERT_LT(static_cast<std::size_t>(index), table.size());
        for (std::size_t column = 0; column < expected.size(); ++column) {
            EXPECT_EQ(table[index][column], expected[column]) << "word " << wordOf(expected) << " column " << column;
        }
        ++checked;
    }
    // Without this, a list for which no full entry exists would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

// The end of Range is not included, so this runs lists 1 to 10.
INSTANTIATE_TEST_SUITE_P(Lists, FullEntries, testing::Range(1, 11));

// The escapes of the data format carry every character of these entries.
TEST(FullEntriesAsRecords, ParseBackToTheSameColumns) {
    for (const WordEntry& entry : kFullEntries) {
        auto parsed = wordgen::parseWords(recordText(entry));
        ASSERT_TRUE(parsed.violations.empty()) << describe(parsed.violations);
        // Exactly one record has to come back before the first is read: an entry whose text broke
        // the format could otherwise yield none, or several.
        ASSERT_EQ(parsed.records.size(), 1u);
        const auto& record = parsed.records[0];
        EXPECT_EQ(record.numberText, entry[numberText]);
        EXPECT_EQ(record.headword, entry[headword]);
        EXPECT_EQ(record.gloss.text, entry[gloss]);
        EXPECT_EQ(wordgen::joinedColumn(record.meanings), entry[meanings]);
        EXPECT_EQ(wordgen::joinedColumn(record.forms), entry[forms]);
        EXPECT_EQ(wordgen::joinedColumn(record.examples), entry[examples]);
    }
}

}  // namespace
