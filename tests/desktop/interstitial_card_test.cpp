#include <gtest/gtest.h>

#include "desktop/headless.h"
#include "scenes/game_scenes.h"
#include "scenes/menu_scene.h"
#include "tests/desktop/front_end_rig.h"

namespace desktop {
namespace {

engine::Vector2 centre(engine::Rect r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

void tap(FrontEnd& frontEnd, engine::Vector2 point)
{
    frontEnd.pointerDown(point);
    frontEnd.pointerUp(point);
}

// Leaving the play screen shows the loaded interstitial as the scene and its advertisement
// glue are freed; the card stays over the menu until the player closes it.
TEST(InterstitialCard, StaysOverTheMenuAfterThePlayScreenIsLeftUntilClosed)
{
    Headless game(sharedText());
    registerGameScenes(game.engine);
    game.engine.loadScene("Main");
    game.run(LocalAdClient::loadSeconds + 0.5f);
    ASSERT_FALSE(game.ads.cardShown());

    const engine::Object* back = nullptr;
    for (const engine::Object* root : game.engine.scene().roots()) {
        if (root->name() == "TopBar") back = root->findPath("BackButton");
    }
    ASSERT_NE(back, nullptr);
    const engine::Vector3 at = back->transform().position();
    tap(game.frontEnd, {at.x, at.y});
    game.run(1.0f);
    ASSERT_EQ(game.engine.scene().name(), kMenuScene);
    EXPECT_TRUE(game.ads.cardShown());

    tap(game.frontEnd, {0.0f, 0.0f});
    game.run(1.0f);
    EXPECT_TRUE(game.ads.cardShown());
    tap(game.frontEnd, centre(CardLayout(FrontEnd::interstitialCard()).button));
    EXPECT_FALSE(game.ads.cardShown());
    game.run(1.0f);
    EXPECT_EQ(game.engine.scene().name(), kMenuScene);
    EXPECT_TRUE(game.log.lines().empty());
}

}  // namespace
}  // namespace desktop
