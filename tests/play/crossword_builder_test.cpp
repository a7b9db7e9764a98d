/*
 * Drives the crossword builder with scripted random numbers, so that each build's words, crossings
 * and failures are known in advance. ScriptedBuild runs whole attempts over a tiny vocabulary: a
 * test lists the expected draws in the order the builder makes them, steps the host once and
 * compares the lists, cells and log. BareController instead sets up a grid by hand and calls
 * single parts of the builder, such as the direction tests, free runs and the crossing draw. In
 * expectInt the upper bound is exclusive, so it also states how many candidates the builder must
 * have found.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/play/play_fixture.h"
#include "tests/play/scripts.h"

using engine::ScriptedRandom;

namespace {

// A controller on an object of its own whose steps never run, for the build's tests on a
// hand-made grid.
struct BareController {
    BareController()
    {
        host.load("T", [this](engine::Scene& s) {
            controller = &s.createObject("C").addComponent<GameController1>();
            // Disabled during the load, before the first step, so that no build replaces the
            // hand-made grid.
            controller->setEnabled(false);
        });
        host.step();
    }
    engine::TestHost host;
    GameController1* controller = nullptr;
    // A new probe wraps the same controller each time, so a grid set through one call is there for
    // the next.
    GameController1Probe probe() const { return GameController1Probe(*controller); }
};

// A scripted build at `level` over `words` with the cells' fly-ins off.
struct ScriptedBuild {
    ScriptedBuild(const std::vector<std::string>& words, int level) : vocabulary(words), f({&vocabulary, level, false}) {}

    // Declared before f, which is given its address: members are constructed in this order and
    // destroyed in reverse, so the vocabulary exists for the fixture's whole life.
    TinyVocabulary vocabulary;
    PlayFixture f;
    ScriptedRandom& random() { return f.host.services.random; }
    GameController1Probe probe() const { return f.probe(); }
};

TEST(CrosswordBuilder, CapitalStaysOnItsCellAndTheCrossingKeepsTheFirstWord)
{
    ScriptedBuild b({"Jump", "ajar", "jet", "tap"}, 0);
    expectFirstWord(b.random(), 4, 0, {4, 6, 4}, 2, 0);  // start cell 0, "Jump" of Jump and ajar
    b.random().expectInt(0, 4, 0);                       // crossing at cell 0, "J"
    // One of eight values, 0, makes the builder consult the word book; the scripts use 1 to keep
    // it out.
    b.random().expectInt(0, 8, 1);                       // no word-book preference
    b.random().expectInt(0, 1, 0);                       // jet (ajar would need a cell above row 0)
    // Cells 0, 1, 2, 3, 5 and 10 are placed, and the first crossing bars 0, 1 and 5. That leaves
    // 2, 3 and 10, so draw 2 is cell 10.
    b.random().expectInt(0, 3, 2);                       // crossing at cell 10, "t"
    b.random().expectInt(0, 8, 1);
    b.random().expectInt(0, 1, 0);                       // tap, horizontally
    // Draws for the keys follow only when the last word is placed; the scripts of failing attempts
    // have none.
    expectKeys(b.random(), 4);
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().GameMode(), 5);
    // Cells 0 and 10 appear twice, once for each word that crosses there.
    EXPECT_EQ(b.probe().InWakuNumList(), (std::vector<int>{0, 1, 2, 3, 0, 5, 10, 10, 11, 12}));
    EXPECT_EQ(b.probe().tangoNumberList(), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
    // A crossing bars itself and its placed neighbours: cell 0 brings 5 and 1, cell 10 adds itself
    // and 11, and 5 is in the list already.
    EXPECT_EQ(b.probe().DameWakuNumList(), (std::vector<int>{0, 5, 1, 10, 11}));
    // Positions in the vocabulary, in order of placement; 1, ajar, was never used.
    EXPECT_EQ(b.probe().pickupZumiNumList(), (std::vector<int>{0, 2, 3}));
    const std::vector<std::pair<int, std::string>> letters{{0, "J"}, {1, "u"}, {5, "e"}, {10, "t"}, {11, "a"}, {12, "p"}};
    for (const auto& [cell, letter] : letters) {
        EXPECT_EQ(b.f.cellLetter(cell), letter) << "cell " << cell;
    }
    EXPECT_FALSE(b.f.cell(4).activeSelf());
    EXPECT_EQ(b.f.cellLetter(4), "");
    EXPECT_TRUE(b.f.host.logLines().empty());

    // Crossing cells answer for the word that occupied them first.
    b.probe().SeikaiNumberList() = {1};
    // Word 1, jet, is now the one solved word. Cell 10 belongs to jet before tap and opens it;
    // cell 0 belongs to the unsolved Jump and brings up the notice, although the solved jet runs
    // through it too.
    b.f.host.click(b.f.cell(10));
    EXPECT_EQ(b.f.controller->TextTop->text, "jet");
    b.f.host.click(b.f.cell(0));
    EXPECT_TRUE(b.f.controller->TextKaitougoObj->activeSelf());
}

TEST(CrosswordBuilder, HyphenTakesACellAndCrossesOnlyHyphenatedWords)
{
    ScriptedBuild b({"x-ray", "t-bar", "tray"}, 2);
    expectFirstWord(b.random(), 4, 2, {4, 7, 5}, 2, 0);  // start cell 6, "x-ray"
    b.random().expectInt(0, 5, 1);                       // crossing at cell 7, "-"
    b.random().expectInt(0, 8, 1);
    b.random().expectInt(0, 1, 0);                       // t-bar, the only word with a hyphen
    // The grid is 6 wide. The crossing at 7 bars 7 and its neighbours 1, 6, 8 and 13, which leaves
    // 9, 10, 19 and 25, so draw 0 is cell 9.
    b.random().expectInt(0, 4, 0);                       // crossing at cell 9, "a"
    b.random().expectInt(0, 8, 1);                       // tray holds "a" two cells too low
    // No word fits, so no pick is scripted after the word-book draw and the attempt ends in this
    // step.
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().pickupMojis()[1], "t-bar");
    // The hyphen is letter 1 of t-bar, so the word starts one row above the crossing: 7 - 6 = 1.
    EXPECT_EQ(b.probe().cellsOfWord(1), (std::vector<int>{1, 7, 13, 19, 25}));
    EXPECT_EQ(b.f.cellLetter(7), "-");
    EXPECT_EQ(b.f.host.logLines(), (std::vector<std::string>{"■■■■■2_111■■■■■"}));
    EXPECT_EQ(b.probe().GameMode(), 1);
    EXPECT_TRUE(b.f.controller->ImageCrossCoverObj->activeSelf());
}

TEST(CrosswordBuilder, NothingOfAFailedAttemptSurvivesTheNextOne)
{
    ScriptedBuild b({"x-ray", "t-bar", "tray"}, 2);
    // The same failing script as in the test above, run to leave letters, lists and listeners
    // behind for the second attempt to clear.
    expectFirstWord(b.random(), 4, 2, {4, 7, 5}, 2, 0);
    b.random().expectInt(0, 5, 1);
    b.random().expectInt(0, 8, 1);
    b.random().expectInt(0, 1, 0);
    b.random().expectInt(0, 4, 0);
    b.random().expectInt(0, 8, 1);
    b.f.host.step();
    ASSERT_EQ(b.probe().GameMode(), 1);

    expectFirstWord(b.random(), 4, 0, {4, 7, 4}, 1, 0);  // start cell 0, "tray"
    b.random().expectInt(0, 4, 0);                       // crossing at cell 0, "t"
    b.random().expectInt(0, 8, 1);
    b.random().expectInt(0, 1, 0);                       // t-bar downwards
    // Of cells 0, 1, 2, 3, 6, 12, 18 and 24 the crossing at 0 bars 0, 1 and 6; five are left and
    // the first is cell 2.
    b.random().expectInt(0, 5, 0);                       // crossing at cell 2, "a"
    b.random().expectInt(0, 8, 1);                       // x-ray: its "a" lies three cells in
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().InWakuNumList(), (std::vector<int>{0, 1, 2, 3, 0, 6, 12, 18, 24}));
    EXPECT_EQ(b.probe().pickupZumiNumList(), (std::vector<int>{2, 1}));
    EXPECT_EQ(b.probe().pickupMojis()[2], "");
    // Cells that the first attempt filled and the second does not. Cells 1 and 6 are left out
    // because both attempts use them.
    for (int cell : {7, 8, 9, 10, 13, 19, 25}) {
        EXPECT_FALSE(b.f.cell(cell).activeSelf()) << "cell " << cell;
        EXPECT_EQ(b.f.cellLetter(cell), "") << "cell " << cell;
    }
    // Cell 6 held word 0 of the first attempt and now holds word 1: one listener, for word 1.
    EXPECT_EQ(b.f.cellLetter(6), "-");
    // The failed attempt left mode 1, in which the screen is not idle; a cell's tap is taken in
    // mode 100.
    b.probe().GameMode() = 100;
    b.f.host.click(b.f.cell(6));
    // Each handled tap on an unsolved word queues its own call to hide the notice, so a listener
    // left from the first attempt would show as a second entry.
    EXPECT_EQ(b.f.host.pendingCallNames(), (std::vector<std::string>{"TextKaitougoOFF"}));
    b.probe().SeikaiNumberList() = {1};
    b.f.host.click(b.f.cell(6));
    EXPECT_EQ(b.f.controller->TextTop->text, "t-bar");
}

struct DoubleLetterCase {
    std::string name;
    std::vector<std::string> words;
    bool fits;
    // GoogleTest finds this function through the argument's type and prints the case's name in
    // failure messages instead of the raw bytes.
    friend void PrintTo(const DoubleLetterCase& c, std::ostream* os) { *os << c.name; }
};

class CrossingLetterTwice : public testing::TestWithParam<DoubleLetterCase> {};

// The crossing cell 14 ends its row, so a horizontal word through it must end with its letter.
TEST_P(CrossingLetterTwice, OnlyTheFirstOccurrenceIsTried)
{
    // The grid is 5 wide: abcp lies on cells 1 to 4 and pup runs down over 4, 9 and 14. At 14 the
    // first p of pop would put the rest of the word beyond the row's end. Its last p would fit on
    // 12 to 14 but is not tried. In up the first p is the last letter, so the word lies on 13 and
    // 14.
    const DoubleLetterCase& c = GetParam();
    ScriptedBuild b(c.words, 0);
    expectFirstWord(b.random(), 4, 1, {4, 5, 4}, 1, 0);  // start cell 1, "abcp"
    b.random().expectInt(0, 4, 3);                       // crossing at cell 4, "p"
    b.random().expectInt(0, 8, 1);
    // Both pup and pop start with p and can run down from row 0; up would need a cell above it.
    b.random().expectInt(0, 2, 0);                       // pup downwards
    // Cells 3, 4 and 9 are barred by the first crossing, leaving 1, 2 and 14.
    b.random().expectInt(0, 3, 2);                       // crossing at cell 14, "p"
    b.random().expectInt(0, 8, 1);
    if (c.fits) {
        b.random().expectInt(0, 1, 0);
        expectKeys(b.random(), 4);
    }
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().pickupMojis()[2], c.fits ? "up" : "");
    if (c.fits) {
        EXPECT_EQ(b.probe().cellsOfWord(2), (std::vector<int>{13, 14}));
        EXPECT_TRUE(b.f.host.logLines().empty());
    } else {
        EXPECT_EQ(b.f.host.logLines(), (std::vector<std::string>{"■■■■■2_333■■■■■"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CrossingLetterTwice,
    testing::Values(DoubleLetterCase{"pop is refused although its last p would fit; up fits", {"abcp", "pup", "pop", "up"}, true},
                    DoubleLetterCase{"pop alone does not fit", {"abcp", "pup", "pop"}, false}),
    [](const auto& info) { return info.param.fits ? std::string("UpFits") : std::string("PopAlone"); });

struct ShortWordCase {
    std::string name;
    int level;
    std::string secondWord;
    std::vector<std::string> log;
    friend void PrintTo(const ShortWordCase& c, std::ostream* os) { *os << c.name; }
};

class ShortWords : public testing::TestWithParam<ShortWordCase> {};

TEST_P(ShortWords, OnlyTheLastTwoWordsMayHaveTwoOrThreeLettersAndNoneOne)
{
    const ShortWordCase& c = GetParam();
    ScriptedBuild b({"abcd", "ab", "a"}, c.level);
    expectFirstWord(b.random(), 4, 0, {4, 6, 4}, 1, 0);
    b.random().expectInt(0, 4, 0);                       // crossing at cell 0, "a"
    b.random().expectInt(0, 8, 1);
    // With no word to choose from the builder makes no pick, so an empty secondWord leaves out
    // these draws.
    if (!c.secondWord.empty()) {
        // One candidate, although the word "a" holds the letter too: a single letter is never long
        // enough.
        b.random().expectInt(0, 1, 0);                   // ab downwards
        // Placed cells 0, 1, 2, 3 and 5 less the barred 0, 1 and 5 leave 2 and 3.
        b.random().expectInt(0, 2, 0);                   // crossing at cell 2, "c": only abcd has it
        b.random().expectInt(0, 8, 1);
    }
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().pickupMojis()[1], c.secondWord);
    EXPECT_EQ(b.f.host.logLines(), c.log);
    // Both cases end in a failed attempt; what differs is how many words were placed before it,
    // which the slot and the log show.
    EXPECT_EQ(b.probe().GameMode(), 1);
}

// The limit depends on the puzzle's word count. With three words, word 1 is among the last two and
// ab is allowed; with four, words 2 and 3 are, so word 1 finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, ShortWords,
    testing::Values(ShortWordCase{"level 1: word 1 of 3 may be short", 0, "ab", {"■■■■■2_222■■■■■"}},
                    ShortWordCase{"level 2: word 1 of 4 must have four letters", 1, "", {"■■■■■1_222■■■■■"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level + 1); });

struct WordBookCase {
    std::string name;
    std::string book;
    // Size of the list the chosen word is drawn from and the draw; 0 when nothing fits.
    int fitting;
    int pick;
    std::string secondWord;
    std::string log;
    friend void PrintTo(const WordBookCase& c, std::ostream* os) { *os << c.name; }
};

class WordBookPreference : public testing::TestWithParam<WordBookCase> {};

// Crossing "a" at cell 0 downwards: ab and ax fit, ba would need a cell above the grid.
TEST_P(WordBookPreference, ReplacesTheListWhenItKeepsAWord)
{
    const WordBookCase& c = GetParam();
    ScriptedBuild b({"abcd", "ab", "ax", "ba"}, 0);
    // The book is a text of word numbers joined by "/", here positions in the vocabulary: 0 abcd,
    // 1 ab, 2 ax, 3 ba. It must be set before the step that builds.
    b.f.host.services.preferences.setString("lexiGrid_MyTouroku", c.book);
    expectFirstWord(b.random(), 4, 0, {4, 6, 4}, 1, 0);
    b.random().expectInt(0, 4, 0);
    b.random().expectInt(0, 8, 0);                       // the word book is consulted
    // Zero stands for a book that replaced the list with words of which none fits: there is no
    // return to the full list and no further draw.
    if (c.fitting > 0) {
        b.random().expectInt(0, c.fitting, c.pick);
        b.random().expectInt(0, 2, 0);                   // crossing at cell 2, "c": only abcd has it
        b.random().expectInt(0, 8, 1);
    }
    b.f.host.step();

    EXPECT_EQ(b.random().pending(), 0u);
    EXPECT_EQ(b.probe().pickupMojis()[1], c.secondWord);
    EXPECT_EQ(b.f.host.logLines(), (std::vector<std::string>{c.log}));
}

// Book "3" keeps ba, which holds the letter but does not fit, so the attempt fails. Book "0" keeps
// nothing, as abcd is already placed, and the full list of ab and ax stays, where pick 1 is ax. In
// the mixed book 0 is used and x, 99 and -1 name no word, so ax is left, counted once.
INSTANTIATE_TEST_SUITE_P(
    Books, WordBookPreference,
    testing::Values(
        WordBookCase{"a registered word that fits is taken", "2", 1, 0, "ax", "■■■■■2_222■■■■■"},
        WordBookCase{"a registered word that does not fit fails the attempt", "3", 0, 0, "", "■■■■■1_111■■■■■"},
        WordBookCase{"parts that are no word numbers are skipped", "0/x/99/-1/ 2/2", 1, 0, "ax", "■■■■■2_222■■■■■"},
        WordBookCase{"a book of used words leaves the full list", "0", 2, 1, "ax", "■■■■■2_222■■■■■"},
        WordBookCase{"an empty book leaves the full list", "", 2, 0, "ab", "■■■■■2_222■■■■■"}),
    [](const auto& info) { return "Book" + std::to_string(info.index); });

struct OpenCase {
    std::string name;
    std::vector<int> placed;
    int crossing;
    bool vertical;
    bool horizontal;
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class DirectionTests : public testing::TestWithParam<OpenCase> {};

TEST_P(DirectionTests, LookOnlyAtNeighboursWithinTheRow)
{
    const OpenCase& c = GetParam();
    BareController f;
    f.probe().setGrid(5, c.placed);
    f.probe().setCrossing(c.crossing);
    EXPECT_EQ(f.probe().verticalOpen(), c.vertical);
    EXPECT_EQ(f.probe().horizontalOpen(), c.horizontal);
}

// Neighbouring numbers need not be neighbouring cells: in a grid 5 wide, 4 ends row 0 and 5 starts
// row 1, so neither closes the other's row. Cells 2 and 7 differ by the width and do touch, one
// above the other.
INSTANTIATE_TEST_SUITE_P(
    Grids, DirectionTests,
    testing::Values(OpenCase{"column 0 ignores the end of the row above", {4, 5}, 5, true, true},
                    OpenCase{"last column ignores the start of the row below", {4, 5}, 4, true, true},
                    OpenCase{"a letter below closes vertical", {2, 7}, 2, false, true},
                    OpenCase{"a letter above closes vertical", {2, 7}, 7, false, true},
                    OpenCase{"a letter at the side closes horizontal", {11, 12}, 12, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The direction is one step in rows and columns, -1, 0 or 1, and run is the number of cells a word
// may take that way, without the crossing itself.
struct RunCase {
    std::string name;
    std::vector<int> placed;
    int crossing;
    int dRow;
    int dCol;
    int run;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class FreeRuns : public testing::TestWithParam<RunCase> {};

TEST_P(FreeRuns, EndOneCellBeforeALetterAheadOrBesideTheRun)
{
    const RunCase& c = GetParam();
    BareController f;
    f.probe().setGrid(5, c.placed);
    f.probe().setCrossing(c.crossing);
    EXPECT_EQ(f.probe().freeRun(c.dRow, c.dCol), c.run);
}

// From cell 12 upwards the run could take 7 and 2. A letter at 1 lies beside 2, so the run stops
// after 7; a letter at 2 lies straight ahead of 7, so not even 7 is free. A letter at 0 touches
// neither and the run is 2. To the right of 10, a letter at 16 lies below 11 and ends the run at
// once, while one at 21 is two rows down and leaves 11 to 14 free.
INSTANTIATE_TEST_SUITE_P(
    Grids, FreeRuns,
    testing::Values(RunCase{"up to the edge", {12, 0}, 12, -1, 0, 2},
                    RunCase{"a letter beside a cell ends the run before it", {12, 1}, 12, -1, 0, 1},
                    RunCase{"a letter beyond a cell ends the run before it", {12, 2}, 12, -1, 0, 0},
                    RunCase{"down to the edge", {12}, 12, 1, 0, 2},
                    RunCase{"left from column 0", {5}, 5, 0, -1, 0},
                    RunCase{"right from the last column", {9}, 9, 0, 1, 0},
                    RunCase{"a letter diagonally ahead", {10, 16}, 10, 0, 1, 0},
                    RunCase{"right with a letter two rows down", {10, 21}, 10, 0, 1, 4}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CrossingDraw, PicksAmongTheUnbarredPlacedCellsWithEqualChances)
{
    // Without the barred 0, 5 and 1 the cells 2, 3 and 10 remain in order of placement, one for
    // each possible draw.
    for (const auto& [draw, cell] : std::vector<std::pair<int, int>>{{0, 2}, {1, 3}, {2, 10}}) {
        BareController f;
        f.probe().setGrid(5, {0, 1, 2, 3, 0, 5, 10}, {0, 5, 1});
        f.host.services.random.expectInt(0, 3, draw);
        EXPECT_TRUE(f.probe().drawCrossingCell());
        EXPECT_EQ(f.probe().kousaWakuNum(), cell);
    }
}

TEST(CrossingDraw, FailsWithoutDrawingWhenEveryPlacedCellIsBarred)
{
    BareController f;
    // Cell 0 is listed twice as a crossing; barring it once must remove both entries, or a cell
    // would be left to draw.
    f.probe().setGrid(5, {0, 1, 2, 0, 5}, {0, 1, 2, 5});
    EXPECT_FALSE(f.probe().drawCrossingCell());
    EXPECT_EQ(f.host.services.random.pending(), 0u);
}

}  // namespace
