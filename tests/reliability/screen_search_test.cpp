/*
 * Small scenes of squares and buttons are loaded into a test host, and the points the search
 * reports are checked against what the engine itself answers to a press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/screen_search.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

using engine::Object;
using engine::Scene;
using testing::UnorderedElementsAre;

namespace {

Object& box(Scene& s, const std::string& name, float x, float y, float side, Object* parent = nullptr)
{
    Object& o = s.createObject(name, parent);
    o.transform().localPosition = {x, y, 0};
    o.transform().size = {side, side};
    o.addComponent<engine::Image>();
    return o;
}

Object& button(Scene& s, const std::string& name, float x, float y, Object* parent = nullptr)
{
    Object& o = box(s, name, x, y, 100, parent);
    o.addComponent<engine::Button>();
    return o;
}

// What the pointer can reach: a button once however many of its parts are drawn, through a
// label that takes the press for it, but not under a cover, nor while its button is off.
TEST(PressPoints, ListEachButtonAPressReachesWithAPointThatReachesIt)
{
    engine::TestHost host;
    host.load("T", [](Scene& s) {
        button(s, "Plain", -200, 0);
        Object& labelled = button(s, "Labelled", 0, 0);
        box(s, "Label", 0, 0, 40, &labelled);
        box(s, "Corner", 30, 30, 20, &labelled);
        button(s, "Covered", 200, 0);
        // Taken as centred on its position, the cover spans x from 50 to 350: all of the covered
        // button (150 to 250) and none of the labelled one, which ends at 50.
        box(s, "Cover", 200, 0, 300);
        button(s, "Off", 0, 300).getComponent<engine::Button>().setEnabled(false);
    });
    host.step();

    const std::vector<driver::PressPoint> points = driver::pressPoints(host.engine);
    std::vector<std::string> names;
    for (const driver::PressPoint& p : points) {
        names.push_back(p.button->name());
        // The engine must give back the very button the point was listed for, not merely some
        // button.
        EXPECT_EQ(host.engine.press(p.point), p.button) << p.button->name();
    }
    // The match is exact, so a button listed twice, once for each of its drawn parts, fails just
    // as a missing one does.
    EXPECT_THAT(names, UnorderedElementsAre("Plain", "Labelled"));
}

TEST(PressPoints, NoneUnderAFullCover)
{
    engine::TestHost host;
    host.load("T", [](Scene& s) {
        button(s, "Under", 0, 0);
        box(s, "Card", 0, 0, 2000);
    });
    host.step();
    EXPECT_TRUE(driver::pressPoints(host.engine).empty());
}

}  // namespace
