/*
 * Checks which button a press reaches, which listeners it runs, and how objects and components are
 * looked up. Tests build a small scene through the host and step it once before pressing or
 * searching. Buttons made by placeButton append their name to a list, so the order of entries
 * shows what ran; the hit tests instead compare the object returned by press. Two parameterised
 * suites cover overlapping targets and cards turned out of the plane.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/support/case_name.h"

using engine::Button;
using engine::Image;
using engine::Object;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;
using testing::ElementsAre;

namespace {

// Gives the object an Image to catch the press and a Button to answer it. The listener copies the
// name but refers to the caller's list, so the list must outlive the scene; the tests declare it
// before the host for that reason.
Object& placeButton(Scene& s, const std::string& name, std::vector<std::string>& clicks, Object* parent = nullptr)
{
    Object& o = s.createObject(name, parent);
    o.addComponent<Image>();
    o.addComponent<Button>().addSceneListener([&clicks, name] { clicks.push_back(name); });
    return o;
}

TEST(ButtonListeners, RemoveAllKeepsSceneBoundOnes)
{
    std::vector<std::string> clicks;
    TestHost host;
    host.load("T", [&](Scene& s) { placeButton(s, "B", clicks); });
    host.step();
    Button& button = host.find("B").getComponent<Button>();
    button.addListener([&] { clicks.push_back("code"); });
    host.click(host.find("B"));
    button.removeAllListeners();
    host.click(host.find("B"));
    // The listener bound by the scene survives the removal, and on the first press it runs ahead
    // of the one added by code.
    EXPECT_THAT(clicks, ElementsAre("B", "code", "B"));
}

TEST(ButtonListeners, PressRunsASnapshot)
{
    std::vector<std::string> clicks;
    TestHost host;
    host.load("T", [&](Scene& s) { placeButton(s, "B", clicks); });
    host.step();
    Button& button = host.find("B").getComponent<Button>();
    // This listener rewrites the list it is being called from. The press has to walk a copy, or
    // the removal would pull the running listener from under it and the new one could run in the
    // same press.
    button.addListener([&] {
        clicks.push_back("first");
        button.removeAllListeners();
        button.addListener([&] { clicks.push_back("added during press"); });
    });
    host.click(host.find("B"));
    EXPECT_THAT(clicks, ElementsAre("B", "first"));
}

TEST(ButtonListeners, ClickRefusesAnInactiveObject)
{
    std::vector<std::string> clicks;
    TestHost host;
    host.load("T", [&](Scene& s) { placeButton(s, "B", clicks).setActive(false); });
    host.step();
    // The object is taken by index because a lookup by name does not find an inactive one, and the
    // exception must come from click itself.
    EXPECT_THROW(host.click(host.scene().root(0)), std::logic_error);
    EXPECT_TRUE(clicks.empty());
}

// A press at a point in canvas coordinates and the name of the object expected to take it, with
// "none" standing for a null result. GoogleTest finds PrintTo by argument lookup and prints the
// name instead of raw bytes.
struct PressCase {
    const char* name;
    float x, y;
    const char* clicked;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class HitTesting : public testing::TestWithParam<PressCase> {};

TEST_P(HitTesting, PressGoesToTheTopmostTarget)
{
    std::vector<std::string> clicks;
    TestHost host;
    // Later objects lie over earlier ones, so Back, created first and covering -200 to 200 on both
    // axes, receives what the others let through. Objects without a size of their own are 100 by
    // 100.
    host.load("T", [&](Scene& s) {
        Object& back = placeButton(s, "Back", clicks);
        back.transform().size = {400, 400};
        // A labelled button: its label image has no button, so the press climbs to the parent.
        Object& labelled = placeButton(s, "Labelled", clicks);
        labelled.transform().localPosition = {-150, 0, 0};
        Object& label = labelled.createChild("Label");
        label.addComponent<Image>();
        label.transform().size = {40, 40};
        // A panel with a full-size background and no button swallows what lies beneath it.
        Object& panel = s.createObject("Panel");
        panel.transform().localPosition = {150, 0, 0};
        panel.addComponent<Image>();
        // Hidden and non-target images catch nothing.
        Object& hidden = s.createObject("Hidden");
        hidden.transform().localPosition = {0, 150, 0};
        hidden.addComponent<Image>().setEnabled(false);
        Object& decoration = s.createObject("Decoration");
        decoration.transform().localPosition = {0, -150, 0};
        decoration.addComponent<Image>().raycastTarget = false;
    });
    host.step();
    const PressCase& c = GetParam();
    // At (-150, 10) the press meets the 40 by 40 label, which spans y from -20 to 20, and climbs
    // to its parent's button. At (150, 0) the panel stops it although Back lies below.
    Object* clicked = host.engine.press({c.x, c.y});
    EXPECT_EQ(clicked ? clicked->name() : std::string("none"), c.clicked);
}

// Test names may not contain spaces, so entries such as "disabled image" go through caseName
// first.
INSTANTIATE_TEST_SUITE_P(Engine, HitTesting,
                         testing::Values(PressCase{"background", 0, 0, "Back"},
                                         PressCase{"label", -150, 10, "Labelled"},
                                         PressCase{"panel", 150, 0, "none"},
                                         PressCase{"disabled image", 0, 150, "Back"},
                                         PressCase{"not a target", 0, -150, "Back"},
                                         PressCase{"outside", 500, 500, "none"}),
                         [](const auto& info) { return caseName(info.param.name); });

// Euler angles for the card, a press point and the expected taker. The card is 100 by 100 with its
// centre at the origin.
struct TurnCase {
    const char* name;
    Vector3 turn;
    float x, y;
    const char* clicked;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class HitThroughTurns : public testing::TestWithParam<TurnCase> {};

// A card turned out of the canvas plane shows squashed and catches presses only where it shows.
TEST_P(HitThroughTurns, CatchesOnlyWhereTheCardShows)
{
    std::vector<std::string> clicks;
    TestHost host;
    const TurnCase& c = GetParam();
    host.load("T", [&](Scene& s) {
        placeButton(s, "Back", clicks).transform().size = {400, 400};
        placeButton(s, "Card", clicks).transform().setLocalEulerAngles(c.turn);
    });
    host.step();
    Object* clicked = host.engine.press({c.x, c.y});
    EXPECT_EQ(clicked ? clicked->name() : std::string("none"), c.clicked);
}

// A turn of 60 degrees halves the visible half-width, 50 * cos 60 = 25, so 20 hits and 40 falls
// through to Back. At 90 degrees the card has no visible width, and a press must not hit it at the
// centre or far out. Turned 45 degrees in the plane, its corner reaches 70.7 along x, so 65 is
// still inside.
INSTANTIATE_TEST_SUITE_P(Engine, HitThroughTurns,
                         testing::Values(TurnCase{"y60_inside", {0, 60, 0}, 20, 0, "Card"},
                                         TurnCase{"y60_beside", {0, 60, 0}, 40, 0, "Back"},
                                         TurnCase{"y90_edge_on", {0, 90, 0}, 0, 0, "Back"},
                                         TurnCase{"y90_far", {0, 90, 0}, 180, 0, "Back"},
                                         TurnCase{"x60_inside", {60, 0, 0}, 0, 20, "Card"},
                                         TurnCase{"x60_beside", {60, 0, 0}, 0, 40, "Back"},
                                         TurnCase{"z45_corner", {0, 0, 45}, 65, 0, "Card"}),
                         [](const auto& info) { return caseName(info.param.name); });

// A bar hung from its top edge at the origin covers the area below the origin only.
TEST(HitTesting, FollowsThePivot)
{
    std::vector<std::string> clicks;
    TestHost host;
    host.load("T", [&](Scene& s) {
        Object& bar = placeButton(s, "Bar", clicks);
        bar.transform().size = {200, 40};
        bar.transform().pivot = {0.5f, 1.0f};
    });
    host.step();
    // With the pivot on the top edge the bar spans y from -40 to 0. Treated as centred it would
    // span -20 to 20 and both results would be reversed.
    EXPECT_NE(host.engine.press({0, -30}), nullptr);
    EXPECT_EQ(host.engine.press({0, 10}), nullptr);
}

TEST(Lookup, ByPathUnderAParent)
{
    TestHost host;
    host.load("T", [&](Scene& s) {
        Object& panel = s.createObject("Panel");
        Object& hidden = panel.createChild("Hidden");
        hidden.createChild("Button");
        hidden.setActive(false);
    });
    host.step();
    Object& panel = host.scene().root(0);
    Object& button = panel.child(0).child(0);
    // Each path segment names a direct child, and inactive objects are found too. "Button" alone
    // fails because it is a grandchild, and the trailing slash leaves an empty last segment that
    // matches no child.
    EXPECT_EQ(panel.findPath("Hidden/Button"), &button);
    EXPECT_EQ(panel.findPath("Hidden"), &panel.child(0));
    EXPECT_EQ(panel.findPath("Hidden/Missing"), nullptr);
    EXPECT_EQ(panel.findPath("Button"), nullptr);
    EXPECT_EQ(panel.findPath("Hidden/Button/"), nullptr);
}

TEST(Lookup, ByTypeOnObjectAndSubtree)
{
    TestHost host;
    host.load("T", [&](Scene& s) {
        Object& root = s.createObject("Root");
        Object& hidden = root.createChild("Hidden");
        hidden.addComponent<Button>();
        hidden.setActive(false);
        root.createChild("Shown").createChild("Deep").addComponent<Image>();
    });
    host.step();
    Object& root = host.find("Root");
    EXPECT_EQ(root.tryGetComponent<Image>(), nullptr);
    EXPECT_THROW(root.getComponent<Image>(), engine::MissingComponent);
    // The search goes below direct children: the image sits on Deep, a grandchild of the root.
    EXPECT_EQ(&root.getComponentInChildren<Image>(), root.child(1).child(0).tryGetComponent<Image>());
    EXPECT_EQ(root.tryGetComponentInChildren<Button>(), nullptr);
    // Passing true includes inactive objects; without it the button on Hidden is skipped, as in
    // the lookup by name through the engine.
    EXPECT_NE(root.tryGetComponentInChildren<Button>(true), nullptr);
    EXPECT_EQ(host.engine.find("Hidden"), nullptr);
    EXPECT_EQ(root.findChild("Shown"), &root.child(1));
    EXPECT_THROW(root.child(2), std::out_of_range);
}

}  // namespace
