/*
 * Builds crosswords from the authored word tables at 18 levels with seeded random numbers and
 * checks the finished puzzle's structure, not particular words. One fixture serves a whole level:
 * buildPuzzle steps the host until the puzzle is shown, three checks read the lists and cells
 * through the probe, then the next-puzzle button starts the following build. Because the
 * controller is reused, words, letters or cells left over from an earlier, larger puzzle also
 * break the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "play/letter_case.h"
#include "tests/play/play_fixture.h"
#include "vocabulary/word_tables.h"

namespace {

constexpr int kBuildsPerLevel = 40;
// Bounds the wait, so a build that never finishes fails the test instead of hanging it.
constexpr int kFrameLimit = 5000;

std::string_view headwordOf(int wordNumber)
{
    // Word numbers count from 0 through all tables, tables count from 1 and 300 rows are taken per
    // table: number 299 is row 299 of table 1, number 300 is row 0 of table 2.
    return authoredWordTable(wordNumber / 300 + 1)[static_cast<std::size_t>(wordNumber % 300)][headword];
}

// Steps until the puzzle is shown; false if it never is.
bool buildPuzzle(SeededPlayFixture& f)
{
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        f.host.step();
        // Checked after the step, so a call made while the mode is still 5 runs one frame first.
        if (f.probe().GameMode() == 5) {
            return true;
        }
    }
    return false;
}

void expectWordsFromTheVocabulary(GameController1Probe p)
{
    const int n = p.tangoAllSuu();
    std::set<int> numbers;
    for (int i = 0; i < 12; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Slots past the word count must be cleared, or a word of the previous puzzle would remain
        // in them.
        if (i >= n) {
            EXPECT_EQ(p.pickupMojis()[at], "");
            EXPECT_EQ(p.pickupNums()[at], 0);
            continue;
        }
        EXPECT_EQ(p.pickupMojis()[at], headwordOf(p.pickupNums()[at]));
        numbers.insert(p.pickupNums()[at]);
        const std::size_t length = p.pickupMojis()[at].size();
        EXPECT_LE(length, static_cast<std::size_t>(p.MaxMojiSuu()));
        // The last two words may have two letters, earlier ones need four: with n = 3, word 0
        // needs four and words 1 and 2 need two.
        EXPECT_GE(length, i < n - 2 ? 4u : 2u) << "word " << i;
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(n)) << "a word number twice";
}

// Each word lies in one row or one column of the grid, letter by letter; word 0 from the start cell.
void expectWordsInTheGrid(SeededPlayFixture& f)
{
    GameController1Probe p = f.probe();
    const int w = p.wakuSuu();
    std::size_t letters = 0;
    for (int i = 0; i < p.tangoAllSuu(); ++i) {
        const std::string& word = p.pickupMojis()[static_cast<std::size_t>(i)];
        const std::vector<int> cells = p.cellsOfWord(i);
        // Fatal, because the loop below indexes the word by its cells' positions.
        ASSERT_EQ(cells.size(), word.size()) << "word " << i;
        letters += cells.size();
        // Cells are numbered row by row, so a difference of 1 runs right and a difference of w
        // runs down.
        const int step = cells[1] - cells[0];
        EXPECT_TRUE(step == 1 || step == w) << "word " << i;
        if (i == 0) {
            EXPECT_EQ(step, 1);
            EXPECT_EQ(cells[0], p.wakuFirstNum());
        }
        for (std::size_t j = 0; j < cells.size(); ++j) {
            EXPECT_EQ(cells[j], cells[0] + static_cast<int>(j) * step);
            EXPECT_LT(cells[j], w * w);
            // Compared without case, since a crossing keeps the first word's letter, which may be
            // a capital where the later word has a small one.
            EXPECT_EQ(lowerCased(f.cellLetter(cells[j])), std::string(1, lowerCased(word[j])));
        }
        // Numbers run on across row ends: with w = 5, cells 3, 4, 5 also have step 1, but 3 / 5 is
        // 0 and 5 / 5 is 1.
        if (step == 1) {
            EXPECT_EQ(cells.front() / w, cells.back() / w) << "word " << i << " runs past its row";
        }
    }
    // Both lists hold one entry per letter of each word, so a crossing cell is counted twice.
    EXPECT_EQ(p.InWakuNumList().size(), letters);
    EXPECT_EQ(p.tangoNumberList().size(), letters);
}

// Words meet only at crossings: a crossing joins two words, each word after the first crosses
// exactly one earlier word, and two neighbouring letters always belong to one word.
void expectWordsTouchOnlyAtCrossings(SeededPlayFixture& f)
{
    GameController1Probe p = f.probe();
    const int w = p.wakuSuu();
    std::map<int, std::vector<int>> wordsAt;
    for (std::size_t k = 0; k < p.InWakuNumList().size(); ++k) {
        // The lists are parallel: entry k of one is the cell, entry k of the other its word. The
        // order is kept, so front() is the word listed first.
        wordsAt[p.InWakuNumList()[k]].push_back(p.tangoNumberList()[k]);
    }
    int crossings = 0;
    for (const auto& [cell, words] : wordsAt) {
        EXPECT_LE(words.size(), 2u) << "cell " << cell;
        crossings += words.size() == 2 ? 1 : 0;
        const std::string first = p.pickupMojis()[static_cast<std::size_t>(words.front())];
        const std::vector<int> cells = p.cellsOfWord(words.front());
        const auto j = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), cell) - cells.begin());
        EXPECT_EQ(f.cellLetter(cell), std::string(1, first[j])) << "cell " << cell << " keeps its first word's letter";
    }
    EXPECT_EQ(crossings, p.tangoAllSuu() - 1);
    // True if a and b are consecutive letters of one word. Looking through a's words is enough, as
    // a shared word is among them. Pass placed cells only: operator[] would add an entry for an
    // empty one while the loop below walks the map.
    const auto shareAWord = [&](int a, int b) {
        for (int word : wordsAt[a]) {
            const std::vector<int> cells = p.cellsOfWord(word);
            for (std::size_t j = 0; j + 1 < cells.size(); ++j) {
                if ((cells[j] == a && cells[j + 1] == b) || (cells[j] == b && cells[j + 1] == a)) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const auto& entry : wordsAt) {
        const int cell = entry.first;
        // Looking right and down covers each pair once, from its left or upper cell. The last
        // column has no right neighbour, although cell + 1 exists in the next row.
        if (cell % w != w - 1 && wordsAt.count(cell + 1)) {
            EXPECT_TRUE(shareAWord(cell, cell + 1)) << "cells " << cell << " and " << cell + 1 << " touch";
        }
        if (wordsAt.count(cell + w)) {
            EXPECT_TRUE(shareAWord(cell, cell + w)) << "cells " << cell << " and " << cell + w << " touch";
        }
    }
    for (int cell = 0; cell < w * w; ++cell) {
        const bool placed = wordsAt.count(cell) > 0;
        EXPECT_EQ(f.cell(cell).activeSelf(), placed) << "cell " << cell;
        if (!placed) {
            EXPECT_EQ(f.cellLetter(cell), "");
        }
    }
}

class BuilderInvariants : public testing::TestWithParam<int> {};

TEST_P(BuilderInvariants, HoldForEverySeededBuild)
{
    const int level = GetParam();
    // The seed depends on the level alone, so a failing build can be repeated by running its level
    // again.
    SeededPlayFixture f({nullptr, level, false}, static_cast<std::uint32_t>(1000 + level));
    for (int build = 0; build < kBuildsPerLevel; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        ASSERT_TRUE(buildPuzzle(f));
        expectWordsFromTheVocabulary(f.probe());
        expectWordsInTheGrid(f);
        expectWordsTouchOnlyAtCrossings(f);
        f.controller->NextMondaiButtonOnClick();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BuilderInvariants, testing::Range(0, 18),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

}  // namespace
