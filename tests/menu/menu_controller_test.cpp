/*
 * Checks the main menu's panels, map, resets and sound switch by calling the controller's button
 * handlers and stepping frames between them. Stored preferences must be in place before open(),
 * since the first frame draws from them; later changes show up when a handler redraws. Timing
 * checks run the clock to just before and just after a delay, so the length of each run matters as
 * much as the order of the presses.
 */
#include "menu/menu_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/progress_keys.h"
#include "scenes/sound_effects.h"
#include "menu_rig.h"

namespace key = progress::key;

namespace {

// The cast lets a const rig reach the mixer. The 99 is a value no test expects, so a lookup that
// leaves it untouched shows up as a mismatch.
float volume(const MenuRig& rig)
{
    float db = 99.0f;
    const_cast<MenuRig&>(rig).services.audio.mixer().getFloat("MyVolume", db);
    return db;
}

// Markers of cities not yet reached are switched off, so active children are counted and not
// children as such.
int citiesShown(const MenuRig& rig)
{
    int shown = 0;
    for (std::size_t i = 0; i < rig.toshiBox->childCount(); ++i) {
        shown += rig.toshiBox->child(i).activeSelf() ? 1 : 0;
    }
    return shown;
}

TEST(MenuController, FirstLaunchKeepsTheTitleAndMarksTheFirstCity)
{
    MenuRig rig;
    rig.open();
    EXPECT_TRUE(rig.title->activeSelf());
    EXPECT_FALSE(rig.travel->activeSelf());
    EXPECT_EQ(citiesShown(rig), 1);
    EXPECT_EQ(rig.mapContent->transform().localPosition.x, 0.0f);
    EXPECT_EQ(volume(rig), 0.0f);
    EXPECT_EQ(rig.volumeLabel->text, "効果音のON/OFFの切り替え\n『現在ON』");
}

TEST(MenuController, ComingBackFromAPuzzleOpensTheLevelSelectAtOnce)
{
    MenuRig rig;
    progress::setBackFromMain(rig.prefs(), true);
    progress::setGameLevel(rig.prefs(), 5);
    rig.open();
    EXPECT_TRUE(rig.travel->activeSelf());
    EXPECT_TRUE(rig.levelPanel->activeSelf());
    // Only the first frame has run, so the zoom has begun but is not finished.
    EXPECT_LT(rig.levelPanel->transform().localScale.x, 1.0f) << "zooming up";
    EXPECT_FALSE(rig.title->activeSelf());
    // Opening the menu uses the flag up. Left in place, it would skip the title at the next launch
    // as well.
    EXPECT_EQ(rig.prefs().getString(key::BackFromMain), "");
    EXPECT_EQ(rig.strip->transform().localPosition.x, -750.0f);
}

TEST(MenuController, TheMapShowsTheCitiesReachedAndMarksTheShownOne)
{
    struct Case {
        int completed, shown, cities;
        float markerX;
    };
    // One city more than completed is shown, up to 50, and the marker cannot pass the last city
    // reached. With 7 completed and 30 stored as shown, 8 cities appear and the marker stands on
    // city 7, at x = 70 by the rig's spacing of 10. The map content moves by the opposite amount
    // to bring the marker to the middle.
    for (const Case& c : std::vector<Case>{{0, 0, 1, 0.0f}, {3, 2, 4, 20.0f}, {49, 49, 50, 490.0f}, {50, 12, 50, 120.0f},
                                           {7, 30, 8, 70.0f}}) {
        MenuRig rig;
        rig.prefs().setInt(key::GenWorldNum, c.completed);
        rig.prefs().setInt(key::NowWorldNum, c.shown);
        rig.open();
        EXPECT_EQ(citiesShown(rig), c.cities) << c.completed;
        EXPECT_EQ(rig.mapHere->transform().localPosition.x, c.markerX) << c.completed << "/" << c.shown;
        EXPECT_EQ(rig.mapContent->transform().localPosition.x, -c.markerX) << c.completed << "/" << c.shown;
    }
}

TEST(MenuController, TheTitleGoesASecondAfterAMainPanelOpensAndReturnsAtItsClose)
{
    MenuRig rig;
    rig.open();
    rig.menu->PanelSettingButtonOnClick();
    // 0.9 s and then 0.2 s more lie on either side of the one-second delay before the title is
    // hidden.
    rig.run(0.9f);
    EXPECT_TRUE(rig.title->activeSelf());
    rig.run(0.2f);
    EXPECT_FALSE(rig.title->activeSelf());
    EXPECT_TRUE(rig.settings->activeSelf());

    rig.menu->SettingCloseButtonOnClick();
    // Read without a frame in between: the close handler itself brings the title back, while the
    // panel takes its time to go.
    EXPECT_TRUE(rig.title->activeSelf());
    rig.run(1.0f);
    EXPECT_FALSE(rig.settings->activeSelf());
}

TEST(MenuController, APanelClosedWithinTheSecondLeavesTheTitleOn)
{
    // Closing has to call off the hiding still pending. The 2 s afterwards run well past the
    // moment it was due, so a hiding that fired late would be seen.
    for (float closeAfter : {0.3f, 0.9f}) {
        MenuRig rig;
        rig.open();
        rig.menu->PanelSetsumeiButtonOnClick();
        rig.run(closeAfter);
        rig.menu->SetsumeiCloseButtonOnClick();
        rig.run(2.0f);
        EXPECT_TRUE(rig.title->activeSelf()) << closeAfter;
        EXPECT_FALSE(rig.instructions->activeSelf()) << closeAfter;
    }
}

TEST(MenuController, TheTravelPanelClosesOnlyWhileTheCollectionIsIdle)
{
    MenuRig rig;
    rig.open();
    rig.menu->StartButtonOnClick();
    rig.run(1.5f);
    // A non-empty GoMode means the travel collection is working, and the close press is then
    // ignored.
    rig.photo->GoMode = "PhotoGo";
    rig.menu->Panel2CloseButtonOnClick();
    rig.run(1.0f);
    EXPECT_TRUE(rig.travel->activeSelf());
    EXPECT_FALSE(rig.title->activeSelf());

    rig.photo->GoMode = "";
    // Changed while the panel is open, so the new map position proves that closing redraws the
    // map: city 3 stands at x = 30, hence -30 for the content.
    rig.prefs().setInt(key::GenWorldNum, 4);
    rig.prefs().setInt(key::NowWorldNum, 3);
    rig.menu->Panel2CloseButtonOnClick();
    EXPECT_TRUE(rig.title->activeSelf());
    EXPECT_EQ(rig.mapContent->transform().localPosition.x, -30.0f);
    rig.run(1.0f);
    EXPECT_FALSE(rig.travel->activeSelf());
}

TEST(MenuController, TheProgressResetClearsItsKeysAndRedrawsTheTravelPanel)
{
    MenuRig rig;
    rig.prefs().setInt(key::SouTensuu, 4200);
    rig.prefs().setInt(key::GenWorldNum, 3);
    rig.prefs().setInt(key::NowWorldNum, 2);
    rig.prefs().setString(key::LvClearNum, "50/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    // The word book and the sound switch are stored too, to show that this reset passes them by.
    rig.prefs().setString(key::MyTouroku, "4/5");
    rig.prefs().setString(key::PushSE, "OFF");
    rig.open();
    rig.menu->PanelGo1ButtonOnClick();
    rig.run(0.5f);

    rig.menu->Clear1GoButtonOnClick();
    rig.run(0.5f);
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 0);
    EXPECT_EQ(rig.prefs().getString(key::LvClearNum), "");
    EXPECT_EQ(rig.prefs().getString(key::MyTouroku), "4/5");
    EXPECT_EQ(rig.prefs().getString(key::PushSE), "OFF");
    EXPECT_EQ(rig.coinLabel->text, "0coin");
    // Three completed destinations had listed four rows. After the redraw one is left, and the
    // frames run since the press have let the old rows drop out of the child list.
    EXPECT_EQ(rig.destinations->childCount(), 1u);
    EXPECT_EQ(citiesShown(rig), 1);
    EXPECT_EQ(rig.soundsPlayed(sounds::dnsound), 1);
    EXPECT_FALSE(rig.go1->activeSelf());
}

TEST(MenuController, TheWordBookResetEmptiesTheBookOnly)
{
    MenuRig rig;
    rig.prefs().setString(key::MyTouroku, "4/5");
    rig.prefs().setInt(key::SouTensuu, 300);
    rig.open();
    rig.menu->PanelGo2ButtonOnClick();
    rig.run(0.5f);
    rig.menu->Clear2GoButtonOnClick();
    rig.run(0.5f);
    EXPECT_EQ(rig.prefs().getString(key::MyTouroku), "");
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 300);
    EXPECT_EQ(rig.soundsPlayed(sounds::dnsound), 1);
    EXPECT_FALSE(rig.go2->activeSelf());

