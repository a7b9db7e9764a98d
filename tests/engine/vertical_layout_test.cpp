/*
 * Checks that the layout stacks rows downwards, sizes its content to fit, and does so in time for
 * the scroll view to use the new height. List builds a viewport 100 high around an empty content
 * object, and the tests add rows before stepping the host.
 */
#include "engine/ui/vertical_layout.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

struct List {
    TestHost host;
    Object* content = nullptr;
    VerticalLayout* layout = nullptr;
    ScrollView* scroll = nullptr;

    List()
    {
        host.load("T", [this](Scene& s) {
            Object& viewport = s.createObject("Viewport");
            viewport.transform().size = {200, 100};
            viewport.transform().pivot = {0.5f, 1.0f};
            content = &viewport.createChild("Content");
            content->transform().size = {200, 0};
            content->transform().pivot = {0.5f, 1.0f};
            layout = &content->addComponent<VerticalLayout>();
            layout->spacing = 10;
            layout->paddingTop = 5;
            scroll = &viewport.addComponent<ScrollView>();
            scroll->content = *content;
        });
        host.step();
    }

    // The x of 7 is a marker: the layout may set y only.
    Object& addRow(float height, Vector2 pivot = {0.5f, 0.5f})
    {
        Object& row = content->createChild("Row");
        row.transform().size = {180, height};
        row.transform().pivot = pivot;
        row.transform().localPosition.x = 7;
        return row;
    }
};

TEST(VerticalLayout, StacksActiveRowsFromTheTopAndHoldsThem)
{
    List f;
    Object& a = f.addRow(40);
    Object& hidden = f.addRow(40);
    hidden.setActive(false);
    Object& b = f.addRow(60, {0.5f, 1.0f});
    f.host.step();

    // Row a starts below the padding at -5, and its central pivot is 20 lower.
    EXPECT_EQ(a.transform().localPosition.y, -25.0f);
    // The hidden row takes neither height nor spacing: 5 + 40 + 10 = 55, and a top pivot adds
    // nothing.
    EXPECT_EQ(b.transform().localPosition.y, -55.0f);
    EXPECT_EQ(b.transform().localPosition.x, 7.0f);
    EXPECT_EQ(f.content->transform().size.y, 115.0f);
}

TEST(VerticalLayout, RowsAddedBetweenFramesAreInRangeOfTheScrollViewInTheNextFrame)
{
    List f;
    for (int i = 0; i < 10; ++i) f.addRow(40);
    f.content->transform().localPosition = {0, 3000, 0};
    f.host.step();
    // Ten rows need 5 + 400 + 90 = 495, so the offset of 3000 is cut to 395. Clamping before the
    // layout ran would use the old height.
    EXPECT_EQ(f.scroll->offset().y, f.content->transform().size.y - 100.0f);

    f.host.engine.destroy(f.content->child(0));
    // No step comes between, so the destroyed row must already be left out of the sum.
    f.layout->arrange();
    EXPECT_EQ(f.content->transform().size.y, 5.0f + 9 * 40 + 8 * 10);
}

}  // namespace
}  // namespace engine
