/*
 * Plays puzzles through the controller's handlers, key presses and frame steps, and checks what
 * they earn: word values, bonus, stored balance, clear count and the coins and stars that fly out.
 * Further tests cover revealing a word, leaving the screen and asking for the next puzzle. The
 * controller's progress is followed by its state number, where 5 is entry, 9 the award, 777 the
 * bonus, 888 the finish and 100 idle. Preferences are set before the first wait, because the scene
 * loads at the first step. Most tests run on a seeded host; the spawn test scripts each random
 * draw instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "effects/image_coin_anime.h"
#include "effects/image_star_anime.h"
#include "tests/play/play_driver.h"
#include "tests/play/play_fixture.h"
#include "tests/play/tv_puzzle.h"

namespace {

// Fixes the puzzles. The test of spawns from the paid word needs a puzzle whose word 0 is longer
// than word 1, so a new seed must meet that too.
constexpr std::uint32_t kSeed = 23;
// Clear counts separated by slashes, level 1 first. Level 1 starts at 4, so a raise shows as 5.
const std::string kCounts = "4/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0";

// How word 0 is played; the remaining words are answered correctly in each case.
enum class Play { correct, wrongOnce, revealed };

// Plays every word of the puzzle on the screen: word 0 as `first`, the others correctly.
void playPuzzle(SeededPlayFixture& f, Play first, float dt = kFrame)
{
    GameController1& c = *f.controller;
    // A wrong answer ends in state 100 with its letters still entered, and keys stay locked until
    // a clear, so the entry is emptied before the word is tried again. A failed ASSERT leaves only
    // this helper; the calling test then goes on to its own state check.
    if (first == Play::wrongOnce) {
        pressKeys(f.host, c, wrongAnswerOf(c));
        ASSERT_TRUE(waitForMode(f.host, c, 100, 10.0f, dt));
        c.AllClearButtonOnClick();
    }
    if (first == Play::revealed) {
        c.AnswerKakuninButtonOnClick();
        c.AnswerButtonOnClick();
        ASSERT_TRUE(waitForMode(f.host, c, 100, 10.0f, dt));
    }
    for (int word = 0; word < f.probe().tangoAllSuu(); ++word) {
        selectWord(c, word);
        // A revealed word already counts as solved, so word 0 is selected but not answered again.
        if (word > 0 || first != Play::revealed) {
            solveSelected(f.host, c, dt);
        }
    }
}

// The coins are the puzzle's whole gain with the bonus included, and counts is the stored string
// expected afterwards. The stars flag also stands for a raised clear count, since the title check
// derives 5 or 4 from it.
struct FinishCase {
    std::string name;
    Play play;
    int coins;
    int bonus;
    std::string finishText;
    std::string counts;
    bool stars;
    // GoogleTest finds this function by the argument's type and prints the case name in failure
    // messages instead of the raw bytes.
    friend void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }
};

class LevelOneFinish : public testing::TestWithParam<FinishCase> {};

TEST_P(LevelOneFinish, PaysTheBonusAboveThreeQuartersAndRaisesTheClearCount)
{
    const FinishCase& c = GetParam();
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", kCounts);
    // A balance other than zero shows that the gain is added to what was there: the revealed case
    // must end at 1000 + 150 = 1150.
    f.host.services.preferences.setInt("lexiGrid_SouTensuu", 1000);
    ASSERT_TRUE(f.waitFor(5));
    playPuzzle(f, c.play);
    // Solving the last word leads to the bonus state and not back to idle. The gain already
    // includes the bonus here, before its coins have flown.
    ASSERT_EQ(f.probe().GameMode(), 777);
    EXPECT_EQ(f.probe().BounasTen(), c.bonus);
    EXPECT_EQ(f.probe().nextPoint(), c.coins);
    EXPECT_EQ(f.controller->TextBounasObj->activeSelf(), c.bonus > 0);

    // By the finish state the bonus notice is gone again, the result text is set, and the count
    // and balance are stored. The title must show the raised count at this point, without a
    // reload.
    ASSERT_TRUE(f.waitFor(888));
    EXPECT_EQ(f.controller->TextFinishTenSuu->text, c.finishText);
    EXPECT_EQ(f.controller->StarControllerObj->activeSelf(), c.stars);
    EXPECT_FALSE(f.controller->TextBounasObj->activeSelf());
    EXPECT_EQ(f.host.services.preferences.getString("lexiGrid_LvClearNum"), c.counts);
    EXPECT_EQ(f.host.services.preferences.getInt("lexiGrid_SouTensuu"), 1000 + c.coins);
    EXPECT_EQ(f.controller->TextDai->text, "Lv.1 [" + std::string(c.stars ? "5" : "4") + "]");
    ASSERT_TRUE(f.waitFor(100));
    EXPECT_EQ(f.controller->TextPoin->text, std::to_string(c.coins) + "coin");
    EXPECT_TRUE(f.controller->PanelUnder4Obj->activeSelf());
    EXPECT_EQ(f.probe().AllSeikai(), "NO");
}

// The starting counts with level 1 one higher and the other levels untouched.
const std::string kRaised = "5/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0";

// Level 1 has three words worth 100 each. All correct gives 300 plus a bonus of 100. One wrong try
// gives 80 + 100 + 100 = 280, still above three quarters of 300, so 380 with the bonus. A reveal
// costs 50, giving 200 - 50 = 150 with no bonus and no raise. Cases are named by index because
// GoogleTest allows no spaces in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Plays, LevelOneFinish,
    testing::Values(FinishCase{"all correct", Play::correct, 400, 100, "400coin獲得！\nLv.1のクリア数\n1UP 【5】", kRaised,
                               true},
                    FinishCase{"one wrong try", Play::wrongOnce, 380, 100, "380coin獲得！\nLv.1のクリア数\n1UP 【5】",
                               kRaised, true},
                    FinishCase{"one revealed", Play::revealed, 150, 0, "150coin獲得\n(クリア数UPならず)", kCounts, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The displayed points run after the earned ones frame by frame. The finish text must come from
// the earned points, or slow frames would announce too small a sum.
TEST(Finish, TheTotalIsTheCoinsEarnedAlsoWhenTheCounterLagsAtALowFrameRate)
{
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", kCounts);
    ASSERT_TRUE(f.waitFor(5));
    const float slow = 1.0f / 20.0f;
    playPuzzle(f, Play::correct, slow);
    ASSERT_TRUE(waitForMode(f.host, *f.controller, 888, 10.0f, slow));
    // Proves that the counter really is behind at this moment; without the lag the next check
    // would show nothing.
    EXPECT_LT(f.probe().hyoujiPoint(), 400);
    EXPECT_EQ(f.controller->TextFinishTenSuu->text, "400coin獲得！\nLv.1のクリア数\n1UP 【5】");
}

// The bonus depends on the coins alone and the raise on the stored counts. The balance therefore
// still grows to 1000 + 300 + 100 = 1400, while the text reports no raise and the stars stay off.
TEST(Finish, WithNoClearCountsStoredTheBonusIsPaidAndNoRaiseIsAnnounced)
{
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setInt("lexiGrid_SouTensuu", 1000);
    ASSERT_TRUE(f.waitFor(5));
    playPuzzle(f, Play::correct);
    ASSERT_TRUE(f.waitFor(888));
    EXPECT_EQ(f.probe().BounasTen(), 100);
    EXPECT_EQ(f.host.services.preferences.getInt("lexiGrid_SouTensuu"), 1400);
    EXPECT_EQ(f.host.services.preferences.getString("lexiGrid_LvClearNum"), "");
    EXPECT_EQ(f.controller->TextFinishTenSuu->text, "400coin獲得\n(クリア数UPならず)");
    EXPECT_FALSE(f.controller->StarControllerObj->activeSelf());
}

struct ThresholdCase {
    int coins;
    int bonus;
};

// Twelve words of 180 make 2160. Above three quarters, 1620, the bonus is a full 180; above half,
// 1080, it is 90. The cases 1620 and 1080 sit exactly on a limit and get the lower result.
TEST(Bonus, LevelEighteenThresholdsAreStrict)
{
    for (const ThresholdCase& c : std::vector<ThresholdCase>{{1640, 180}, {1622, 180}, {1620, 90}, {1082, 90}, {1080, 0}}) {
        SeededPlayFixture f({nullptr, 17, false}, kSeed);
        ASSERT_TRUE(f.waitFor(5));
        GameController1Probe p = f.probe();
        // Sets up the end of the last award by hand: twelve words solved, counter and earned
        // points equal, and a timer run up far enough that a single step reaches the bonus state.
        p.SeikaiNumberList() = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        p.nextPoint() = c.coins;
        p.hyoujiPoint() = c.coins;
        p.GameMode() = 9;
        p.timer1() = 1.7f;
        f.host.step();
        EXPECT_EQ(p.BounasTen(), c.bonus) << c.coins << " coins";
        EXPECT_EQ(p.GameMode(), 777);
        std::vector<double> dues;
        // Bonus coins are queued as delayed calls, so they can be counted before they fly. A bonus
        // of 180 gives 18 calls due 0.1 to 1.8 seconds from now, and a bonus of 0 gives none.
        for (const auto& call : f.host.engine.pendingCalls()) {
            if (call.method == "ImageCoinBounasAnimeGo") {
                dues.push_back(call.due - f.host.engine.clock().preciseTime());
            }
        }
        ASSERT_EQ(dues.size(), static_cast<std::size_t>(c.bonus / 10));
        for (std::size_t k = 0; k < dues.size(); ++k) {
            EXPECT_NEAR(dues[k], 0.1 * static_cast<double>(k + 1), 1e-5);
        }
    }
}

// The value goes from 100 to 80, 60, 40 and 20, and a fifth wrong try leaves it at 20. The same
// word stays selected throughout, so entry 0 of the list is read each time.
TEST(WrongAnswers, TakeTwentyFromTheWordDownToTwenty)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    std::vector<int> values;
    for (int attempt = 0; attempt < 5; ++attempt) {
        pressKeys(f.host, *f.controller, wrongAnswerOf(*f.controller));
        ASSERT_TRUE(f.waitFor(100));
        values.push_back(f.probe().SeikaiTensuuList()[0]);
        // Without this clear the keys would ignore the next attempt.
        f.controller->AllClearButtonOnClick();
    }
    EXPECT_EQ(values, (std::vector<int>{80, 60, 40, 20, 20}));
    EXPECT_EQ(f.sounds().back(), "SE:SEbooowpfb");
}

// One spawn leaves for each ten points, so 180 gives 18. With the first already gone, the other 17
// are due 0.05 to 0.85 seconds from now.
TEST(Award, AWordOf180SendsEighteenSpawnsFromItsCells)
{
    SeededPlayFixture f({nullptr, 17}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    pressKeys(f.host, *f.controller, answerOf(*f.controller));
    ASSERT_TRUE(f.waitFor(9));
    std::vector<double> dues;
    for (const auto& call : f.host.engine.pendingCalls()) {
        if (call.method == "ImageCoinAnimeGo") {
            dues.push_back(call.due - f.host.engine.clock().preciseTime());
        }
    }
    ASSERT_EQ(dues.size(), 17u) << "the first of the 18 went with the frame that paid";
    for (std::size_t k = 0; k < dues.size(); ++k) {
        EXPECT_NEAR(dues[k], 0.05 * static_cast<double>(k + 1), 1e-5);
    }
    // Points and stored balance are credited in full while the spawns are still waiting, so the
    // payout does not depend on the coins arriving.
    EXPECT_EQ(f.probe().nextPoint(), 180);
    EXPECT_EQ(f.host.services.preferences.getInt("lexiGrid_SouTensuu"), 180);
}

// Spawns are delayed, so the selection can change before they leave. Word 1 is solved first so
// that it can be selected as a solved word while word 0 is being paid.
TEST(Award, SpawnsStartFromThePaidWordAlsoWhenASolvedWordIsSelectedMeanwhile)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    GameController1& c = *f.controller;
    selectWord(c, 1);
    solveSelected(f.host, c);
    selectWord(c, 0);
    const std::vector<int> paid = f.probe().cellsOfWord(0);
    // A longer paid word makes a mix-up visible, as a letter index drawn for it can fall past the
    // end of the other word's cells.
    ASSERT_GT(paid.size(), f.probe().cellsOfWord(1).size());
    // At two seconds a frame the wait after the award ends in the frame that pays.
    pressKeys(f.host, c, answerOf(c));
    ASSERT_TRUE(waitForMode(f.host, c, 100, 10.0f, 2.0f));
    selectWord(c, 1);
    // Remembers what is on the panel, so that only objects added by the next step are examined.
    const std::vector<engine::Object*> earlier = c.PanelObj->children();
    // Two seconds cover the remaining delays, so the spawns still waiting leave in this one step.
    f.host.step(2.0f);
    std::vector<engine::Vector3> places;
    for (int cell : paid) {
        places.push_back(f.cell(cell).transform().position());
    }
    int spawns = 0;
    for (engine::Object* spawned : c.PanelObj->children()) {
        if (std::find(earlier.begin(), earlier.end(), spawned) == earlier.end()) {
            ++spawns;
            EXPECT_NE(std::find(places.begin(), places.end(), spawned->transform().position()), places.end());
        }
    }
    // A word of 100 gives ten spawns; one left in the frame that paid, which leaves nine for this
    // step.
    EXPECT_EQ(spawns, 9);
    EXPECT_TRUE(f.host.logLines().empty());
}

// Each spawn draws its kind (0 of [0, 3) a coin, else a star), then a letter of the paid word
// to start from; a bonus spawn draws its kind, then its offset along x from the bonus notice.
TEST(Spawns, DrawTheirKindThenTheirStartingPoint)
{
    TvPuzzle p;
    GameController1& c = *p.f.controller;
    engine::ScriptedRandom& r = p.f.host.services.random;
    const std::vector<int> have = p.f.probe().cellsOfWord(0);
    // The script makes the keys spell the word from the first key on, so clicking keys 0 to 3
    // enters the four letters of word 0.
    for (int key = 0; key < 4; ++key) {
        p.f.host.click(p.f.key(key));
    }
    p.f.host.step();
    ASSERT_EQ(p.f.probe().GameMode(), 7);
    p.f.host.step(2.0f);
    r.expectInt(0, 3, 0);  // the first spawn leaves with the frame that pays
    r.expectInt(0, 4, 0);
    p.f.host.step(0.2f);
    ASSERT_EQ(p.f.probe().GameMode(), 9);
    // The nine spawns after the first: values 1 and 2 both make a star, 0 a coin, so both star
    // values are covered.
    const std::vector<Draw> kinds{{0, 3, 1}, {0, 3, 2}, {0, 3, 0}, {0, 3, 0}, {0, 3, 0}, {0, 3, 0}, {0, 3, 0},
                                  {0, 3, 0}, {0, 3, 0}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        r.expectInt(kinds[i].min, kinds[i].max, kinds[i].value);
        // Starting letters run through 0 to 3 in turn, so spawn 5 must start from the cell of
        // letter 1.
        r.expectInt(0, 4, static_cast<int>(i % 4));
    }
    p.f.host.step(2.0f);
    // No draw may be left over: a spawn that drew fewer times than scripted would show here.
    ASSERT_EQ(r.pending(), 0u);
    // The first coin has reached the counter and gone; the other nine have just set off.
    const std::vector<engine::Object*> spawned = c.PanelObj->children();
    ASSERT_EQ(spawned.size(), kinds.size());
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        const bool star = kinds[i].value != 0;
        EXPECT_EQ(spawned[i]->tryGetComponent<ImageStarAnime>() != nullptr, star) << "spawn " << i;
        EXPECT_EQ(spawned[i]->tryGetComponent<ImageCoinAnime>() != nullptr, !star) << "spawn " << i;
        EXPECT_EQ(spawned[i]->transform().position(), p.f.cell(have[i % 4]).transform().position());
    }

    r.expectFloat(0.0f, 360.0f, 90.0f);  // the two stars set off
    r.expectFloat(0.0f, 360.0f, 90.0f);
    p.f.host.step();
    // With the notice at x = 40 and a drawn offset of -100, the bonus coin must start at x = -60
    // and at the notice's height.
    c.TextBounasObj->transform().localPosition = {40.0f, 300.0f, 0.0f};
    r.expectInt(0, 3, 0);
    r.expectFloat(-100.0f, 100.0f, -100.0f);
    c.ImageCoinBounasAnimeGo();
    // A new spawn is added at the end of the panel's children, so the last one is the coin just
    // made.
    engine::Object& bonus = *c.PanelObj->children().back();
    EXPECT_NE(bonus.tryGetComponent<ImageCoinAnime>(), nullptr);
    EXPECT_EQ(bonus.transform().position(), (engine::Vector3{-60.0f, 300.0f, 0.0f}));
    EXPECT_EQ(r.pending(), 0u);
}

// The full entry of word 1 is checked in a later frame. Moving the selection to solved word 0
// before any step must drop that check, or the letters would be judged against the wrong word.
TEST(Entry, ALastLetterFollowedByASolvedWordsSelectionIsNotChecked)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    GameController1& c = *f.controller;
    solveSelected(f.host, c);
    selectWord(c, 1);
    pressKeys(f.host, c, answerOf(c));
    c.NowNumberDnButtonOnClick();
    // Gives a delayed check ample time to run if one were still pending.
    for (int frame = 0; frame < 200; ++frame) {
        f.host.step();
    }
    // Word 0 stays the one solved word, with its 100 points and no second payment.
    EXPECT_EQ(f.probe().SeikaiNumberList(), (std::vector<int>{0}));
    EXPECT_EQ(f.probe().GameMode(), 5);
    EXPECT_EQ(f.probe().nextPoint(), 100);
}

// Half of this level's word value of 140 is 70. No balance is stored beforehand, so the deduction
// takes it from 0 to -70 and is not held at zero.
TEST(Reveal, CostsHalfAWordsValueAndMayTakeTheBalanceBelowZero)
{
    SeededPlayFixture f({nullptr, 8}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    f.controller->AnswerKakuninButtonOnClick();
    EXPECT_EQ(f.controller->TextPanelAnswer->text, "本当に正解を表示しますか？\n(減点 70coin です)");
    f.host.step();
    EXPECT_TRUE(f.controller->PanelAnswerObj->activeSelf());
    f.controller->AnswerButtonOnClick();
    EXPECT_EQ(f.host.services.preferences.getInt("lexiGrid_SouTensuu"), -70);
    EXPECT_EQ(f.probe().nextPoint(), -70);
    EXPECT_EQ(f.probe().GameMode(), 9);
    EXPECT_EQ(f.sounds().back(), "SE:SEdnsoundpfb");
    // The deduction puts one object under the points text, exactly at its position.
    ASSERT_EQ(f.controller->TextPointObj->childCount(), 1u);
    EXPECT_EQ(f.controller->TextPointObj->child(0).transform().position(),
              f.controller->TextPointObj->transform().position());
    ASSERT_TRUE(f.waitFor(100));
    EXPECT_FALSE(f.controller->PanelAnswerObj->activeSelf());
    EXPECT_EQ(f.controller->TextPoin->text, "-70coin");
}

// State 99 comes while the wrong letters are still animated. The reveal must discard those letters
// and switch on the cells' own, or the word would stay hidden.
TEST(Reveal, DuringTheShakeOfAWrongAnswerShowsTheWord)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    pressKeys(f.host, *f.controller, wrongAnswerOf(*f.controller));
    ASSERT_TRUE(f.waitFor(99));
    f.controller->AnswerButtonOnClick();
    EXPECT_EQ(f.probe().GameMode(), 9);
    EXPECT_TRUE(f.probe().MojiAnimeList().empty());
    for (int cell : f.probe().NowTangoWakuNumBerList()) {
        EXPECT_TRUE(f.cell(cell).child(0).activeSelf());
    }
    EXPECT_EQ(f.probe().SeikaiNumberList(), (std::vector<int>{0}));
    // A second reveal during the award must not enter the word in the solved list twice.
    f.controller->AnswerButtonOnClick();
    EXPECT_EQ(f.probe().SeikaiNumberList(), (std::vector<int>{0}));
}

// Back is pressed in each state the controller passes between a full entry and idle, for all three
// words, so the last round also covers bonus and finish.
TEST(Back, WaitsForIdleOrEntryAndTheFinishToEnd)
{
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", kCounts);
    ASSERT_TRUE(f.waitFor(5));
    GameController1& c = *f.controller;
    for (int word = 0; word < 3; ++word) {
        selectWord(c, word);
        pressKeys(f.host, c, answerOf(c));
        // This step leaves the entry state before the first press; in that state Back would
        // rightly go to the menu.
        f.host.step();
        for (int mode = f.probe().GameMode(); mode != 100; mode = f.probe().GameMode()) {
            c.BackMenuButtonOnClick();
            // The scene changes during a step, so the name can be judged only after one.
            f.host.step();
            ASSERT_EQ(f.host.scene().name(), "Main") << "state " << mode;
        }
    }
    ASSERT_TRUE(f.waitFor(100));
    c.BackMenuButtonOnClick();
    f.host.step();
    EXPECT_EQ(f.host.scene().name(), "Menu");
}

TEST(NextPuzzle, ShowsALoadedInterstitialAndBuildsAnew)
{
    SeededPlayFixture f({}, kSeed);
    f.host.services.preferences.setString("lexiGrid_LvClearNum", kCounts);
    ASSERT_TRUE(f.waitFor(5));
    playPuzzle(f, Play::correct);
    ASSERT_TRUE(f.waitFor(100));
    // The advertisement must have finished loading before the next puzzle is asked for, since only
    // a loaded one can be shown.
    f.host.services.ads.latest().finishLoading();
    f.host.step();
    const std::vector<int> before = f.probe().InWakuNumList();
    f.controller->NextMondaiButtonOnClick();
    EXPECT_TRUE(f.host.services.ads.latest().shown());
    EXPECT_FALSE(f.controller->PanelUnder4Obj->activeSelf());
    f.host.run(0.5f);
    EXPECT_FALSE(f.controller->PanelFinishObj->activeSelf()) << "the result of the puzzle before stays open";
    ASSERT_TRUE(f.waitFor(5));
    // The new puzzle starts with no solved words, zero points and word 0 selected, so nothing
    // carries over from the finished one.
    EXPECT_TRUE(f.probe().SeikaiNumberList().empty());
    EXPECT_EQ(f.controller->TextPoin->text, "0p");
    EXPECT_EQ(f.probe().NowTangoNumber(), 0);
}

}  // namespace