    // The notice proves that the list is built from the emptied store.
    rig.menu->PanelMyListButtonOnClick();
    EXPECT_TRUE(rig.nothingNotice->activeSelf());
}

TEST(MenuController, TheSoundEffectSwitchFollowsTheStoredText)
{
    const std::string on = "効果音のON/OFFの切り替え\n『現在ON』";
    const std::string off = "効果音のON/OFFの切り替え\n『現在OFF』";
    struct Case {
        std::string stored;
        float startVolume;
        std::string startLabel;
        float volumeAfter;
        std::string storedAfter, labelAfter;
    };
    // The switch knows two texts, "" for on and "OFF" for off. A foreign text such as "mute" plays
    // as on, and pressing changes neither it nor the volume. Two presses bring each case back to
    // its start.
    for (const Case& c : std::vector<Case>{{"", 0.0f, on, -50.0f, "OFF", off},
                                           {"OFF", -50.0f, off, 0.0f, "", on},
                                           {"mute", 0.0f, on, 0.0f, "mute", on}}) {
        MenuRig rig;
        rig.prefs().setString(key::PushSE, c.stored);
        rig.open();
        EXPECT_EQ(volume(rig), c.startVolume) << c.stored;
        EXPECT_EQ(rig.volumeLabel->text, c.startLabel) << c.stored;

        rig.menu->VolumeOnOffButtonOnClick();
        EXPECT_EQ(volume(rig), c.volumeAfter) << c.stored;
        EXPECT_EQ(rig.prefs().getString(key::PushSE), c.storedAfter) << c.stored;
        EXPECT_EQ(rig.volumeLabel->text, c.labelAfter) << c.stored;

        rig.menu->VolumeOnOffButtonOnClick();
        EXPECT_EQ(volume(rig), c.startVolume) << c.stored << ", pressed twice";
        EXPECT_EQ(rig.prefs().getString(key::PushSE), c.stored) << c.stored << ", pressed twice";
    }
}

TEST(MenuController, ExitQuits)
{
    MenuRig rig;
    rig.open();
    rig.menu->ExitButtonOnClick();
    // The test service records the request, so the test process goes on.
    EXPECT_TRUE(rig.services.quit.requested());
}

}  // namespace
