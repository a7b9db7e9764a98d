/*
 * Plays the menu scene without a window, by taps and frame steps, and checks which panels are
 * active, what the texts read and what the preferences hold. Each test builds its own
 * MenuSceneHost and puts the stored state it needs in place before open(), so the scene starts
 * from that state. Two tests on the slot machine go further. One works through the draw list in
 * drawing order to show that nothing covers the win or the reveal, and the other casts rays over
 * the screen to find which buttons would answer.
 */
#include "scenes/menu_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/progress_keys.h"
#include "menu_scene_host.h"

namespace key = progress::key;
using engine::Object;

namespace {

// Counts the tiles of the picture that are still active. A reveal switches tiles off, so the
// number falls as the picture is uncovered.
int covered(const MenuSceneHost& host)
{
    int n = 0;
    for (const auto& tile : host.photo().ImagePs) n += tile->activeSelf() ? 1 : 0;
    return n;
}

TEST(MenuScene, StartsWithTheTitleAndNoFault)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    host.open();
    // A second of frames lets a fault that shows up only after loading reach the log as well.
    host.run(1.0f);
    EXPECT_TRUE(host.at("PanelTitle").activeSelf());
    EXPECT_FALSE(host.at("PanelTravel").activeSelf());
    EXPECT_FALSE(host.at("PanelDailyChance").activeSelf());
    EXPECT_FALSE(host.at("PanelNetwork").activeSelf());
    EXPECT_EQ(host.component<engine::Text>("PanelTravel/TextWorldName").text, "1. グアム");
    // GoogleTest evaluates what is streamed only when the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(host.services.log.lines().empty()) << host.services.log.lines().front();
}

TEST(MenuScene, TheDailyBonusTakesEveryPressUntilItIsClosed)
{
    MenuSceneHost host;
    // bonusPaidToday() is left out here, so the bonus panel opens with the scene.
    host.open();
    Object& start = host.at("PanelTitle/ButtonStart");
    EXPECT_TRUE(host.at("PanelDailyChance").activeSelf());
    // tap() returns the object clicked. Null means that the press got to no button, although
    // ButtonStart is at that very point.
    EXPECT_EQ(host.tap(start), nullptr);

    // By now the bonus has been paid into a store that held no coins, yet the panel must go on
    // taking presses until it is closed.
    host.run(4.0f);
    EXPECT_EQ(host.services.preferences.getInt(key::SouTensuu), 1000);
    EXPECT_EQ(host.tap(start), nullptr);
    Object& close = host.at("PanelDailyChance/Card/ButtonClose");
    ASSERT_TRUE(close.activeSelf());
    EXPECT_EQ(host.tap(close), &close);
    host.run(0.5f);
    EXPECT_FALSE(host.at("PanelDailyChance").activeSelf());

    // The same tap that gave null twice now clicks the button, which shows that the panel alone
    // was in the way.
    EXPECT_EQ(host.tap(start), &start);
    host.run(0.5f);
    EXPECT_TRUE(host.at("PanelTravel").activeSelf());
    EXPECT_EQ(host.component<engine::Text>("PanelTravel/Coins/TextSouTensuu").text, "1000coin");
    EXPECT_TRUE(host.services.log.lines().empty());
}

TEST(MenuScene, ASpinFromTheTravelPanelRevealsTiles)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    host.services.preferences.setInt(key::SouTensuu, 1500);
    host.open();
    host.tap(host.at("PanelTitle/ButtonStart"));
    host.run(0.5f);
    ASSERT_NE(host.tap(host.at("PanelTravel/ButtonBuy")), nullptr);
    host.run(0.5f);
    ASSERT_TRUE(host.at("PanelTravel/PanelSrotto").activeSelf());
    Object& spin = host.at("PanelTravel/PanelSrotto/Card/ButtonSrottoGo");
    EXPECT_EQ(host.tap(spin), &spin);
    // The price is taken at the press itself, before another frame runs: 1500 - 1000 = 500.
    EXPECT_EQ(host.services.preferences.getInt(key::SouTensuu), 500);

    host.run(1.0f);
    // The spin is still under way here. The button takes the click, but the panel has to stay
    // open, which is checked after the reveal.
    Object& close = host.at("PanelTravel/PanelSrotto/Card/ButtonClose");
    EXPECT_EQ(host.tap(close), &close);
    // Steps until GoMode is empty again, for at most 60 * 120 = 7200 frames, so a reveal that
    // never ends fails the next check instead of hanging the test.
    for (int frame = 0; frame < 60 * 120 && host.photo().GoMode != ""; ++frame) host.step();
    EXPECT_EQ(host.photo().GoMode, "");
    EXPECT_TRUE(host.at("PanelTravel/PanelSrotto").activeSelf()) << "the close button waits for the reveal";
    EXPECT_LT(covered(host), 24);
    EXPECT_TRUE(host.services.log.lines().empty());
}

