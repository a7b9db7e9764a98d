#include <gtest/gtest.h>

#include <cmath>

#include "menu/progress_keys.h"
#include "menu_scene_host.h"
#include "play/game_controller1.h"
#include "scenes/main_scene.h"
#include "tests/play/play_driver.h"

namespace key = progress::key;
using engine::Object;

namespace {

// The whole game on its two real scenes: the menu starts, the level select starts a puzzle, and
// the play screen's back button returns to the menu, which opens the level select at once.
TEST(GameLoop, MenuLevelPuzzleAndBackToTheLevelSelect)
{
    MenuSceneHost host;
    registerMainScene(host.engine);
    host.bonusPaidToday();
    host.services.preferences.setString(key::LvClearNum, "50/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    host.open();
    EXPECT_TRUE(host.at("PanelTitle").activeSelf());

    Object& level2 = host.openLevelSelect(1);
    ASSERT_TRUE(level2.activeSelf());
    ASSERT_EQ(host.tap(level2), &level2);
    EXPECT_EQ(host.services.preferences.getInt(key::GameLevel), 1);
    EXPECT_EQ(host.services.preferences.getString(key::BackFromMain), "BackFromMain");

    host.step();
    ASSERT_EQ(host.scene().name(), "Main");
    auto& play = host.engine.find("GameController")->getComponent<GameController1>();
    ASSERT_TRUE(waitForMode(host, play, 5));
    Object* back = host.engine.find("BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(host.tap(*back), back);

    host.step();
    ASSERT_EQ(host.scene().name(), kMenuScene);
    EXPECT_FALSE(host.at("PanelTitle").activeSelf());
    EXPECT_TRUE(host.at("PanelTravel").activeSelf());
    EXPECT_TRUE(host.at("PanelTravel/PanelGame").activeSelf());
    EXPECT_EQ(host.services.preferences.getString(key::BackFromMain), "");
    host.run(0.5f);
    // The strip shows the level played (kept from running past its start).
    const Object& strip = host.at("PanelTravel/PanelGame/Card/LevelStrip");
    const float x = host.at("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv1").transform().position().x -
                    strip.transform().position().x;
    EXPECT_LT(std::abs(x) + 70.0f, strip.transform().size.x / 2.0f);
    EXPECT_TRUE(host.logLines().empty()) << host.logLines().front();
}

}  // namespace
