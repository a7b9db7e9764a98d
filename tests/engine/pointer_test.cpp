/*
 * Drives the engine's pointer and wheel input against a small scene and checks which buttons
 * click, how far the content scrolls and how a held button is coloured. Each test builds its own
 * PointerFixture, whose constructor loads the scene and steps the host once before any input is
 * sent. Button listeners append object names to a shared list, so its order is the order of the
 * clicks. Scrolling is read from the content's local y, which starts at 0 and grows as the content
 * moves up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Buttons "Left" at (-200, 0) and "Right" at (200, 0); a 200 × 200 scroll view at (0, 0) whose
// 200 × 1000 content, held at its top, has a button row "Row" across its top 100 units.
struct PointerFixture {
    TestHost host;
    std::vector<std::string> clicks;
    Object* content = nullptr;

    PointerFixture()
    {
        host.load("T", [this](Scene& s) {
            placeButton(s.createObject("Left"), {-200, 0, 0});
            placeButton(s.createObject("Right"), {200, 0, 0});
            Object& view = s.createObject("View");
            view.transform().size = {200, 200};
            view.transform().pivot = {0.5f, 1.0f};
            // With the pivot at the top centre, y = 100 makes the view span -100 to 100 on both
            // axes. The row then covers y from 0 to 100, which is why the tests press it at (0,
            // 50).
            view.transform().localPosition = {0, 100, 0};
            view.addComponent<engine::Image>();
            content = &view.createChild("Content");
            content->transform().size = {200, 1000};
            content->transform().pivot = {0.5f, 1.0f};
            view.addComponent<engine::ScrollView>().content = content;
            Object& row = content->createChild("Row");
            row.transform().size = {200, 100};
            row.transform().pivot = {0.5f, 1.0f};
            placeButton(row, {0, 0, 0});
        });
        host.step();
    }

    void placeButton(Object& o, engine::Vector3 at)
    {
        o.transform().localPosition = at;
        o.addComponent<engine::Image>();
        // The listener keeps this and a reference to the object, so the fixture must stay at one
        // address while the scene can still click; a copy's clicks would land in the original's
        // list.
        o.addComponent<engine::Button>().addSceneListener([this, &o] { clicks.push_back(o.name()); });
    }

    float scrolled() const { return content->transform().localPosition.y; }
};

TEST(Pointer, ReleaseOverThePressedButtonClicksIt)
{
    PointerFixture f;
    f.host.engine.pointerDown({-200, 0});
    // Leaving the button does not cancel the press. What counts is where the pointer is released,
    // and pointerUp returns the clicked object or null.
    f.host.engine.pointerMove({200, 0});
    f.host.engine.pointerMove({-210, 5});
    EXPECT_EQ(f.host.engine.pointerUp({-210, 5}), &f.host.find("Left"));
    // Released over another button, or over nothing: no click.
    f.host.engine.pointerDown({-200, 0});
    EXPECT_EQ(f.host.engine.pointerUp({200, 0}), nullptr);
    f.host.engine.pointerDown({-200, 0});
    EXPECT_EQ(f.host.engine.pointerUp({-400, 0}), nullptr);
    // A release without a press, and a press that starts over nothing.
    EXPECT_EQ(f.host.engine.pointerUp({200, 0}), nullptr);
    f.host.engine.pointerDown({400, 0});
    EXPECT_EQ(f.host.engine.pointerUp({200, 0}), nullptr);
    // Of the five releases above, just the first is a click.
    EXPECT_THAT(f.clicks, ElementsAre("Left"));
}

TEST(Pointer, ADragScrollsTheViewUnderThePressAndClicksNothing)
{
    PointerFixture f;
    f.host.engine.pointerDown({0, 50});
    // Eight units from the press is not yet a drag, so nothing moves.
    f.host.engine.pointerMove({0, 58});
    EXPECT_EQ(f.scrolled(), 0.0f);
    f.host.engine.pointerMove({0, 80});
    // The offset is measured from the press, not from where the drag began: 80 - 50 = 30.
    EXPECT_NEAR(f.scrolled(), 30, 1e-3f);
    f.host.engine.pointerMove({300, 400});
    // The drag holds on to its view after the pointer has left it, and sideways movement is
    // ignored: 400 - 50 = 350, within the 1000 - 200 = 800 units the content can travel.
    EXPECT_NEAR(f.scrolled(), 350, 1e-3f);
    // Back over the row it was pressed on, and released: still a drag.
    EXPECT_EQ(f.host.engine.pointerUp({0, 300}), nullptr);
    // The release position is applied as well: 300 - 50 = 250.
    EXPECT_NEAR(f.scrolled(), 250, 1e-3f);
    EXPECT_THAT(f.clicks, IsEmpty());
}

TEST(Pointer, AMoveWithinTheThresholdIsStillAClick)
{
    PointerFixture f;
    f.host.engine.pointerDown({0, 50});
    // 6 across and 8 up is a straight-line distance of 10, which still counts as a click.
    f.host.engine.pointerMove({6, 58});
    EXPECT_NE(f.host.engine.pointerUp({6, 58}), nullptr);
    EXPECT_EQ(f.scrolled(), 0.0f);
    EXPECT_THAT(f.clicks, ElementsAre("Row"));
}

TEST(Pointer, TheWheelScrollsTheViewUnderThePointer)
{
    PointerFixture f;
    // A negative wheel y moves the content up, so -120 gives 120, and the +40 below takes it back
    // to 80.
    f.host.engine.wheel({0, -50}, {0, -120});
    EXPECT_NEAR(f.scrolled(), 120, 1e-3f);
    f.host.engine.wheel({0, -50}, {0, 40});
    EXPECT_NEAR(f.scrolled(), 80, 1e-3f);
    // This point is over the "Right" button, outside the view's x range of -100 to 100, so the
    // offset stays.
    f.host.engine.wheel({200, 0}, {0, -120});
    EXPECT_NEAR(f.scrolled(), 80, 1e-3f);
}

TEST(Pointer, AHeldButtonIsDrawnDarkerUntilThePointerLeavesOrLetsGo)
{
    PointerFixture f;
    engine::Image& left = f.host.find("Left").getComponent<engine::Image>();
    engine::Image& row = f.host.find("Row").getComponent<engine::Image>();
    const engine::Color own{0.5f, 1.0f, 0.25f, 0.9f};
    // The held colour is 0.8 times red, green and blue with alpha untouched: 0.5 becomes 0.4, 1.0
    // becomes 0.8, 0.25 becomes 0.2.
    const engine::Color dark{0.4f, 0.8f, 0.2f, 0.9f};
    left.color = own;
    struct Step {
        const char* what;
        std::function<void()> act;
        engine::Color expected;
    };
    auto& e = f.host.engine;
    // The steps build on one another, so their order matters. The last two check that a colour set
    // during the hold survives the release instead of being overwritten by the one from before the
    // press.
    const Step steps[] = {
        {"pressed", [&] { e.pointerDown({-200, 0}); }, dark},
        {"moved over another button", [&] { e.pointerMove({200, 0}); }, own},
        {"back over it", [&] { e.pointerMove({-190, 5}); }, dark},
        {"released", [&] { e.pointerUp({-190, 5}); }, own},
        {"pressed again", [&] { e.pointerDown({-200, 0}); }, dark},
        {"given a colour by code", [&] { left.color = {0, 0, 1, 1}; }, {0, 0, 1, 1}},
        {"released after that", [&] { e.pointerUp({-200, 0}); }, {0, 0, 1, 1}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(left.color, step.expected) << step.what;
    }
    EXPECT_THAT(f.clicks, ElementsAre("Left", "Left"));

    // The row's colour was never set, so the default Color is what it must return to once the
    // 30-unit move turns the press into a drag.
    e.pointerDown({0, 50});
    EXPECT_NE(row.color, engine::Color{});
    e.pointerMove({0, 80});
    EXPECT_EQ(row.color, engine::Color{}) << "a drag presses no button";
    e.pointerUp({0, 80});
}

TEST(Pointer, AClickedButtonKeepsTheColourItsListenerGivesIt)
{
    PointerFixture f;
    engine::Image& right = f.host.find("Right").getComponent<engine::Image>();
    // The listener runs as part of the release, so undoing the held colour must not wipe out what
    // it sets.
    f.host.find("Right").getComponent<engine::Button>().addSceneListener([&] { right.color = {1, 0, 0, 1}; });
    f.host.engine.pointerDown({200, 0});
    f.host.engine.pointerUp({200, 0});
    EXPECT_EQ(right.color, (engine::Color{1, 0, 0, 1}));
}

TEST(Pointer, AFaultInScrollingIsContained)
{
    PointerFixture f;
    // Without content there is nothing to scroll. The wheel turn and the 50-unit drag must both
    // return normally, and together they leave a single log line.
    f.host.find("View").getComponent<engine::ScrollView>().content = nullptr;
    f.host.engine.wheel({0, -50}, {0, -120});
    f.host.engine.pointerDown({0, 50});
    f.host.engine.pointerMove({0, 100});
    f.host.engine.pointerUp({0, 100});
    EXPECT_EQ(f.host.logLines().size(), 1u);
}

}  // namespace
