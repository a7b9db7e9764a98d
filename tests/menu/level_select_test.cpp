/*
 * Plays the level select through the menu scene: preferences are written first, the scene is
 * opened, the button handlers are called directly, and the checks read object states, stored keys
 * and the current scene's name. LevelRig takes the shared path from stored clear counts to an open
 * level panel; the scrolling test opens a plain rig because it stores a level instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "menu/progress_keys.h"
#include "menu_rig.h"

namespace key = progress::key;

namespace {

// Levels not listed stay 0 because the array starts zeroed, so {{0, 50}} becomes "50" followed by
// seventeen times "/0".
std::string counts(std::initializer_list<std::pair<int, int>> entries)
{
    progress::ClearCounts c{};
    for (const auto& [level, count] : entries) c[static_cast<std::size_t>(level)] = count;
    return progress::joinIntegers({c.begin(), c.end()});
}

struct LevelRig : MenuRig {
    explicit LevelRig(const std::string& stored)
    {
        prefs().setString(key::LvClearNum, stored);
        open();
        menu->StartButtonOnClick();
        photo->GameButtonOnClick();
        run(0.5f);
    }

    // Also checks, level by level, that the label is on exactly when its button is. The levels
    // come back in ascending order.
    std::vector<int> offered() const
    {
        std::vector<int> levels;
        for (std::size_t k = 0; k < levelButtons.size(); ++k) {
            if (levelButtons[k]->activeSelf()) {
                levels.push_back(static_cast<int>(k));
                EXPECT_TRUE(levelLabels[k]->activeSelf()) << k;
            } else {
                EXPECT_FALSE(levelLabels[k]->activeSelf()) << k;
            }
        }
        return levels;
    }

    std::string label(int level) const
    {
        return levelLabels[static_cast<std::size_t>(level)]->getComponent<engine::Text>().text;
    }
};

TEST(LevelSelect, AFreshStoreOffersTheFirstLevelAloneAndCreatesTheCounts)
{
    LevelRig rig("");
    EXPECT_EQ(rig.offered(), std::vector<int>{0});
    EXPECT_EQ(rig.label(0), "0");
    EXPECT_EQ(rig.prefs().getString(key::LvClearNum), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(rig.strip->transform().localPosition.x, 0.0f);
    EXPECT_TRUE(rig.levelPanel->activeSelf());
    EXPECT_FALSE(rig.travelBack->activeSelf());
}

TEST(LevelSelect, FiftyClearsOpenTheNextLevel)
{
    struct Case {
        std::string stored;
        std::vector<int> offered;
    };
    // A level opens once the one before it has 50 clears, whatever the earlier ones hold: 50 at
    // level 5 opens 6 although 3 to 5 stay shut. Clears of level 17 open nothing, as no level
    // follows it.
    for (const Case& c : std::vector<Case>{{counts({{0, 50}, {1, 49}}), {0, 1}},
                                           {counts({{0, 49}}), {0}},
                                           {counts({{0, 73}, {1, 50}, {5, 50}}), {0, 1, 2, 6}},
                                           {counts({{17, 500}}), {0}}}) {
        LevelRig rig(c.stored);
        EXPECT_EQ(rig.offered(), c.offered) << c.stored;
        EXPECT_EQ(rig.prefs().getString(key::LvClearNum), c.stored);
    }
    LevelRig rig(counts({{0, 73}, {1, 50}}));
    EXPECT_EQ(rig.label(0), "73");
    EXPECT_EQ(rig.label(1), "50");
}

TEST(LevelSelect, CountsOutOfFormatAreRewrittenAsEighteen)
{
    // The "x" reads as 0 and the fifteen missing entries are filled with 0, while the 60 at level
    // 0 still opens level 1.
    LevelRig rig("60/x/3");
    EXPECT_EQ(rig.offered(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rig.prefs().getString(key::LvClearNum), counts({{0, 60}, {2, 3}}));
    EXPECT_EQ(rig.label(1), "0");
}

TEST(LevelSelect, TheStripScrollsToTheLevelStartedLast)
{
    // The strip moves left by the 150 units between two levels: 5 gives -750. A stored 40 is
    // clamped to 17, which gives -2550.
    for (const auto& [stored, x] : std::vector<std::pair<int, float>>{{5, -750.0f}, {17, -2550.0f}, {40, -2550.0f}}) {
        MenuRig rig;
        rig.prefs().setInt(key::GameLevel, stored);
        rig.open();
        rig.photo->GameButtonOnClick();
        EXPECT_EQ(rig.strip->transform().localPosition, (engine::Vector3{x, 0, 0})) << stored;
    }
}

TEST(LevelSelect, ALevelButtonStoresTheLevelAndStartsThePuzzle)
{
    LevelRig rig(counts({{0, 50}}));
    rig.photo->Lv1_ButtonOnClick();
    EXPECT_EQ(rig.prefs().getInt(key::GameLevel), 1);
    EXPECT_EQ(rig.prefs().getString(key::BackFromMain), "BackFromMain");
    rig.step();
    EXPECT_EQ(rig.engine.scene().name(), "Main");
}

TEST(LevelSelect, ALevelButtonIsRefusedWhileTheCollectionIsBusy)
{
    LevelRig rig(counts({{0, 50}}));
    rig.photo->GoMode = "PhotoGo";
    rig.photo->Lv0_ButtonOnClick();
    rig.step();
    EXPECT_EQ(rig.engine.scene().name(), "Menu");
    EXPECT_EQ(rig.prefs().getString(key::BackFromMain), "");

    rig.photo->GoMode = "";
    // This handler takes no level. The key reads 0 here, which an unwritten key gives too, so the
    // check shows that no other level was stored.
    rig.photo->LvBtnMainGo();
    EXPECT_EQ(rig.prefs().getInt(key::GameLevel), 0);
    rig.step();
    EXPECT_EQ(rig.engine.scene().name(), "Main");
}

TEST(LevelSelect, ClosingShowsTheBackButtonWhateverTheTravelState)
{
    LevelRig rig("");
    rig.photo->GoMode = "SrottoGo";
    rig.photo->CloseGameButtonOnClick();
    rig.photo->GoMode = "";
    rig.run(0.5f);
    EXPECT_TRUE(rig.travelBack->activeSelf());
    EXPECT_FALSE(rig.levelPanel->activeSelf());
}

}  // namespace
