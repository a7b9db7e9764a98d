/*
 * Checks a fountain that adds a child star from a template when its timer passes an interval.
 * FountainScene gives the template no components, so stars neither fly off nor remove themselves,
 * and the child count is the total made so far. starsAfter steps the host and returns that total,
 * not the number of new stars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/star_controller.h"
#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

// A fountain at an offset, scaled place whose template is a bare object with a local place of
// its own.
struct FountainScene {
    TestHost host;
    Object* fountain = nullptr;

    FountainScene()
    {
        host.load("T", [this](Scene& s) {
            const auto& star = s.addTemplate("Star", [](Object& root) {
                root.transform().localPosition = {5.0f, 7.0f, 0.0f};
            });
            fountain = &s.createObject("Fountain");
            fountain->transform().localPosition = {100.0f, 200.0f, 0.0f};
            fountain->transform().localScale = {2.0f, 2.0f, 1.0f};
            fountain->addComponent<StarController>().ImageStarPfb = star;
        });
    }

    std::size_t starsAfter(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) {
            host.step(dt);
        }
        return fountain->childCount();
    }
};

TEST(StarController, MakesOneStarOnEachFrameThatPassesTheInterval)
{
    struct Case {
        std::string name;
        float dt;
        int frames;
        std::size_t stars;
    };
    // The interval is 0.075 s: four frames of 1/60 s reach 0.0667, the fifth 0.0833. The timer
    // then starts from zero: with frames of 0.075 s it passes on frames 2 and 4, where a kept
    // remainder would make it pass on frame 3 too.
    const std::vector<Case> cases = {
        {"60 frames a second, before the fifth frame", 1.0f / 60.0f, 4, 0},
        {"60 frames a second, every fifth frame", 1.0f / 60.0f, 10, 2},
        {"a frame of exactly the interval is not past it", 0.075f, 1, 0},
        {"frames of exactly the interval make one every second frame", 0.075f, 4, 2},
        {"long frames make only one each", 1.0f, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FountainScene scene;
        EXPECT_EQ(scene.starsAfter(c.frames, c.dt), c.stars);
    }
}

TEST(StarController, StarsAreItsChildrenAtTheTemplatesLocalPlace)
{
    FountainScene scene;
    ASSERT_EQ(scene.starsAfter(1, 1.0f), 1u);
    const engine::Vector3 local = scene.fountain->child(0).transform().localPosition;
    // The local place stays that of the template; the fountain's own place and scale put the star
    // at (110, 214) in the world.
    EXPECT_EQ(local.x, 5.0f);
    EXPECT_EQ(local.y, 7.0f);
}

TEST(StarController, SwitchedOffItWaitsAndResumesFromItsTimer)
{
    FountainScene scene;
    // The star comes on frame 2 at 0.10 s, and frame 3 leaves 0.05 s in the timer.
    ASSERT_EQ(scene.starsAfter(3, 0.05f), 1u);
    scene.fountain->setActive(false);
    EXPECT_EQ(scene.starsAfter(5, 0.05f), 1u);
    EXPECT_FALSE(scene.fountain->child(0).activeInHierarchy());
    scene.fountain->setActive(true);
    // 0.05 s gathered before it was switched off, 0.05 s now.
    EXPECT_EQ(scene.starsAfter(1, 0.05f), 2u);
}

}  // namespace
