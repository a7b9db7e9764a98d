/*
 * Checks three components that switch objects on or off by where a list row or a map marker lies
 * in a scrolled window. buildRow makes the chain of window, content and row for the two list
 * components, and a helper for each component builds a scene, runs it and returns the resulting
 * active flags and the log. The cases pin down the bounds of the visible span, and the setups in
 * which a component has to leave things as they are without logging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/map_here_on_off.h"
#include "effects/node_on_off_controller.h"
#include "effects/panel_node_on_off.h"
#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

// A scrolled list: the window holds `markerSlots` objects, whose children `top` and `bottom`
// are the top marker at y = 100 and the bottom marker at y = -100, and then the content, scrolled
// by `contentY`, holding one row.
struct ListLayout {
    // Slots take the child indices 0 to markerSlots - 1 and the content follows them. A top or
    // bottom index outside that range, such as 9, places no marker.
    std::size_t markerSlots;
    std::size_t top;
    std::size_t bottom;
    float contentY = 0.0f;
    float rowY = 0.0f;
};

Object& buildRow(Scene& s, const ListLayout& layout)
{
    Object& window = s.createObject("Window");
    // The slots share one name, so a marker can be told apart just by its child index; they must
    // be made before the content.
    for (std::size_t i = 0; i < layout.markerSlots; ++i) {
        Object& slot = window.createChild("Slot");
        if (i == layout.top) {
            slot.transform().localPosition.y = 100.0f;
        }
        if (i == layout.bottom) {
            slot.transform().localPosition.y = -100.0f;
        }
    }
    Object& content = window.createChild("Content");
    content.transform().localPosition.y = layout.contentY;
    Object& row = content.createChild("Row");
    row.transform().localPosition.y = layout.rowY;
    return row;
}

using Parts = std::vector<bool>;

// A word-book row with the given parts, one frame after the list is shown.
Parts panelRowAfterOneFrame(const ListLayout& layout, const Parts& parts, std::vector<std::string>& log)
{
    TestHost host;
    Object* row = nullptr;
    host.load("T", [&](Scene& s) {
        row = &buildRow(s, layout);
        for (bool on : parts) {
            row->createChild("Part").setActive(on);
        }
        row->addComponent<PanelNodeOnOff>();
    });
    host.step();
    Parts shown;
    for (Object* part : row->children()) {
        // activeSelf gives the part's own flag, whatever the state of its parents.
        shown.push_back(part->activeSelf());
    }
    log = host.logLines();
    return shown;
}

constexpr ListLayout panelList(float rowY, float contentY = 0.0f)
{
    // The arguments come row first, while the struct holds the content's scroll first. Top is
    // child 0 and bottom is child 1.
    return {3, 0, 1, contentY, rowY};
}

TEST(PanelNodeOnOff, SwitchesItsFourPartsWhenChildZeroDisagreesWithTheWindow)
{
    struct Case {
        std::string name;
        ListLayout layout;
        // Child 0 stands for the whole row: the parts are written just when it disagrees with the
        // window. Inside, {true, false, false, false} therefore stays as it is, while outside
        // {true, false, true, false} goes off as a whole.
        Parts before;
        Parts after;
    };
    // The row's world y must lie above -100 and below 100 + 60 = 160. Scroll and row place add up:
    // -150 + 50 = -100 is on the bottom marker and so out.
    const Parts on{true, true, true, true};
    const Parts off{false, false, false, false};
    const std::vector<Case> cases = {
        {"on the bottom marker is out", panelList(-100.0f), on, off},
        {"just above the bottom marker is in", panelList(-99.5f), off, on},
        {"just under 60 above the top marker is in", panelList(159.5f), off, on},
        {"60 above the top marker is out", panelList(160.0f), on, off},
        {"the scroll of the content counts", panelList(-150.0f, 50.0f), on, off},
        {"in with child 0 on: the others are left off", panelList(0.0f), {true, false, false, false},
         {true, false, false, false}},
        {"out with child 0 off: the others are left on", panelList(300.0f), {false, true, true, true},
         {false, true, true, true}},
        {"out with child 0 on: all go off", panelList(300.0f), {true, false, true, false}, off},
        {"a fifth child is not a part", panelList(0.0f), {false, false, false, false, false},
         {true, true, true, true, false}},
        {"a row of two parts switches two", panelList(0.0f), {false, false}, {true, true}},
        {"a row without parts does nothing", panelList(0.0f), {}, {}},
        {"a window holding only the content: nothing", {0, 9, 9, 0.0f, 300.0f}, on, on},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        EXPECT_EQ(panelRowAfterOneFrame(c.layout, c.before, log), c.after);
        EXPECT_TRUE(log.empty());
    }
}

TEST(PanelNodeOnOff, WaitsWhileItsListIsOffAndCorrectsThePartsOnTheFirstFrameBack)
{
    struct Case {
        std::string name;
        float shownRowY;
        float hiddenRowY;
        // The state expected once the list is back. In both cases it is the opposite of what the
        // first frame set, which is why the check during the hidden time uses !parts.
        bool parts;
    };
    const std::vector<Case> cases = {
        {"scrolled out while hidden", 0.0f, 300.0f, false},
        {"scrolled in while hidden", 300.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        Object* window = nullptr;
        Object* row = nullptr;
        host.load("T", [&](Scene& s) {
            row = &buildRow(s, panelList(c.shownRowY));
            window = row->parent()->parent();
            for (int i = 0; i < 4; ++i) {
                row->createChild("Part");
            }
            row->addComponent<PanelNodeOnOff>();
        });
        host.step();
        window->setActive(false);
        // Moved while the window is off, so the parts now disagree with the row's place until the
        // component runs again.
        row->transform().localPosition.y = c.hiddenRowY;
        host.run(0.5f);
        for (Object* part : row->children()) {
            EXPECT_EQ(part->activeSelf(), !c.parts) << "nothing runs while the list is off";
        }

        window->setActive(true);
        // One frame has to be enough, or the list would come back with stale parts showing.
        host.step();
        for (Object* part : row->children()) {
            EXPECT_EQ(part->activeSelf(), c.parts);
        }
    }
}

// A destination-list row whose button starts in the given state, one frame after the list is shown.
bool nodeButtonAfterOneFrame(const ListLayout& layout, bool before, std::vector<std::string>& log)
{
    TestHost host;
    Object* button = nullptr;
    host.load("T", [&](Scene& s) {
        Object& row = buildRow(s, layout);
        button = &row.createChild("Button");
        button->setActive(before);
        row.addComponent<NodeOnOffController>().MyButton = button;
    });
    host.step();
    log = host.logLines();
    return button->activeSelf();
}

constexpr ListLayout nodeList(float rowY)
{
    // Slot 0 stays at y = 0 and is no marker here; top and bottom are children 1 and 2, one
    // further along than in panelList.
    return {3, 1, 2, 0.0f, rowY};
}

TEST(NodeOnOffController, ShowsTheButtonOnlyBetweenTheBottomAnd30AboveTheTop)
{
    struct Case {
        std::string name;
        ListLayout layout;
        bool before;
        bool after;
    };
    // The margin above the top is 30, against 60 for the panel: 100 + 30 = 130 is out and 129.5 is
    // in. In the last case the window has two children, one slot and the content, so there is no
    // child 2 to read; y = 500 is out of the usual span, yet the button stays on.
    const std::vector<Case> cases = {
        {"on the bottom marker is out", nodeList(-100.0f), true, false},
        {"just above the bottom marker is in", nodeList(-99.5f), false, true},
        {"just under 30 above the top marker is in", nodeList(129.5f), false, true},
        {"30 above the top marker is out", nodeList(130.0f), true, false},
        {"in and on stays on", nodeList(0.0f), true, true},
        {"out and off stays off", nodeList(500.0f), false, false},
        {"a window with too few children: nothing", {1, 9, 9, 0.0f, 500.0f}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        EXPECT_EQ(nodeButtonAfterOneFrame(c.layout, c.before, log), c.after);
        EXPECT_TRUE(log.empty());
    }
}

TEST(NodeOnOffController, ARowWithoutAGrandparentDoesNothing)
{
    TestHost host;
    Object* button = nullptr;
    host.load("T", [&](Scene& s) {
        Object& row = s.createObject("Content").createChild("Row");
        // Far outside the span of the other cases, so a button still on shows that the row was not
        // judged. Its parent "Content" is a root object and there is no window above it.
        row.transform().localPosition.y = 10000.0f;
        button = &row.createChild("Button");
        row.addComponent<NodeOnOffController>().MyButton = button;
    });
    host.step();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(host.logLines().empty());
}

// Which window markers a city marker is given.
enum class Markers { Both, NoRight, NoLeft, LeftRemoved };

// A city marker on a map scrolled by 1000 units, its label in the given state, one frame after
// the map is shown; the window's edges are at x = -200 and x = 200.
bool labelAfterOneFrame(float localX, bool before, Markers markers, std::vector<std::string>& log)
{
    TestHost host;
    Object* label = nullptr;
    Object* left = nullptr;
    host.load("T", [&](Scene& s) {
        Object& right = s.createObject("R");
        right.transform().localPosition.x = 200.0f;
        left = &s.createObject("L");
        left->transform().localPosition.x = -200.0f;
        Object& content = s.createObject("Map");
        // The scroll makes local and world x differ by 1000: a city at world -250 has local x =
        // -1250. Only a toggle that compares world places passes the cases.
        content.transform().localPosition.x = 1000.0f;
        Object& city = content.createChild("City");
        city.transform().localPosition.x = localX;
        label = &city.createChild("Name");
        label->setActive(before);
        MapHereOnOff& toggle = city.addComponent<MapHereOnOff>();
        toggle.myTextObj = label;
        if (markers != Markers::NoRight) {
            toggle.RtopObj = right;
        }
        if (markers != Markers::NoLeft) {
            toggle.LbottomObj = left;
        }
    });
    if (markers == Markers::LeftRemoved) {
        // The first frame runs with both markers, so the toggle has already worked once when the
        // left one goes. The label is set back afterwards because that frame may have switched it:
        // at x = 0 it is inside and comes on.
        host.step();
        host.engine.destroy(*left);
        label->setActive(before);
    }
    host.step();
    log = host.logLines();
    return label->activeSelf();
}

TEST(MapHereOnOff, ShowsTheLabelOnlyWithin50BeyondEitherEdge)
{
    struct Case {
        std::string name;
        float worldX;
        bool before;
        Markers markers;
        bool after;
    };
    // The span is open at both ends, from -200 - 50 = -250 to 200 + 50 = 250. Where a marker was
    // never given, 900 is outside and the label starts on, so it would go off if it were judged.
    const std::vector<Case> cases = {
        {"50 left of the left edge is out", -250.0f, true, Markers::Both, false},
        {"just inside the left margin is in", -249.5f, false, Markers::Both, true},
        {"just inside the right margin is in", 249.5f, false, Markers::Both, true},
        {"50 right of the right edge is out", 250.0f, true, Markers::Both, false},
        {"in and on stays on", 0.0f, true, Markers::Both, true},
        {"without the right marker: nothing", 900.0f, true, Markers::NoRight, true},
        {"without the left marker: nothing", 900.0f, true, Markers::NoLeft, true},
        {"a marker removed later: nothing", 0.0f, false, Markers::LeftRemoved, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // Takes the map's scroll off again, so that the cases can be written as world places.
        EXPECT_EQ(labelAfterOneFrame(c.worldX - 1000.0f, c.before, c.markers, log), c.after);
        EXPECT_TRUE(log.empty());
    }
}

}  // namespace
