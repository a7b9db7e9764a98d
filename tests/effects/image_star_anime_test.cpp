/*
 * Checks a star that flies in a straight line at a drawn angle and is removed once its local
 * position leaves a window around its parent's origin. StarScene scripts the angle as a random
 * number, loads the scene, and puts the star under a parent that can be moved or scaled. One test
 * measures the direction after a single long frame, the other counts frames until removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/image_star_anime.h"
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

// A star under a window parent, its angle drawn from the scripted random numbers.
struct StarScene {
    TestHost host;
    Ref<Object> star;

    struct Layout {
        float angle;
        Vector3 localStart{};
        Vector3 parentOffset{};
        float parentScale = 1.0f;
    };

    explicit StarScene(const Layout& layout)
    {
        // Has to come before load, so that the scripted angle is ready when the star draws it.
        host.services.random.expectFloat(0.0f, 360.0f, layout.angle);
        host.load("T", [this, layout](Scene& s) {
            Object& window = s.createObject("Window");
            window.transform().localPosition = layout.parentOffset;
            window.transform().localScale = {layout.parentScale, layout.parentScale, 1.0f};
            Object& o = window.createChild("Star");
            o.transform().localPosition = layout.localStart;
            o.addComponent<ImageStarAnime>();
            star = o;
        });
    }
};

TEST(ImageStarAnime, FliesAt333UnitsASecondInTheDirectionOfTheAngleOver57Point3)
{
    struct Case {
        float angle;
        // The flight is 333 * 0.5 = 166.5 units. For 90 degrees, 90 / 57.3 is just under a quarter
        // turn, so x is still about 0.0193.
        float dx;
        float dy;
    };
    // Half a second of flight; the divisor 57.3 shows as a small sideways drift at the quarter turns.
    const std::vector<Case> cases = {
        {0.0f, 166.5f, 0.0f},           {90.0f, 0.019264f, 166.5f},   {180.0f, -166.5f, 0.038528f},
        {270.0f, -0.057791f, -166.5f}, {360.0f, 166.49998f, -0.077055f}, {45.0f, 117.74009f, 117.72647f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // A parent scaled by 10 keeps the star well inside its window.
        StarScene scene({c.angle, {}, {}, 10.0f});
        scene.host.step(0.5f);
        ASSERT_TRUE(scene.star);
        const Vector3 p = scene.star->transform().position();
        EXPECT_NEAR(p.x, c.dx, 1e-3f);
        EXPECT_NEAR(p.y, c.dy, 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(ImageStarAnime, LivesWhileItsLocalPositionStaysInsideItsWindowEdgesIncluded)
{
    struct Case {
        std::string name;
        StarScene::Layout layout;
        // The window reaches 300 to either side in local units: 279.1875 + 20.8125 lands on 300
        // and stays, 279.25 ends at 300.0625 and goes. At 45 degrees x grows by about 14.72 a
        // frame and passes 300 on frame 21.
        int removedOnFrame;
    };
    // 333 units per second make 20.8125 units a frame.
    const std::vector<Case> cases = {
        {"sideways from the origin", {0.0f}, 15},
        {"leftwards from the origin", {180.0f}, 15},
        {"straight up from the origin", {90.0f}, 25},
        {"diagonal, out at the top first", {45.0f}, 21},
        {"a step landing on the edge stays", {0.0f, {279.1875f, 0.0f, 0.0f}}, 2},
        {"a step just past the edge goes", {0.0f, {279.25f, 0.0f, 0.0f}}, 1},
        {"created outside, still outside after its first move", {180.0f, {400.0f, 0.0f, 0.0f}}, 1},
        {"created outside, moved inside by its first move", {180.0f, {310.0f, 0.0f, 0.0f}}, 30},
        {"the window moves with an offset parent", {0.0f, {}, {1000.0f, -400.0f, 0.0f}}, 15},
        {"the window scales with its parent, the speed does not", {0.0f, {}, {}, 2.0f}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The move comes before the check: a star at 310 going left is at 289.1875 after frame 1
        // and lives until it passes -300 on frame 30. Under a scale of 2 the same world speed is
        // 10.40625 local units a frame, which passes 300 on frame 29.
        StarScene scene(c.layout);
        EXPECT_EQ(framesUntilRemoved(scene.host, scene.star, 0.0625f, 40), c.removedOnFrame);
    }
}

}  // namespace
