/*
 * Checks what the engine hands over for drawing: which objects, in what order, with which corners
 * and clip. Each test builds a small scene, steps it once and asks the engine for its draw list;
 * the press test sends points to the same engine to see that clicks honour the same clip. Expected
 * positions are worked out by hand from the transforms, with y pointing up and pivots in the
 * middle unless set otherwise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

using engine::DrawItem;
using engine::Image;
using engine::Object;
using engine::Rect;
using engine::Scene;
using engine::TestHost;
using engine::Text;
using engine::Vector2;
using testing::ElementsAre;

namespace {

// Marks text items with a suffix, since an object with both an image and a text yields two entries
// of the same name.
std::vector<std::string> drawnNames(const TestHost& host)
{
    std::vector<std::string> names;
    for (const DrawItem& item : host.engine.drawList()) {
        names.push_back(item.object->name() + (item.text ? ":text" : ""));
    }
    return names;
}

// Corners run from lower left through lower right and upper right to upper left, as they lie
// before any turn. The loop reads four entries, so expected must hold that many; the tolerance
// takes up rounding from the rotations.
void expectCorners(const DrawItem& item, const std::vector<Vector2>& expected)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(item.corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(item.corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

TEST(DrawList, ActiveHierarchyInOrderWithoutWhatIsOff)
{
    TestHost host;
    host.load("T", [](Scene& s) {
        Object& a = s.createObject("A");
        a.addComponent<Image>();
        Object& a1 = a.createChild("A1");
        // The text is added first and the image second, yet the image is drawn first, so the text
        // stays on top.
        a1.addComponent<Text>();
        a1.addComponent<Image>();
        Object& a2 = a.createChild("A2");
        // Switching off the component hides just this image; A2a below it is still drawn, unlike
        // Under, whose parent object is switched off.
        a2.addComponent<Image>().setEnabled(false);
        a2.createChild("A2a").addComponent<Image>();
        Object& hidden = s.createObject("Hidden");
        hidden.addComponent<Image>();
        hidden.createChild("Under").addComponent<Image>();
        hidden.setActive(false);
        s.createObject("Gone").addComponent<Image>();
        s.createObject("Last").addComponent<Text>();
    });
    host.step();
    // No step follows, so the list must leave out a destroyed object at once.
    host.engine.destroy(host.find("Gone"));
    EXPECT_THAT(drawnNames(host), ElementsAre("A", "A1", "A1:text", "A2a", "Last:text"));
}

TEST(DrawList, CornersGoThroughTheWholeTransform)
{
    TestHost host;
    host.load("T", [](Scene& s) {
        Object& parent = s.createObject("Parent");
        parent.transform().localPosition = {100, 50, 0};
        parent.transform().localScale = {2, 2, 1};
        Object& bar = parent.createChild("Bar");
        // The local 10 is doubled by the parent's scale: 100 + 2 * 10 = 120, which is where the
        // pivot lands.
        bar.transform().localPosition = {10, 0, 0};
        bar.transform().size = {40, 10};
        bar.transform().pivot = {0, 1};
        bar.addComponent<Image>();
        Object& card = s.createObject("Card");
        card.transform().setLocalEulerAngles({0, 60, 0});
        card.addComponent<Image>();
        // Created after Card but listed before it, because the list follows the hierarchy and not
        // the order of creation.
        Object& turned = parent.createChild("Turned");
        turned.transform().setLocalEulerAngles({0, 0, 90});
        turned.transform().size = {20, 10};
        turned.addComponent<Image>();
    });
    host.step();
    const std::vector<DrawItem> items = host.engine.drawList();
    ASSERT_EQ(items.size(), 3u);
    // Hung from its top-left corner at (120, 50), twice its size.
    expectCorners(items[0], {{120, 30}, {200, 30}, {200, 50}, {120, 50}});
    // Turned a quarter about z: its lower-left corner comes to the lower right.
    expectCorners(items[1], {{110, 30}, {110, 70}, {90, 70}, {90, 30}});
    // A 100-wide card turned 60 degrees about y shows half as wide.
    expectCorners(items[2], {{-25, -50}, {25, -50}, {25, 50}, {-25, 50}});
}

// Two nested scroll views: the inner one's content is clipped to the overlap of both viewports.
struct ClipFixture {
    TestHost host;
    std::vector<std::string> clicks;

    ClipFixture()
    {
        host.load("T", [this](Scene& s) {
            Object& back = s.createObject("Back");
            // Lies under everything and has a button, so a press that the row does not get is
            // heard here.
            back.transform().size = {1000, 1000};
            back.addComponent<Image>();
            back.addComponent<engine::Button>().addSceneListener([this] { clicks.push_back("Back"); });
            Object& outer = s.createObject("Outer");
            outer.transform().size = {200, 200};
            Object& outerContent = outer.createChild("OuterContent");
            outerContent.transform().size = {200, 600};
            outer.addComponent<engine::ScrollView>().content = outerContent;
            Object& inner = outerContent.createChild("Inner");
            inner.transform().localPosition = {100, 0, 0};
            inner.transform().size = {100, 100};
            Object& row = inner.createChild("Row");
            row.transform().size = {300, 50};
            row.addComponent<Image>();
            row.addComponent<engine::Button>().addSceneListener([this] { clicks.push_back("Row"); });
            inner.addComponent<engine::ScrollView>().content = row;
        });
        host.step();
    }
};

TEST(DrawList, ClipIsTheOverlapOfEnclosingViewports)
{
    ClipFixture f;
    const std::vector<DrawItem> items = f.host.engine.drawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].clip.has_value());
    ASSERT_TRUE(items[1].clip.has_value());
    // Inner's viewport spans x 50 to 150 and y -50 to 50; the outer one ends at x 100 and cuts it
    // there.
    EXPECT_EQ(*items[1].clip, (Rect{50, -50, 100, 50}));
    // A scroll view that is off clips nothing.
    f.host.find("Inner").getComponent<engine::ScrollView>().setEnabled(false);
    EXPECT_EQ(*f.host.engine.drawList()[1].clip, (Rect{-100, -100, 100, 100}));
}

TEST(DrawList, PressesOutsideTheClipReachWhatLiesBeneath)
{
    ClipFixture f;
    // The row (held at the top of its viewport) spans x -50 to 250, y 0 to 50.
    f.host.engine.press({75, 20});
    f.host.engine.press({200, 20});
    // Inside the outer viewport but left of the inner one, which starts at x 50.
    f.host.engine.press({0, 20});
    EXPECT_THAT(f.clicks, ElementsAre("Row", "Back", "Back"));
}

}  // namespace
