/*
 * Checks how a coin flies to the object named "TextPoint" and removes itself on reaching it.
 * CoinScene builds target and coin from a Layout, and the tests then step the host by hand.
 * Removal is seen through the Ref to the coin, which turns false once its object is gone;
 * framesUntilRemoved gives the frame to compare. The arrival cases use distances that are exact in
 * binary, so their bounds do not hang on rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/image_coin_anime.h"
#include "engine/quaternion.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

// 1000 units per second make 62.5 units a frame.
constexpr float kDt = 0.0625f;

// A coin flying to "TextPoint" at the origin; either may sit under an offset or scaled parent.
struct CoinScene {
    TestHost host;
    Ref<Object> coin;
    Object* textPoint = nullptr;

    // Cases fill this by position, so the order of the fields matters to them; a new field belongs
    // at the end with a default.
    struct Layout {
        Vector3 coinStart;
        float coinParentScale = 1.0f;
        Vector3 targetParentOffset{};
        std::string targetName = "TextPoint";
        bool targetActive = true;
    };

    explicit CoinScene(const Layout& layout)
    {
        host.load("T", [this, layout](Scene& s) {
            Object& targetParent = s.createObject("TargetParent");
            targetParent.transform().localPosition = layout.targetParentOffset;
            textPoint = &targetParent.createChild(layout.targetName);
            textPoint->setActive(layout.targetActive);
            Object& coinParent = s.createObject("CoinParent");
            coinParent.transform().localScale = {layout.coinParentScale, layout.coinParentScale, 1.0f};
            Object& c = coinParent.createChild("Coin");
            c.addComponent<ImageCoinAnime>();
            // Set in world space after the coin has its parent, so a parent scale of 2 does not
            // change the distance to fly.
            c.transform().setPosition(layout.coinStart);
            coin = c;
        });
    }
};

TEST(ImageCoinAnime, ArrivesAndGoesAtTheEndOfTheFrameItComesWithinOneUnit)
{
    struct Case {
        std::string name;
        CoinScene::Layout layout;
        int removedOnFrame;
    };
    // The limit is strictly less than one unit, measured after the frame's move: 63.25 - 62.5
    // leaves 0.75 and the coin goes on frame 1, while 63.5 leaves exactly 1 and needs frame 2. The
    // 200-unit flight has 12.5 left after three frames, and the fourth stops at the target.
    const std::vector<Case> cases = {
        {"created within one unit", {{0.5f, 0.0f, 0.0f}}, 1},
        {"one frame's flight lands exactly", {{62.5f, 0.0f, 0.0f}}, 1},
        {"left just under one unit away", {{63.25f, 0.0f, 0.0f}}, 1},
        {"left exactly one unit away stays a frame", {{63.5f, 0.0f, 0.0f}}, 2},
        {"long flight never overshoots", {{0.0f, -200.0f, 0.0f}}, 4},
        {"target under an offset parent", {{362.5f, 0.0f, 0.0f}, 1.0f, {300.0f, 0.0f, 0.0f}}, 1},
        {"speed is in world units under a scaled parent", {{63.25f, 0.0f, 0.0f}, 2.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinScene scene(c.layout);
        EXPECT_EQ(framesUntilRemoved(scene.host, scene.coin, kDt, 10), c.removedOnFrame);
        EXPECT_TRUE(scene.host.logLines().empty());
    }
}

TEST(ImageCoinAnime, FliesAtOneThousandUnitsASecondAndSpinsAboutItsVerticalAxis)
{
    CoinScene scene(CoinScene::Layout{{0.0f, 200.0f, 0.0f}});
    scene.host.step(kDt);
    scene.host.step(kDt);
    const engine::Transform& t = scene.coin->transform();
    EXPECT_FLOAT_EQ(t.position().y, 75.0f);
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    // Two frames at 777 degrees per second.
    const Vector3 facing = t.localRotation.rotate({1.0f, 0.0f, 0.0f});
    // Two frames turn 2 * 48.5625 = 97.125 degrees. Rotated vectors are compared because one
    // rotation can be written as different quaternions or angles.
    const Vector3 expected = engine::Quaternion::fromEuler({0.0f, 97.125f, 0.0f}).rotate({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(facing.x, expected.x, 1e-5f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    EXPECT_NEAR(facing.z, expected.z, 1e-5f);
}

TEST(ImageCoinAnime, FollowsTheTargetWhenItMoves)
{
    CoinScene scene({{0.0f, 0.0f, 0.0f}, 1.0f, {100.0f, 0.0f, 0.0f}});
    scene.host.step(kDt);
    // The coin is now at x = 62.5, so the target sits 50 units straight above it, within the next
    // 62.5-unit step.
    scene.textPoint->transform().setPosition({62.5f, 50.0f, 0.0f});
    scene.host.step(kDt);
    EXPECT_FALSE(scene.coin);
}

TEST(ImageCoinAnime, WithoutAnActiveTextPointWhenItStartsItRemovesItselfQuietly)
{
    struct Case {
        std::string name;
        CoinScene::Layout layout;
    };
    const std::vector<Case> cases = {
        {"no object of that name", {{0.0f, 500.0f, 0.0f}, 1.0f, {}, "Elsewhere"}},
        {"the object is off", {{0.0f, 500.0f, 0.0f}, 1.0f, {}, "TextPoint", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinScene scene(c.layout);
        // A flight of 500 units would take 8 frames, so going on frame 1 means the coin did not
        // fly there first.
        EXPECT_EQ(framesUntilRemoved(scene.host, scene.coin, kDt, 3), 1);
        EXPECT_TRUE(scene.host.logLines().empty());
    }
}

TEST(ImageCoinAnime, RemovesItselfWhenItsTargetIsRemovedOnTheWay)
{
    CoinScene scene(CoinScene::Layout{{0.0f, 500.0f, 0.0f}});
    scene.host.step(kDt);
    // 437.5 units remain here, so the removal on the next frame cannot be an arrival.
    scene.host.engine.destroy(*scene.textPoint);
    EXPECT_EQ(framesUntilRemoved(scene.host, scene.coin, kDt, 3), 1);
    EXPECT_TRUE(scene.host.logLines().empty());
}

}  // namespace
