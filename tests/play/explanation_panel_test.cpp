/*
 * Tests the explanation panel, its word book and the notice for unsolved words on a seeded puzzle
 * from the real vocabulary. Panel waits until the puzzle is shown; the tests then choose a word
 * through the probe, or solve or reveal one and tap its cell. Panels zoom and notices time out
 * over several frames, so the host's clock must be run on before their final state is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/play_driver.h"
#include "tests/play/play_fixture.h"
#include "vocabulary/explanation_text.h"
#include "vocabulary/word_tables.h"

namespace {

constexpr std::uint32_t kSeed = 31;
// Seconds to run after a panel is opened or closed; it has to outlast the zoom.
constexpr float kZoomDone = 0.4f;

const WordEntry& entryOf(int wordNumber)
{
    return authoredWordTable(wordNumber / 300 + 1)[static_cast<std::size_t>(wordNumber % 300)];
}

struct Panel {
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the function
    // and cannot be used in a constructor.
    Panel() : f({}, kSeed) { EXPECT_TRUE(f.waitFor(5)); }

    SeededPlayFixture f;
    GameController1& c() const { return *f.controller; }
    std::string book() const { return f.host.services.preferences.getString("lexiGrid_MyTouroku"); }
    void setBook(const std::string& text) { f.host.services.preferences.setString("lexiGrid_MyTouroku", text); }
    bool tick() const { return c().ImageCheckObj->activeSelf(); }
    void select(int wordNumber)
    {
        // Sets the number directly, so a word need not be in the puzzle; the check then brings the
        // tick up to date with the book.
        f.probe().selectNumber() = wordNumber;
        c().MyTourokuCheck();
    }
    // A crossing answers for its earlier word. Word 0 is placed first, so any of its cells will
    // do; a later word's last cell may be its crossing.
    void tapWord(int word) { f.host.click(f.cell(f.probe().cellsOfWord(word).back())); }
};

TEST(WordBookToggle, AddsAndRemovesWholeNumbers)
{
    Panel p;
    struct Step {
        int word;
        bool tickBefore;
        std::string bookAfter;
    };
    // The steps share one book and build on each other: a new number goes to the end, and a
    // removed one takes its separator along, so "123/45" becomes "45" and then an empty text.
    for (const Step& s : std::vector<Step>{{123, false, "123"}, {45, false, "123/45"}, {123, true, "45"}, {45, true, ""}}) {
        p.select(s.word);
        EXPECT_EQ(p.tick(), s.tickBefore) << s.word;
        p.c().MyTourokuButtonOnClick();
        EXPECT_EQ(p.book(), s.bookAfter);
        EXPECT_EQ(p.tick(), !s.tickBefore);
    }
}

TEST(WordBookToggle, MatchesAPartOnlyAsAWholeNumber)
{
    Panel p;
    p.setBook("5/12/7");
    p.select(12);
    EXPECT_TRUE(p.tick());
    p.c().MyTourokuButtonOnClick();
    EXPECT_EQ(p.book(), "5/7");
    // The text "112" contains "12" but is another number, so the tick stays off.
    p.setBook("112");
    p.select(12);
    EXPECT_FALSE(p.tick());
}

TEST(WordBookToggle, RegisterAndPronounceWaitForAWordToBeOpened)
{
    Panel p;
    p.setBook("7");
    // Counted beforehand, so that sounds made while the puzzle was built do not matter.
    const std::size_t sounds = p.f.sounds().size();
    p.c().MyTourokuButtonOnClick();
    p.c().OnseiButtonOnClick();
    p.f.host.step();
    EXPECT_EQ(p.book(), "7");
    EXPECT_EQ(p.f.sounds().size(), sounds);
    EXPECT_EQ(p.f.probe().selectNumber(), -1);
}

TEST(Explanation, ASolvedWordsCellOpensItFromTheTop)
{
    Panel p;
    solveSelected(p.f.host, p.c());
    const int number = p.f.probe().pickupNums()[0];
    // The number is in the book before the tap, so opening the word must show the tick without a
    // call to the check.
    p.setBook(std::to_string(number));
    p.tapWord(0);
    const Explanation expected = KaisetsuTextGet(entryOf(number));
    EXPECT_EQ(p.c().TextTop->text, expected.title);
    EXPECT_EQ(p.c().TextContent->text, expected.body);
    EXPECT_EQ(p.f.probe().selectNumber(), number);
    EXPECT_TRUE(p.tick());
    p.f.host.run(kZoomDone);
    EXPECT_TRUE(p.c().PanelKaisetsuObj->activeSelf());
    EXPECT_EQ(p.c().PanelKaisetsuObj->transform().localScale, (engine::Vector3{1, 1, 1}));

    // Stands for a text the player has scrolled; opening the word again must return it to the top.
    p.c().TextContentObj->transform().localPosition = {0.0f, 640.0f, 0.0f};
    p.tapWord(0);
    EXPECT_EQ(p.c().TextContentObj->transform().localPosition, (engine::Vector3{}));

    p.c().OnseiButtonOnClick();
    EXPECT_EQ(p.f.sounds().back(), "speak:" + expected.title);
    p.c().PanelKaisetsuCloseButtonOnClick();
    p.f.host.run(kZoomDone);
    EXPECT_FALSE(p.c().PanelKaisetsuObj->activeSelf());
    // Closing hides the panel but keeps the word selected.
    EXPECT_EQ(p.f.probe().selectNumber(), number);
}

TEST(Explanation, ARevealedWordCountsAsSolved)
{
    Panel p;
    p.c().AnswerButtonOnClick();
    ASSERT_TRUE(p.f.waitFor(100));
    p.tapWord(0);
    EXPECT_EQ(p.c().TextTop->text, p.f.probe().pickupMojis()[0]);
}

TEST(Explanation, CellsAreTakenOnlyWhileIdleOrEntering)
{
    Panel p;
    solveSelected(p.f.host, p.c());
    p.c().NowNumberUpButtonOnClick();
    pressKeys(p.f.host, p.c(), wrongAnswerOf(p.c()));
    // The wrong entry leads to mode 98, in which neither the solved word 0 nor the unsolved word 1
    // reacts to a tap.
    ASSERT_TRUE(p.f.waitFor(98));
    p.tapWord(0);
    p.tapWord(1);
    EXPECT_EQ(p.f.probe().selectNumber(), -1);
    EXPECT_FALSE(p.c().TextKaitougoObj->activeSelf());
}

TEST(Notice, HidesTwoSecondsAfterTheEarliestTapWhoseCallIsPending)
{
    Panel p;
    // Takes a time on the engine's clock, while shownAt below takes seconds since start.
    const auto tapAt = [&](float seconds) {
        p.f.host.run(seconds - p.f.host.engine.clock().time() - 1e-4f, 0.05f);
        p.tapWord(0);
    };
    const float start = p.f.host.engine.clock().time();
    const auto shownAt = [&](float seconds) {
        p.f.host.run(start + seconds - p.f.host.engine.clock().time(), 0.05f);
        return p.c().TextKaitougoObj->activeSelf();
    };
    tapAt(start);
    tapAt(start + 1.5f);
    EXPECT_TRUE(shownAt(1.9f));
    EXPECT_FALSE(shownAt(2.1f));
    // The taps at 0 and 1.5 queue calls for 2.0 and 3.5. The first hides the notice at 2.0, this
    // tap shows it again, and the second call hides it at 3.5, before this tap's own call at 4.5.
    tapAt(start + 2.5f);
    EXPECT_TRUE(shownAt(3.4f));
    EXPECT_FALSE(shownAt(3.6f));
}

TEST(Zoom, TwoRequestsBeforeTheZoomsStepLeaveNoPanelHalfWay)
{
    Panel p;
    solveSelected(p.f.host, p.c());
    p.c().NowNumberUpButtonOnClick();
    p.c().AnswerKakuninButtonOnClick();
    p.f.host.run(kZoomDone);
    ASSERT_TRUE(p.c().PanelAnswerObj->activeSelf());
    // No step runs between closing the answer panel and opening the explanation, so both zooms are
    // requested in the same frame and both must still reach their end.
    p.c().AnswerNoButtonOnClick();
    p.tapWord(0);
    p.f.host.run(kZoomDone);
    EXPECT_FALSE(p.c().PanelAnswerObj->activeSelf());
    EXPECT_TRUE(p.c().PanelKaisetsuObj->activeSelf());
    EXPECT_EQ(p.c().PanelKaisetsuObj->transform().localScale, (engine::Vector3{1, 1, 1}));
}

}  // namespace
