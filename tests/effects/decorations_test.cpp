/*
 * Checks four looping decorations by the position, scale or rotation they leave on their object
 * after a known run of frames. Each test loads a scene into a TestHost, steps it with a fixed
 * frame length and compares against worked-out values. The bob and the pulse are functions of the
 * host's clock, so their values depend on the time since the host started. The title's spin runs
 * on a timer that starts over, and is checked by the frames on which it turns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "effects/boyoyon_anime.h"
#include "effects/image_up_dn_anime.h"
#include "effects/mawaru_anime.h"
#include "effects/text_dai_anime.h"
#include "engine/quaternion.h"
#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Quaternion;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

// Frames of 1/8 s keep the shared clock exact.
constexpr float kDt = 0.125f;

// Where a rotation turns the x axis, compared with a turn by Euler angles.
void expectTurnedBy(const Quaternion& actual, Vector3 degrees)
{
    // A quaternion and its negation are the same turn, so a turned vector is compared rather than
    // the four components.
    const Vector3 got = actual.rotate({1.0f, 0.0f, 0.0f});
    const Vector3 want = Quaternion::fromEuler(degrees).rotate({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

// Not stepped here, so the first step a test makes is at t = 0.125 s. The z of 5 shows that the
// bob writes z.
struct BobScene {
    TestHost host;
    Object* marker = nullptr;
    ImageUpDnAnime* bob = nullptr;

    BobScene()
    {
        host.load("T", [this](Scene& s) {
            marker = &s.createObject("Marker");
            marker->transform().localPosition = {10.0f, 20.0f, 5.0f};
            bob = &marker->addComponent<ImageUpDnAnime>();
        });
    }
};

TEST(ImageUpDnAnime, BobsUpToFourteenUnitsAboveItsRestingPointOnTheSharedClock)
{
    BobScene scene;
    // The height is 20 + 7 + 7 sin(4t). Frame 1 has t = 0.125, giving 27 + 7 sin(0.5) = 30.356;
    // frame 8 has t = 1, where the sine is negative, giving 21.702.
    const std::map<int, float> heights = {{1, 30.355979f}, {2, 32.890297f}, {4, 33.365082f}, {8, 21.702383f}};
    for (int frame = 1; frame <= 8; ++frame) {
        scene.host.step(kDt);
        if (heights.contains(frame)) {
            SCOPED_TRACE(frame);
            const Vector3 p = scene.marker->transform().localPosition;
            EXPECT_FLOAT_EQ(p.y, heights.at(frame));
            EXPECT_EQ(p.x, 10.0f);
            EXPECT_EQ(p.z, 0.0f);
        }
    }
    EXPECT_EQ(scene.bob->moveON, "OFF");
}

TEST(ImageUpDnAnime, FollowsTheSharedClockNotItsOwnStart)
{
    TestHost host;
    Object* late = nullptr;
    host.load("T", [&](Scene& s) {
        late = &s.createObject("Late");
        late->addComponent<ImageUpDnAnime>();
        // Off for the first second, so that its own first frame and the clock's start lie apart.
        // Counted from its own start, the height would be 7 + 7 sin(0.5) = 10.356.
        late->setActive(false);
    });
    host.run(1.0f, kDt);
    late->setActive(true);
    host.step(kDt);
    // t = 1.125 s: 7 + 7 sin(4.5).
    EXPECT_NEAR(late->transform().localPosition.y, 0.157289f, 1e-5f);
}

TEST(ImageUpDnAnime, TakesANewRestingPointOnlyWhenToldOn)
{
    struct Case {
        std::string name;
        std::function<void(BobScene&)> between;
        float yOnFrame2;
        float xOnFrame2;
    };
    // Frame 2 adds 7 + 7 sin(1) = 12.890 to the resting height. Told on without a move, the marker
    // takes frame 1's height as its rest: 30.356 + 12.890 = 43.246. Moved to 200 and told on, it
    // gives 212.890; moved without on, it goes back to 20 + 12.890, and x returns to 10 as well.
    const std::vector<Case> cases = {
        {"on without a move takes the raised place", [](BobScene& s) { s.bob->moveON = "ON"; }, 43.246276f, 10.0f},
        {"moved and then on bobs about the new place",
         [](BobScene& s) {
             s.marker->transform().localPosition = {100.0f, 200.0f, 0.0f};
             s.bob->moveON = "ON";
         },
         212.890297f, 100.0f},
        {"moved without on is put back",
         [](BobScene& s) { s.marker->transform().localPosition = {100.0f, 200.0f, 0.0f}; }, 32.890297f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BobScene scene;
        scene.host.step(kDt);
        c.between(scene);
        scene.host.step(kDt);
        EXPECT_FLOAT_EQ(scene.marker->transform().localPosition.y, c.yOnFrame2);
        EXPECT_EQ(scene.marker->transform().localPosition.x, c.xOnFrame2);
    }
}

TEST(BoyoyonAnime, PulsesItsScaleOnTheSharedClock)
{
    struct Case {
        std::string name;
        float moveWide;
        float moveSpeed;
        int frames;
        float scale;
    };
    // The scale is 1 + moveWide x sin(moveSpeed x t). At 0.5 s the defaults give 1 + 0.06 sin(5) =
    // 0.942, and the last case gives 1 + 0.5 sin(0.5) = 1.240.
    const std::vector<Case> cases = {
        {"defaults at 0.125 s", 0.06f, 10.0f, 1, 1.0569391f},
        {"defaults at 0.25 s", 0.06f, 10.0f, 2, 1.0359083f},
        {"defaults at 0.5 s, below full size", 0.06f, 10.0f, 4, 0.94246454f},
        {"editor values", 0.5f, 2.0f, 2, 1.2397128f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        Object* o = nullptr;
        host.load("T", [&](Scene& s) {
            o = &s.createObject("Pulse");
            BoyoyonAnime& pulse = o->addComponent<BoyoyonAnime>();
            pulse.moveWide = c.moveWide;
            pulse.moveSpeed = c.moveSpeed;
        });
        host.run(kDt * static_cast<float>(c.frames), kDt);
        const Vector3 s = o->transform().localScale;
        EXPECT_FLOAT_EQ(s.x, c.scale);
        EXPECT_FLOAT_EQ(s.y, c.scale);
        EXPECT_EQ(s.z, 1.0f);
    }
}

TEST(MawaruAnime, TurnsAboutTheScreenAxisAtSpeedMDegreesASecond)
{
    TestHost host;
    Object* o = nullptr;
    host.load("T", [&](Scene& s) {
        o = &s.createObject("Wheel");
        o->addComponent<MawaruAnime>();
    });
    // Four frames at the default speed add up to 33 degrees, 8.25 a frame.
    host.run(1.0f, 0.25f);
    expectTurnedBy(o->transform().localRotation, {0.0f, 0.0f, 33.0f});
}

// The frames, counted from 1, at which the title turned.
std::vector<int> spinningFrames(float startTime, float dt, int frames)
{
    TestHost host;
    Object* title = nullptr;
    host.load("T", [&](Scene& s) {
        title = &s.createObject("Title");
        title->addComponent<TextDaiAnime>().startTime = startTime;
    });
    std::vector<int> turned;
    Quaternion before = Quaternion::identity();
    for (int frame = 1; frame <= frames; ++frame) {
        host.step(dt);
        const Quaternion after = title->transform().localRotation;
        // A turn about the vertical axis changes w and y and leaves x and z at 0, so these two are
        // enough to notice it.
        if (before.w != after.w || before.y != after.y) {
            turned.push_back(frame);
        }
        before = after;
    }
    return turned;
}

TEST(TextDaiAnime, SpinsForOneSecondOfEachCycleOfJustOverFiveSeconds)
{
    struct Case {
        std::string name;
        float startTime;
        float dt;
        int frames;
        std::vector<int> turned;
    };
    // The spin runs while the timer is above startTime and up to one second past it. From 2 s,
    // frame 8 is at exactly 2 and does not turn; frames 9 to 12 do. The timer passes 5 at frame 21
    // (5.25 s) and starts again from 0, so the next spin begins at 21 + 9 = 30. Frames of 1.75 s
    // land on 1.75, 3.5 and 5.25, missing the span from 2 to 3.
    const std::vector<Case> cases = {
        {"after 2 s up to and including 3 s, restarting after 5 s", 2.0f, 0.25f, 42, {9, 10, 11, 12, 30, 31, 32, 33}},
        {"an earlier start", 0.0f, 0.25f, 8, {1, 2, 3, 4}},
        {"long frames can skip the spin", 2.0f, 1.75f, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spinningFrames(c.startTime, c.dt, c.frames), c.turned);
    }
}

TEST(TextDaiAnime, TurnsAboutItsVerticalAxisAt360DegreesASecond)
{
    TestHost host;
    Object* title = nullptr;
    host.load("T", [&](Scene& s) {
        title = &s.createObject("Title");
        title->addComponent<TextDaiAnime>();
    });
    // Ends at exactly 2 s, before the spin begins, so the one frame after it makes the whole turn:
    // 360 x 0.125 = 45 degrees.
    host.run(2.0f, 0.125f);
    host.step(0.125f);
    expectTurnedBy(title->transform().localRotation, {0.0f, 45.0f, 0.0f});
}

}  // namespace
