/*
 * Plays whole puzzles in the real "Main" scene by pressing its buttons, and checks the coins,
 * clear counts and texts that come out. Game sets up the store, loads the scene and offers the
 * moves. Its methods wait on the controller's mode numbers, so their order matters: playPuzzle()
 * starts from mode 5, and finishAndLeave() needs the 888 that follows the last word. The last test
 * casts rays at the grid cells while the result is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/draw_list.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "play/game_controller1.h"
#include "scenes/main_scene.h"
#include "tests/play/play_driver.h"
#include "tests/support/play_probe.h"
#include "tests/support/seeded_host.h"

using engine::Object;

namespace {

// The real "Main" scene entered from the level select, played by pressing its buttons.
struct Game {
    // Fills the store and registers both scenes before loading "Main", because the scene starts
    // from what it finds there. The controller is looked up after the first step.
    Game(int level, std::uint32_t seed) : host(seed)
    {
        host.services.preferences.setInt("lexiGrid_GameLevel", level);
        // Builds 18 counts: 3 for level 0, 7 for the level played if it is another one, and 0 for
        // the rest. Level 17 gives "3/0/.../0/7", level 0 gives "3/0/.../0".
        std::string counts = "3";
        for (int k = 1; k < 18; ++k) {
            counts += k == level ? "/7" : "/0";
        }
        host.services.preferences.setString("lexiGrid_LvClearNum", counts);
        host.services.preferences.setInt("lexiGrid_SouTensuu", 500);
        registerMainScene(host.engine);
        host.engine.registerScene("Menu", [](engine::Scene&) {});
        host.engine.loadScene("Main");
        host.step();
        controller = &host.engine.find("GameController")->getComponent<GameController1>();
    }

    // A failed ASSERT leaves only this function, which has to return void for it. The calling test
    // goes on.
    void press(const std::string& name)
    {
        Object* button = host.engine.find(name);
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        host.click(*button);
    }
    GameController1Probe probe() const { return GameController1Probe(*controller); }
    bool waitFor(int mode) { return waitForMode(host, *controller, mode, 30.0f); }
    std::string text(const std::string& name) const { return host.engine.find(name)->getComponent<engine::Text>().text; }

    // Presses the up button until the wanted word is current. `word` has to be a number that the
    // button gets to, since nothing else ends the loop.
    void select(int word)
    {
        while (probe().NowTangoNumber() != word) {
            press("NowNumberUpButton");
        }
    }
    void solveWrongThenRight()
    {
        pressKeys(host, *controller, wrongAnswerOf(*controller));
        // The wrong answer has to be dealt with, back in mode 100, before the keys are cleared and
        // pressed again.
        ASSERT_TRUE(waitFor(100));
        press("AllClearButton");
        solve();
    }
    void reveal()
    {
        press("AnswerKakuninButton");
        // A frame runs between the two presses, so that AnswerButton is looked up only after the
        // first press has taken effect.
        host.step();
        press("AnswerButton");
        ASSERT_TRUE(waitFor(100));
    }
    void solve()
    {
        pressKeys(host, *controller, answerOf(*controller));
        // Ends at 777 as well as at 100. After the last word the mode goes on to 888 and later to
        // 100, so waiting for 100 alone would run past the 888 that finishAndLeave() needs to see.
        for (int frame = 0; frame < 600 && probe().GameMode() != 100 && probe().GameMode() != 777; ++frame) {
            host.step();
        }
    }
    // Word 0 wrong once, then right; word 1 revealed; every other word right at once.
    void playPuzzle()
    {
        ASSERT_TRUE(waitFor(5));
        // Words are taken in order of their number, so words 0 and 1 get the special treatment at
        // every level.
        for (int word = 0; word < probe().tangoAllSuu(); ++word) {
            select(word);
            if (word == 0) {
                solveWrongThenRight();
            } else if (word == 1) {
                reveal();
            } else {
                solve();
            }
        }
    }
    // The finish, an interstitial that has loaded by then, the next puzzle and back to the menu.
    void finishAndLeave(const std::string& finishText)
    {
        ASSERT_TRUE(waitFor(888));
        EXPECT_EQ(text("TextFinishTenSuu"), finishText);
        ASSERT_TRUE(waitFor(100));
        // The advertisement has to be loaded before the press on NextMondaiButton, which then
        // shows it.
        host.services.ads.latest().finishLoading();
        host.step();
        press("NextMondaiButton");
        EXPECT_TRUE(host.services.ads.latest().shown());
        press("PanelFinishCloseButton");
        ASSERT_TRUE(waitFor(5));
        // Zero points and an empty list of solved words show that the next puzzle starts fresh and
        // carries nothing over.
        EXPECT_EQ(text("TextPoint"), "0p");
        EXPECT_TRUE(probe().SeikaiNumberList().empty());
        press("BackButton");
        host.step();
        EXPECT_EQ(host.scene().name(), "Menu");
    }

    SeededHost host;
    // Belongs to the loaded "Main" scene. finishAndLeave() takes its last probe before BackButton
    // changes the scene, and the tests read only the preferences after that.
    GameController1* controller = nullptr;
};

TEST(WholePuzzle, LevelOneWithAWrongAnswerAndARevealEarnsNoBonus)
{
    Game g(0, 2024);
    EXPECT_EQ(g.text("TextDai"), "Lv.1 [3]");
    g.playPuzzle();
    // Word 0 earns 80 after the wrong try, the revealed word 1 costs 50 and the last word earns
    // 100, which makes 130. There is no bonus, so the clear count stays at 3.
    EXPECT_EQ(g.probe().nextPoint(), 80 - 50 + 100);
    g.finishAndLeave("130coin獲得\n(クリア数UPならず)");
    EXPECT_EQ(g.host.services.preferences.getInt("lexiGrid_SouTensuu"), 500 + 130);
    EXPECT_EQ(g.host.services.preferences.getString("lexiGrid_LvClearNum"), "3/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
}

TEST(WholePuzzle, LevelEighteenWithAWrongAnswerAndARevealEarnsTheFullBonus)
{
    Game g(17, 2025);
    EXPECT_EQ(g.text("TextDai"), "Lv.18 [7]");
    g.playPuzzle();
    // Word 0 earns 160, the revealed word costs 90, the other ten words earn 180 each and the
    // bonus adds 180: 2050 coins in all. With the bonus the clear count goes from 7 to 8.
    const int coins = 160 - 90 + 10 * 180 + 180;
    EXPECT_EQ(g.probe().BounasTen(), 180);
    g.finishAndLeave(std::to_string(coins) + "coin獲得！\nLv.18のクリア数\n1UP 【8】");
    EXPECT_EQ(g.host.services.preferences.getInt("lexiGrid_SouTensuu"), 500 + coins);
    EXPECT_EQ(g.host.services.preferences.getString("lexiGrid_LvClearNum"), "3/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/8");
}

// The object itself counts too, so a hit on the panel and a hit on a label deep inside it are
// treated alike.
bool within(const Object& object, const Object& root)
{
    for (const Object* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

// Points just inside the corners of what is drawn for `object`, and its middle.
std::vector<engine::Vector2> pointsOn(const engine::Engine& engine, const Object& object)
{
    for (const engine::DrawItem& item : engine.drawList()) {
        if (item.object != &object) continue;
        const auto& c = item.corners;
        // The mean of the four corners is the middle for a turned item as well.
        const engine::Vector2 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        std::vector<engine::Vector2> points{middle};
        for (const engine::Vector2& corner : c) {
            // Moves each corner half a unit towards the middle, so that the point lies on the
            // object and not on an edge it may share with a neighbour. With the middle at x 30, a
            // corner at 10 becomes 10.5.
            points.push_back({corner.x + (middle.x > corner.x ? 0.5f : -0.5f),
                              corner.y + (middle.y > corner.y ? 0.5f : -0.5f)});
        }
        return points;
    }
    // Nothing is drawn for the object. The caller has to check for this, or its loop over the
    // points would test nothing.
    return {};
}

TEST(WholePuzzle, TheOpenResultKeepsPressesFromTheGridAndGoesWithTheNextPuzzle)
{
    // Twelve words fill the grid up to its edges, beyond the result's card.
    Game g(17, 2025);
    g.playPuzzle();
    ASSERT_TRUE(g.waitFor(888));
    g.host.run(1.0f);
    const Object& finish = *g.controller->PanelFinishObj;
    const Object& close = *g.host.engine.find("PanelFinishCloseButton");
    ASSERT_TRUE(finish.activeSelf());
    // Takes only the cells in use by the puzzle, each at its middle and near its four corners.
    for (int cell : g.probe().InWakuNumList()) {
        const Object& shown = *g.probe().NowWakus()->at(static_cast<std::size_t>(cell));
        const std::vector<engine::Vector2> points = pointsOn(g.host.engine, shown);
        ASSERT_FALSE(points.empty()) << "cell " << cell;
        for (const engine::Vector2& point : points) {
            const Object* hit = engine::topmostRaycastTarget(g.host.scene(), point);
            EXPECT_TRUE(hit && within(*hit, finish)) << "cell " << cell << " at " << point.x << ", " << point.y;
            // Points on the close button are not pressed, as that would end the result before the
            // remaining cells are tried.
            if (hit && !within(*hit, close)) {
                // The result takes the press, but no button is clicked.
                EXPECT_EQ(g.host.engine.press(point), nullptr);
                g.host.step();
            }
        }
    }
    // None of the presses may have opened this panel behind the result.
    EXPECT_FALSE(g.controller->PanelKaisetsuObj->activeSelf());

    // The button for the next puzzle is pressed only once the mode has come to 100, as in
    // finishAndLeave().
    ASSERT_TRUE(g.waitFor(100));
    ASSERT_TRUE(finish.activeSelf());
    const Object& next = *g.host.engine.find("NextMondaiButton");
    const engine::Vector3 middle = next.transform().position();
    EXPECT_EQ(g.host.engine.press({middle.x, middle.y}), &next);
    g.host.run(0.5f);
    EXPECT_FALSE(finish.activeSelf());
}

}  // namespace