// The upright box around the item's four corners, cut to its clip if it has one. Corners from x 0
// to 10 with a clip that starts at 4 give 4 to 10. For a turned item the box is larger than the
// item, so an overlap may be reported where the two only come close.
engine::Rect shownArea(const engine::DrawItem& item)
{
    // Starts at the first corner and not at zero, which would stretch the box to the origin for an
    // item lying away from it.
    engine::Rect r{item.corners[0].x, item.corners[0].y, item.corners[0].x, item.corners[0].y};
    for (const engine::Vector2& c : item.corners) {
        r = {std::min(r.xMin, c.x), std::min(r.yMin, c.y), std::max(r.xMax, c.x), std::max(r.yMax, c.y)};
    }
    return item.clip ? engine::Rect::intersection(r, *item.clip) : r;
}

// Walks up the parents from the object itself, so an object counts as within itself.
bool within(const Object& object, const Object& root)
{
    for (const Object* o = &object; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

// True for a graphic with an alpha of exactly 0 and for a text without characters. The faintest
// visible colour still counts as hiding something.
bool hidesNothing(const engine::DrawItem& item)
{
    return item.graphic().color.a == 0.0f || (item.text && item.text->text.empty());
}

// What is drawn over any part of `target`, other than `own` and what lies in it.
std::vector<std::string> drawnOver(const std::vector<engine::DrawItem>& items, const Object& target, const Object& own)
{
    // Items come in drawing order, so only those after the target's own can lie over it.
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.object == &target; });
    // A target that is not drawn gives an entry too. An empty result would let the callers'
    // comparison with an empty list pass for something nobody can see.
    if (at == items.end()) return {"(" + target.name() + " is not drawn)"};
    std::vector<std::string> over;
    for (auto item = std::next(at); item != items.end(); ++item) {
        // An item that its clip cuts away completely has an empty area and so covers nothing.
        if (!within(*item->object, own) && !hidesNothing(*item) &&
            !engine::Rect::intersection(shownArea(*at), shownArea(*item)).empty()) {
            over.push_back(item->object->name());
        }
    }
    return over;
}

// The travel panel's slot machine, opened by its button with coins for a spin.
void openSlotMachineWithCoins(MenuSceneHost& host)
{
    // Bonus date and coins are stored before the scene opens. 1000 coins pay for exactly one spin.
    host.bonusPaidToday();
    host.services.preferences.setInt(key::SouTensuu, 1000);
    host.open();
    host.tap(host.at("PanelTitle/ButtonStart"));
    host.run(0.5f);
    host.tap(host.at("PanelTravel/ButtonBuy"));
    host.run(0.5f);
}

TEST(MenuScene, ASpinsWinAndEveryTileOfItsRevealShowOutsideTheSlotMachine)
{
    MenuSceneHost host;
    openSlotMachineWithCoins(host);
    host.tap(host.at("PanelTravel/PanelSrotto/Card/ButtonSrottoGo"));
    PhotoController& photo = host.photo();
    // Passed as `own` for tiles and flipbooks: parts of the picture may overlap each other, and
    // only something from outside it counts as a cover.
    const Object& picture = *photo.ImageMain;
    bool announced = false;
    int flipbooks = 0;
    // Runs until the win has been seen and GoMode is empty, or for 3600 frames at most.
    for (int frame = 0; frame < 60 * 60 && (photo.GoMode != "" || !announced); ++frame) {
        host.step();
        // Taken anew after each step, since objects appear, move and vanish during the spin.
        const std::vector<engine::DrawItem> items = engine::drawList(host.scene());
        if (!photo.TextWinNum->text.empty()) {
            announced = true;
            EXPECT_EQ(drawnOver(items, photo.TextWinNum->object(), photo.TextWinNum->object()), std::vector<std::string>{});
        }
        EXPECT_EQ(drawnOver(items, photo.TextMekuriSuu->object(), photo.TextMekuriSuu->object()), std::vector<std::string>{});
        for (const auto& tile : photo.ImagePs) {
            if (tile->activeSelf()) {
                EXPECT_EQ(drawnOver(items, *tile, picture), std::vector<std::string>{}) << tile->name();
            }
        }
        // The count goes up for each flipbook in each frame, so one flipbook is counted many
        // times. Only its being above zero matters.
        for (const Object* flipbook : photo.PanelBackObj->children()) {
            ++flipbooks;
            EXPECT_EQ(drawnOver(items, *flipbook, picture), std::vector<std::string>{});
        }
        // Stops at the first bad frame, as the same cover would otherwise be reported again in
        // frame after frame.
        if (testing::Test::HasFailure()) break;
    }
    // Without these two checks the test would also pass if no win and no flipbook had ever
    // appeared, because the checks in the loop would not have run.
    EXPECT_TRUE(announced);
    EXPECT_GT(flipbooks, 0);
    EXPECT_EQ(photo.GoMode, "");
    EXPECT_TRUE(host.at("PanelTravel/PanelSrotto").activeSelf());
}

