/*
 * Checks the play controller's states and what each lets the player do, from loading to the next
 * puzzle. The first tests set preferences, step once to load the scene, and read the title,
 * background, panel sizes and level settings. The later ones drive a seeded puzzle into a given
 * state, call the button handlers there, and check that selection, entry and scene change only
 * when that state permits. States are compared by number through the probe, with 5 for entry and
 * 100 for idle.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "tests/play/play_driver.h"
#include "tests/play/play_fixture.h"

namespace {

// Level 1 must build at its first attempt with this seed, which the first Show test asserts; a
// different seed has to keep that true.
constexpr std::uint32_t kSeed = 7;

// The stored level counts from 0 and the title from 1, so level 1 here is shown as "Lv.2".
struct TitleCase {
    std::string name;
    std::string clearCounts;
    int storedLevel;
    std::string title;
    bool caution;
    // Lets GoogleTest print the readable case name when a case fails.
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

class Title : public testing::TestWithParam<TitleCase> {};

// The title reads the count of the level being played, while the caution looks at level 1's count
// whichever level is played.
TEST_P(Title, ShowsTheLevelItsClearCountAndTheCautionWhileLevelOneHasFewerThanTen)
{
    const TitleCase& c = GetParam();
    SeededPlayFixture f({nullptr, c.storedLevel}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", c.clearCounts);
    f.host.step();
    EXPECT_EQ(f.controller->TextDai->text, c.title);
    EXPECT_EQ(f.controller->TextTyuuiObj->activeSelf(), c.caution);
}

// With "9/55/..." level 2 shows 55, and the 9 keeps the caution on. A missing, unreadable or
// negative entry counts as 0: "11/4" has no fifth entry, so level 5 shows 0 while 11 still turns
// the caution off. Stored levels outside the table are held at its ends, 40 at level 18 and -2 at
// level 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, Title,
    testing::Values(TitleCase{"level 2 of 55 clears with 9 of level 1", "9/55/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0", 1,
                              "Lv.2 [55]", true},
                    TitleCase{"level 2 of 3 clears with 10 of level 1", "10/3/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0", 1,
                              "Lv.2 [3]", false},
                    TitleCase{"level 18 reads its own entry", "12/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/50", 17,
                              "Lv.18 [50]", false},
                    TitleCase{"no counts stored", "", 4, "Lv.5 [0]", true},
                    TitleCase{"too few counts", "11/4", 4, "Lv.5 [0]", false},
                    TitleCase{"counts that are no numbers", "x/7/-1", 2, "Lv.3 [0]", true},
                    TitleCase{"a level above the table plays the last", "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/2", 40,
                              "Lv.18 [2]", true},
                    TitleCase{"a level below the table plays the first", "3", -2, "Lv.1 [3]", true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Tries both sides of the limit, 9 and 10, at each of the eighteen levels. The count is read as
// the scene loads, so each pair needs a fixture of its own.
TEST(Title, CautionFollowsLevelOneAtEveryLevel)
{
    for (int level = 0; level < 18; ++level) {
        for (const auto& [firstCount, caution] : std::vector<std::pair<std::string, bool>>{{"9", true}, {"10", false}}) {
            SeededPlayFixture f({nullptr, level, false}, kSeed);
            f.host.services.preferences.setString("lexiGrid_LvClearNum", firstCount + "/3/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
            f.host.step();
            EXPECT_EQ(f.controller->TextTyuuiObj->activeSelf(), caution) << "level " << level + 1;
        }
    }
}

struct BackgroundCase {
    int completed;
    int photos;
    std::string sprite;
};

// Photo numbers start at 0, so n completed destinations show photo n - 1. A count of 73 is held at
// the fiftieth, world_49. With 20 completed and ten photos the wanted one does not exist, and the
// background keeps bg_main instead of falling back to the last photo.
TEST(Background, ShowsTheLatestCompletedDestinationWhenItsPhotoExists)
{
    const std::vector<BackgroundCase> cases{
        {0, 50, "bg_main"}, {1, 50, "world_00"}, {50, 50, "world_49"}, {73, 50, "world_49"}, {20, 10, "bg_main"}};
    for (const BackgroundCase& c : cases) {
        SeededPlayFixture f({nullptr, 0, false, c.photos}, kSeed);
        f.host.services.preferences.setInt("lexiGrid_GenWorldNum", c.completed);
        f.host.step();
        EXPECT_EQ(f.controller->ImageBackObj->getComponent<engine::Image>().sprite, c.sprite)
            << c.completed << " completed of " << c.photos << " photos";
    }
}

// The play area is 600 wide. The 5 x 5 panel takes 0.7 of it, 420, and the 6 x 6 panel 0.83, 498.
// The 7 x 7 and 12 x 12 panels, the ends of the remaining range, take the full width.
TEST(GridPanels, AreSizedFromThePlayArea)
{
    SeededPlayFixture f({}, kSeed);
    f.host.step();
    EXPECT_EQ(f.probe().PanelWsize(), 600.0f);
    EXPECT_EQ(f.controller->PanelCross0_Obj->transform().size, (engine::Vector2{420.0f, 420.0f}));
    EXPECT_EQ(f.controller->PanelCross1_Obj->transform().size, (engine::Vector2{498.0f, 498.0f}));
    for (const auto* panel : {&f.controller->PanelCross2_Obj, &f.controller->PanelCross7_Obj}) {
        EXPECT_EQ((*panel)->transform().size, (engine::Vector2{600.0f, 600.0f}));
    }
}

// Stored level 9 is level 10, which plays on a 9 x 9 grid. Grids start at five cells a side, so
// that is number 4, and the panels on either side of the range must stay off.
TEST(Setup, ChoosesTheLevelsGridAndTuning)
{
    SeededPlayFixture f({nullptr, 9}, kSeed);
    f.host.step();
    const GameController1Probe p = f.probe();
    EXPECT_EQ(p.wakuSuu(), 9);
    EXPECT_EQ(p.MaxMojiSuu(), 8);
    EXPECT_EQ(p.tangoAllSuu(), 8);
    EXPECT_EQ(p.mojiSize(), 32);
    EXPECT_EQ(p.saikouTensuu(), 140);
    EXPECT_EQ(p.NowWakus(), &f.controller->wakus4);
    EXPECT_TRUE(f.controller->PanelCross4_Obj->activeSelf());
    EXPECT_FALSE(f.controller->PanelCross0_Obj->activeSelf());
    EXPECT_FALSE(f.controller->PanelCross5_Obj->activeSelf());
    // The level's letter size has to reach the cells' texts and not just the controller's own
    // field.
    EXPECT_EQ(f.cell(0).child(0).getComponent<engine::Text>().resizeTextMaxSize, 32);
}

// One step loads the scene, builds the puzzle and shows it, so the cover is already off and word 0
// selected when the step returns.
TEST(Show, AFirstAttemptThatSucceedsIsShownInItsOwnFrameAndSoundsLater)
{
    SeededPlayFixture f({}, kSeed);
    f.host.step();
    ASSERT_EQ(f.probe().GameMode(), 5);
    EXPECT_FALSE(f.controller->ImageCrossCoverObj->activeSelf());
    EXPECT_EQ(f.probe().NowTangoNumber(), 0);
    EXPECT_EQ(f.probe().NowTangoWakuNumBerList(), f.probe().cellsOfWord(0));
    EXPECT_EQ(f.controller->TextPoin->text, "0p");
    for (int cell : f.probe().InWakuNumList()) {
        EXPECT_FALSE(f.cell(cell).child(0).activeSelf()) << "letters are hidden";
    }
    EXPECT_EQ(f.probe().NowWakusActiveOnLast(), *std::max_element(f.probe().InWakuNumList().begin(),
                                                                   f.probe().InWakuNumList().end()));
    // The sound is delayed: it has not played after 0.55 seconds and has played exactly once after
    // 0.65.
    f.host.step(0.55f);
    EXPECT_TRUE(f.sounds().empty());
    f.host.step(0.1f);
    EXPECT_EQ(f.sounds(), (std::vector<std::string>{"SE:SEtererererepfb"}));
}

// Level 18 is used because its builds can take several attempts, and a new puzzle may start while
// cells are still on their way.
TEST(Show, EveryCellFliesInAndSettlesOnItsPlaceAfterFailedAttempts)
{
    SeededPlayFixture f({nullptr, 17}, kSeed);
    f.host.step();
    std::vector<engine::Vector3> places;
    // Resting places of the 12 x 12 = 144 cells, to compare with once the last fly-in is over.
    for (int i = 0; i < 144; ++i) {
        places.push_back(f.cell(i).transform().localPosition);
    }
    for (int puzzle = 0; puzzle < 6; ++puzzle) {
        ASSERT_TRUE(f.waitFor(5));
        // Asks for the next puzzle only 0.2 seconds after this one appears, so a fly-in can be cut
        // short.
        f.host.step(0.2f);
        f.controller->NextMondaiButtonOnClick();
    }
    ASSERT_TRUE(f.waitFor(5));
    for (int frame = 0; frame < 120; ++frame) {
        f.host.step();
    }
    // The match is exact: any offset left by an interrupted fly-in would add up over the six
    // puzzles and show here.
    for (int cell : f.probe().InWakuNumList()) {
        EXPECT_EQ(f.cell(cell).transform().localPosition, places[static_cast<std::size_t>(cell)]) << "cell " << cell;
    }
}

// Enters the letters without stepping, so the check of the answer is still to come; callers step
// or wait for the state they need.
void completeWrongEntry(SeededPlayFixture& f)
{
    pressKeys(f.host, *f.controller, wrongAnswerOf(*f.controller));
}

// In state 98, right after a wrong entry, a changed selection would pull the word from under the
// running animation, so these handlers must do nothing.
TEST(Handlers, WordButtonsCellsAndBackWaitForTheIdleOrEntryState)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    completeWrongEntry(f);
    f.host.step();
    ASSERT_EQ(f.probe().GameMode(), 98);
    const int selected = f.probe().NowTangoNumber();
    f.controller->NowNumberUpButtonOnClick();
    f.controller->NowNumberDnButtonOnClick();
    f.controller->BackMenuButtonOnClick();
    f.host.click(f.cell(f.probe().InWakuNumList().front()));
    EXPECT_EQ(f.probe().NowTangoNumber(), selected);
    EXPECT_FALSE(f.controller->TextKaitougoObj->activeSelf());
    // A scene change takes effect in a step, so without this one the last check could not fail.
    f.host.step();
    EXPECT_EQ(f.host.scene().name(), "Main");
}

// Two words are solved first so that the third answer runs through the award, the bonus and the
// finish in one go.
TEST(Handlers, WordButtonsAndCellTapsWaitThroughTheAnswerAndTheFinish)
{
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    ASSERT_TRUE(f.waitFor(5));
    GameController1& c = *f.controller;
    solveSelected(f.host, c);
    selectWord(c, 1);
    solveSelected(f.host, c);
    selectWord(c, 2);
    pressKeys(f.host, c, answerOf(c));
    std::vector<int> passed;
    // Tries the handlers after each frame until idle and notes each state once when it is entered,
    // which gives the path 7, 9, 777, 888.
    for (f.host.step(); f.probe().GameMode() != 100; f.host.step()) {
        if (passed.empty() || passed.back() != f.probe().GameMode()) {
            passed.push_back(f.probe().GameMode());
        }
        c.NowNumberUpButtonOnClick();
        c.NowNumberDnButtonOnClick();
        f.host.click(f.cell(f.probe().cellsOfWord(0).back()));
        ASSERT_EQ(f.probe().NowTangoNumber(), 2) << "state " << f.probe().GameMode();
        // A selectNumber of -1 means that no tapped cell is waiting, so a tap may not be kept for
        // later either.
        ASSERT_EQ(f.probe().selectNumber(), -1) << "state " << f.probe().GameMode();
    }
    EXPECT_EQ(passed, (std::vector<int>{7, 9, 777, 888}));
}

// Idle after a wrong answer still refuses letters, because the entry is full. Clearing one letter
// reopens entry with the rest kept.
TEST(Handlers, AfterAWrongAnswerKeysWaitForAClearWhichReturnsToEntry)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    completeWrongEntry(f);
    ASSERT_TRUE(f.waitFor(100));
    const std::string entry = f.probe().NowKaitouMoji();
    for (const auto& key : f.controller->ButtonMojis) {
        if (key->activeSelf()) {
            f.host.click(*key);
        }
    }
    EXPECT_EQ(f.probe().NowKaitouMoji(), entry);
    f.controller->OneClearButtonOnClick();
    EXPECT_EQ(f.probe().GameMode(), 5);
    EXPECT_EQ(f.probe().NowKaitouMoji(), entry.substr(0, entry.size() - 1));
}

// State 1 means that a new puzzle is about to be built. Acting on the old one now could change its
// state or open its answer panel over the new one.
TEST(Handlers, NothingDisturbsAPendingRebuild)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    // Two letters leave the word incomplete, so no check starts, and they give the clear buttons
    // something to remove.
    pressKeys(f.host, *f.controller, answerOf(*f.controller).substr(0, 2));
    f.controller->NextMondaiButtonOnClick();
    ASSERT_EQ(f.probe().GameMode(), 1);
    f.controller->AllClearButtonOnClick();
    f.controller->OneClearButtonOnClick();
    f.controller->AnswerKakuninButtonOnClick();
    f.controller->AnswerButtonOnClick();
    pressKeys(f.host, *f.controller, keyLetter(f.key(f.probe().PushButtonNumberList().front() == 0 ? 1 : 0)));
    EXPECT_EQ(f.probe().GameMode(), 1);
    // Still two letters: neither the clears nor the key press had an effect.
    EXPECT_EQ(f.probe().NowKaitouMojiSuu(), 2);
    EXPECT_FALSE(f.controller->PanelAnswerObj->activeSelf());
    ASSERT_TRUE(f.waitFor(5));
    // The old entry is dropped by the rebuild itself, so the count is 0 once the new puzzle
    // reaches entry.
    EXPECT_EQ(f.probe().NowKaitouMojiSuu(), 0);
    EXPECT_TRUE(f.probe().SeikaiNumberList().empty());
}

}  // namespace
