/*
 * Steps the zoom controller frame by frame and checks the scale, the active flag and the mode text
 * that each frame shows. A request is written straight into the controller's target and mode, and
 * the frames that follow are compared with a table. The mode doubles as the state: it holds the
 * request, turns from ZoomUP to ZoomUP2 in the frame a zoom-up is taken, and goes empty when the
 * zoom is done. Other tests send a second request mid-zoom, for the same panel or another one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "effects/zoom_up_dn_controller.h"
#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

// At speed 2 a frame of an eighth of a second moves the zoom by 0.25. Both numbers are exact in
// binary, so the tables can compare floats with plain equality.
constexpr float kDt = 0.125f;

// What a frame shows of a panel: its scale (x, always equal to y), whether it is on, and the mode.
struct Shown {
    float scale;
    bool active;
    std::string mode;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend void PrintTo(const Shown& s, std::ostream* os)
    {
        *os << "{" << s.scale << ", " << (s.active ? "on" : "off") << ", \"" << s.mode << "\"}";
    }
};

// A zoom and two panels, A and B, both on at full size unless told otherwise.
struct ZoomScene {
    TestHost host;
    ZoomUpDnController* zoom = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;

    explicit ZoomScene(float speed)
    {
        host.load("T", [this, speed](Scene& s) {
            zoom = &s.createObject("Zoom").addComponent<ZoomUpDnController>();
            zoom->ZoomSpeed = speed;
            a = &s.createObject("A");
            b = &s.createObject("B");
        });
        host.step(kDt);
    }

    void request(Object& panel, const std::string& mode)
    {
        zoom->TargetObj = panel;
        zoom->ZoomMode = mode;
    }

    // Also checks on each look that x and y agree and that z stays 1, so a zoom that scaled
    // unevenly fails in whichever test reads the panel.
    Shown shown(const Object& panel) const
    {
        const engine::Vector3 s = panel.transform().localScale;
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.z, 1.0f);
        return {s.x, panel.activeSelf(), zoom->ZoomMode};
    }

    std::vector<Shown> stepFrames(const Object& panel, const std::vector<float>& dts)
    {
        std::vector<Shown> frames;
        for (float dt : dts) {
            host.step(dt);
            frames.push_back(shown(panel));
        }
        return frames;
    }
};

struct SingleCase {
    std::string name;
    float speed;
    std::string mode;
    bool startsActive;
    std::vector<float> dts;
    std::vector<Shown> expected;
    friend void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }
};

class ZoomSingleRequest : public testing::TestWithParam<SingleCase> {};

TEST_P(ZoomSingleRequest, ShowsEachFrameAndLeavesNoProgress)
{
    const SingleCase& c = GetParam();
    ZoomScene f(c.speed);
    f.a->setActive(c.startsActive);
    f.request(*f.a, c.mode);

    EXPECT_EQ(f.stepFrames(*f.a, c.dts), c.expected);

    if (c.expected.back().mode != "") {
        return;
    }
    // A finished zoom leaves no progress: the next one's first frame shows exactly one frame's worth.
    f.request(*f.a, "ZoomUP");
    f.host.step(kDt);
    // At speed 2 this is 0.25 and at speed 3 it is 0.375; progress left over from the first zoom
    // would show as a larger scale.
    EXPECT_EQ(f.shown(*f.a), (Shown{c.speed * kDt, true, "ZoomUP2"}));
}

// At speed 2 four of these frames reach the end exactly, and the fifth shows the zoom being closed
// off.
const std::vector<float> fiveFrames(5, kDt);

// Landing exactly on 1 or 0 keeps the mode for one more frame, as in the first two rows, while
// going past it ends the zoom at once: 3.0 * 0.5 = 1.5 is shown as 1 with an empty mode. The match
// on the mode is case-sensitive, so ZoomUp is left standing and the panel keeps scale 1.
INSTANTIATE_TEST_SUITE_P(
    Requests, ZoomSingleRequest,
    testing::Values(
        SingleCase{"zoom-up counts the first frame and ends the frame after reaching 1", 2.0f, "ZoomUP", false,
                   fiveFrames,
                   {{0.25f, true, "ZoomUP2"},
                    {0.5f, true, "ZoomUP2"},
                    {0.75f, true, "ZoomUP2"},
                    {1.0f, true, "ZoomUP2"},
                    {1.0f, true, ""}}},
        SingleCase{"zoom-down shrinks from full size and switches off the frame after reaching 0", 2.0f, "ZoomDN",
                   true, fiveFrames,
                   {{0.75f, true, "ZoomDN"},
                    {0.5f, true, "ZoomDN"},
                    {0.25f, true, "ZoomDN"},
                    {0.0f, true, "ZoomDN"},
                    {0.0f, false, ""}}},
        SingleCase{"default speed at 60 frames a second shows 0.05 on the first frame", 3.0f, "ZoomUP", false,
                   {1.0f / 60.0f},
                   {{3.0f * (1.0f / 60.0f), true, "ZoomUP2"}}},
        SingleCase{"a frame longer than the zoom shows the panel at full size at once", 3.0f, "ZoomUP", false,
                   {0.5f},
                   {{1.0f, true, ""}}},
        SingleCase{"a frame longer than the zoom hides the panel at once", 3.0f, "ZoomDN", true, {0.5f},
                   {{0.0f, false, ""}}},
        SingleCase{"zoom-down of a panel that is off never shows it", 2.0f, "ZoomDN", false, fiveFrames,
                   {{0.75f, false, "ZoomDN"},
                    {0.5f, false, "ZoomDN"},
                    {0.25f, false, "ZoomDN"},
                    {0.0f, false, "ZoomDN"},
                    {0.0f, false, ""}}},
        SingleCase{"another mode text does nothing", 2.0f, "ZoomUp", false, {kDt}, {{1.0f, false, "ZoomUp"}}}));

// As built, a zoom leaves its panel alone until asked, then opens it in a third of a second.
TEST(ZoomDefaults, AsBuiltOpensAPanelInAThirdOfASecond)
{
    TestHost host;
    ZoomUpDnController* zoom = nullptr;
    Object* panel = nullptr;
    host.load("T", [&](Scene& s) {
        zoom = &s.createObject("Zoom").addComponent<ZoomUpDnController>();
        panel = &s.createObject("A");
    });
    host.step(0.1f);
    EXPECT_EQ(panel->transform().localScale.x, 1.0f);

    zoom->TargetObj = *panel;
    zoom->ZoomMode = "ZoomUP";
    // Speed 3 gives 0.3 a frame; 0.1 is not exact in binary, hence the tolerance. The fourth frame
    // would make 1.2, which is cut to 1 and, being past the end, also clears the mode.
    for (const float expected : {0.3f, 0.6f, 0.9f}) {
        host.step(0.1f);
        EXPECT_NEAR(panel->transform().localScale.x, expected, 1e-5f);
    }
    host.step(0.1f);
    EXPECT_EQ(panel->transform().localScale.x, 1.0f);
    EXPECT_EQ(zoom->ZoomMode, "");
}

// The mode in each Shown is the zoom's, shared by both panels, so interruptedEnd carries the
// second request's mode although it describes panel A.
struct OverlapCase {
    std::string name;
    std::string firstMode;
    std::string secondMode;
    Shown interruptedEnd;  // panel A once B's request is taken, and for good
    Shown secondFirst;     // panel B on the frame its request is taken
    Shown secondEnd;
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class ZoomOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(ZoomOverlap, FinishesTheInterruptedPanelAndTimesTheNewOneAfresh)
{
    const OverlapCase& c = GetParam();
    ZoomScene f(2.0f);
    f.request(*f.a, c.firstMode);
    f.stepFrames(*f.a, {kDt, kDt});  // halfway
    f.request(*f.b, c.secondMode);

    // One frame does two jobs: it puts A at its end state and counts as B's first, so a zoom-up of
    // B shows 0.25 and not the 0.75 it would have if it took over A's progress of 0.5.
    f.host.step(kDt);
    EXPECT_EQ(f.shown(*f.a), c.interruptedEnd);
    EXPECT_EQ(f.shown(*f.b), c.secondFirst);

    f.host.run(4 * kDt, kDt);
    EXPECT_EQ(f.shown(*f.b), c.secondEnd);
    EXPECT_EQ(f.shown(*f.a), (Shown{c.interruptedEnd.scale, c.interruptedEnd.active, ""}));
}

INSTANTIATE_TEST_SUITE_P(
    AnotherPanel, ZoomOverlap,
    testing::Values(OverlapCase{"zoom-up then zoom-up", "ZoomUP", "ZoomUP", {1.0f, true, "ZoomUP2"},
                                {0.25f, true, "ZoomUP2"}, {1.0f, true, ""}},
                    OverlapCase{"zoom-up then zoom-down", "ZoomUP", "ZoomDN", {1.0f, true, "ZoomDN"},
                                {0.75f, true, "ZoomDN"}, {0.0f, false, ""}},
                    OverlapCase{"zoom-down then zoom-up", "ZoomDN", "ZoomUP", {0.0f, false, "ZoomUP2"},
                                {0.25f, true, "ZoomUP2"}, {1.0f, true, ""}},
                    OverlapCase{"zoom-down then zoom-down", "ZoomDN", "ZoomDN", {0.0f, false, "ZoomDN"},
                                {0.75f, true, "ZoomDN"}, {0.0f, false, ""}}));

TEST(OverlappingZoom, SamePanelCarriesOnFromTheProgressReached)
{
    ZoomScene f(2.0f);
    f.request(*f.a, "ZoomUP");
    f.stepFrames(*f.a, {kDt, kDt});
    f.request(*f.a, "ZoomDN");

    // The zoom-down takes over the progress of 0.5: 1 - 0.75 = 0.25, then 0, then off. Starting
    // afresh it would show 0.75 first.
    EXPECT_EQ(f.stepFrames(*f.a, {kDt, kDt, kDt}),
              (std::vector<Shown>{{0.25f, true, "ZoomDN"}, {0.0f, true, "ZoomDN"}, {0.0f, false, ""}}));
}

TEST(OverlappingZoom, RemovedPanelLeavesTheNewZoomItsFullTime)
{
    ZoomScene f(2.0f);
    f.request(*f.a, "ZoomUP");
    f.stepFrames(*f.a, {kDt, kDt});
    f.host.engine.destroy(*f.a);
    f.request(*f.b, "ZoomUP");

    EXPECT_EQ(f.stepFrames(*f.b, {kDt, kDt}), (std::vector<Shown>{{0.25f, true, "ZoomUP2"}, {0.5f, true, "ZoomUP2"}}));
    // A fault in an update is logged by the host, so an empty log shows that the zoom did not trip
    // over its removed target.
    EXPECT_TRUE(f.host.logLines().empty());
}

}  // namespace