// The slot machine dims only part of the travel panel; no button of the rest answers meanwhile.
TEST(MenuScene, WhileTheSlotMachineIsOpenOnlyItsButtonsAnswer)
{
    MenuSceneHost host;
    openSlotMachineWithCoins(host);
    const Object& slot = host.at("PanelTravel/PanelSrotto");
    ASSERT_TRUE(slot.activeSelf());
    // Tries a grid of points 25 units apart, 29 across and 51 down. Steps of 25 are exact in a
    // float, so x does reach 350.
    for (float x = -350.0f; x <= 350.0f; x += 25.0f) {
        for (float y = -630.0f; y <= 630.0f; y += 25.0f) {
            // The topmost target may be a label or an image inside a button, so the walk goes up
            // to the nearest button. A point with no button above it passes.
            for (const Object* o = engine::topmostRaycastTarget(host.scene(), {x, y}); o; o = o->parent()) {
                if (o->tryGetComponent<engine::Button>()) {
                    EXPECT_TRUE(within(*o, slot)) << o->name() << " at " << x << ", " << y;
                    break;
                }
            }
        }
    }
}

TEST(MenuScene, ALevelButtonStartsThePuzzle)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    host.open();
    // Levels count from 0. With nothing cleared in the store, the button of level 0 is active and
    // that of level 1 is not.
    Object& level1 = host.openLevelSelect(0);
    ASSERT_TRUE(level1.activeSelf());
    EXPECT_FALSE(host.at("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv1/Button").activeSelf());
    EXPECT_EQ(host.tap(level1), &level1);
    host.step();
    EXPECT_EQ(host.engine.scene().name(), "Main");
    // The puzzle leaves from the menu with this mark already set. The next test starts from it.
    EXPECT_EQ(host.services.preferences.getString(key::BackFromMain), "BackFromMain");
    EXPECT_EQ(host.services.preferences.getInt(key::GameLevel), 0);
}

TEST(MenuScene, BackFromAPuzzleTheLevelSelectOpensOnTheLevelPlayed)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    // One count for each level, parted by slashes. Entry 5, counted from 0, is the 3 that the
    // Count text must show at the end.
    host.services.preferences.setString(key::LvClearNum, "50/50/50/50/50/3/0/0/0/0/0/0/0/0/0/0/0/0");
    host.services.preferences.setInt(key::GameLevel, 5);
    progress::setBackFromMain(host.services.preferences, true);
    host.open();
    EXPECT_FALSE(host.at("PanelTitle").activeSelf());
    EXPECT_TRUE(host.at("PanelTravel").activeSelf());
    EXPECT_TRUE(host.at("PanelTravel/PanelGame").activeSelf());
    // The mark is used up on opening, so it does not send a later visit to the level select again.
    EXPECT_EQ(host.services.preferences.getString(key::BackFromMain), "");
    host.run(0.5f);
    // The strip has to be scrolled so that level 5 sits at its middle: both x positions agree to
    // within 0.01.
    const float strip = host.at("PanelTravel/PanelGame/Card/LevelStrip").transform().position().x;
    EXPECT_NEAR(host.at("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv5").transform().position().x, strip, 0.01f);
    EXPECT_EQ(host.component<engine::Text>("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv5/Count").text, "3");
}

TEST(MenuScene, TheWordBookListsAndExplainsTheRegisteredWords)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    host.services.preferences.setString(key::MyTouroku, "0/1/2");
    host.open();
    host.tap(host.at("PanelTitle/ButtonMyList"));
    host.run(0.5f);
    Object& content = host.at("PanelMyList/MyList/Content");
    ASSERT_EQ(content.childCount(), 3u);
    EXPECT_EQ(host.component<engine::Text>("PanelMyList/TextPage").text, "1～3/3");

    // Row 1 is the second word, and child 2 of the row is the button that opens its explanation.
    Object& explain = content.child(1).child(2);
    EXPECT_EQ(host.tap(explain), &explain);
    host.run(0.5f);
    EXPECT_TRUE(host.at("PanelMyList/PanelKaisetsu").activeSelf());
    EXPECT_TRUE(host.at("PanelMyList/PanelKaisetsu/Card/ButtonMyTouroku/TickBox/ImageCheck").activeSelf());
    // The word is already registered, as the tick shows, so this press takes it out: "0/1/2"
    // becomes "0/2".
    Object& enter = host.at("PanelMyList/PanelKaisetsu/Card/ButtonMyTouroku");
    EXPECT_EQ(host.tap(enter), &enter);
    EXPECT_EQ(host.services.preferences.getString(key::MyTouroku), "0/2");
    EXPECT_TRUE(host.services.log.lines().empty());
}

TEST(MenuScene, GoingOfflineShowsTheNoticeAndSwitchesTheAdvertisementOff)
{
    MenuSceneHost host;
    host.bonusPaidToday();
    host.open();
    host.services.network.set(false);
    // The change of network shows in the scene only after a frame has run.
    host.step();
    EXPECT_TRUE(host.at("PanelNetwork").activeSelf());
    EXPECT_FALSE(host.at("Admob").activeSelf());
}

}  // namespace
