/*
 * Checks that a scroll view keeps its content within its edges and that a scroll bar's thumb shows
 * the visible share. The base fixture builds a viewport with content and steps once, and the
 * derived one adds a bar and a thumb tied to the same view. Tests then move the content through
 * scrollBy or by setting its position or size, and a further step lets the view and the bar catch
 * up. Vertical offsets grow as the content moves up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Scene;
using engine::ScrollView;
using engine::TestHost;
using engine::Vector2;
using engine::Vector3;

namespace {

// A 400 × 300 viewport hung from its top edge, with content of the given size also hung from
// its top edge, at local position (0, 0, 0).
struct ScrollFixture {
    TestHost host;
    Object* content = nullptr;
    ScrollView* view = nullptr;

    // The scene callback captures the constructor's parameters by reference, so it must not run
    // after the constructor returns. It also fills content and view, which the tests use directly.
    explicit ScrollFixture(Vector2 contentSize, bool horizontal = false)
    {
        host.load("T", [&](Scene& s) {
            Object& viewport = s.createObject("Viewport");
            viewport.transform().localPosition = {0, 200, 0};
            viewport.transform().size = {400, 300};
            viewport.transform().pivot = {0.5f, 1.0f};
            content = &viewport.createChild("Content");
            content->transform().size = contentSize;
            content->transform().pivot = {0.5f, 1.0f};
            view = &viewport.addComponent<ScrollView>();
            view->content = content;
            view->horizontal = horizontal;
        });
        host.step();
    }
    Vector3 at() const { return content->transform().localPosition; }
};

TEST(ScrollView, ContentAtTheOriginShowsItsTop)
{
    ScrollFixture f({400, 1000});
    expectNear(f.at(), {0, 0, 0});
    EXPECT_EQ(f.view->offset(), (Vector2{0, 0}));
}

TEST(ScrollView, ScrollingStopsAtBothEnds)
{
    struct Case {
        Vector2 delta;
        float y;
    };
    // 1000 of content in 300 of viewport: 700 to scroll.
    const Case cases[] = {{{0, 200}, 200}, {{0, 700}, 700}, {{0, 5000}, 700}, {{0, -10}, 0}, {{50, 100}, 100}};
    // A new fixture for each case keeps the deltas from adding up. A delta of 5000 stops at 1000 -
    // 300 = 700, -10 stays at 0, and {50, 100} moves only in y because horizontal is off by
    // default.
    for (const Case& c : cases) {
        ScrollFixture f({400, 1000});
        f.view->scrollBy(c.delta);
        expectNear(f.at(), {0, c.y, 0});
        EXPECT_NEAR(f.view->offset().y, c.y, 1e-3f);
    }
}

TEST(ScrollView, ContentSmallerThanTheViewportStaysAtItsStart)
{
    ScrollFixture f({400, 100});
    f.view->scrollBy({0, 50});
    expectNear(f.at(), {0, 0, 0});
    // Setting the position directly bypasses scrollBy, so here it is the step that has to pull the
    // content back.
    f.content->transform().localPosition = {0, -120, 0};
    f.host.step();
    expectNear(f.at(), {0, 0, 0});
}

// A wide map centred in a centred viewport can be placed anywhere that leaves no gap at its sides.
TEST(ScrollView, HorizontalContentIsKeptWithinItsEdges)
{
    ScrollFixture f({1000, 300}, true);
    Object& viewport = f.host.find("Viewport");
    viewport.transform().pivot = {0.5f, 0.5f};
    f.content->transform().pivot = {0.5f, 0.5f};
    struct Case {
        float placed, kept;
    };
    // The content reaches 500 to either side of its centre and the viewport 200, so the centre may
    // lie between -300 and 300: -600 is kept at -300 and 600 at 300.
    const Case cases[] = {{0, 0}, {-200, -200}, {-600, -300}, {600, 300}};
    for (const Case& c : cases) {
        f.content->transform().localPosition = {c.placed, 0, 0};
        f.host.step();
        expectNear(f.at(), {c.kept, 0, 0});
    }
    // The last case left the content at 300, where the left edges meet and the offset is 0.
    // Scrolling by -1000 stops at -300, which is an offset of -600.
    f.view->scrollBy({-1000, 0});
    EXPECT_NEAR(f.view->offset().x, -600, 1e-3f);
}

TEST(ScrollView, TextContentTakesTheHeightOfItsText)
{
    ScrollFixture f({400, 10});
    auto& text = f.content->addComponent<engine::Text>();
    text.fontSize = 20;
    std::string lines = "first";
    for (int i = 1; i < 40; ++i) {
        lines += "\nline";
    }
    text.text = lines;
    f.view->fitContentToText = true;
    // The step must come before the scroll: at its first height of 10 the content would fit in the
    // viewport and could not move.
    f.host.step();
    // 40 lines of 29: 1160 high, 860 to scroll.
    EXPECT_FLOAT_EQ(f.content->transform().size.y, 1160);
    f.view->scrollBy({0, 900});
    expectNear(f.at(), {0, 860, 0});
}

TEST(ScrollView, AnEmptyContentReferenceIsAFaultOfThatStep)
{
    ScrollFixture f({400, 1000});
    f.view->content = nullptr;
    EXPECT_THROW(f.view->scrollBy({0, 10}), engine::MissingReference);
    // The direct call lets the exception out, while the step returns normally and leaves one line
    // in the host's log.
    f.host.step();
    EXPECT_EQ(f.host.logLines().size(), 1u);
}

// The 400 x 300 viewport with a 10 x 300 bar beside it, from the viewport's top (y 200) down.
struct BarFixture : ScrollFixture {
    Object* bar = nullptr;
    Object* thumb = nullptr;

    explicit BarFixture(float contentHeight) : ScrollFixture({400, contentHeight})
    {
        bar = &host.engine.scene().createObject("Bar");
        // The viewport's right edge is at x 200 and it spans y 200 to -100, so a bar 10 wide
        // centred here touches it and covers the same height.
        bar->transform().localPosition = {205, 50, 0};
        bar->transform().size = {10, 300};
        bar->addComponent<engine::Image>();
        thumb = &bar->createChild("Thumb");
        thumb->addComponent<engine::Image>();
        auto& scrollBar = bar->addComponent<engine::ScrollBar>();
        scrollBar.view = *view;
        scrollBar.thumb = *thumb;
        host.step();
    }
    // The thumb's top and bottom in the bar's space.
    Vector2 thumbSpan() const
    {
        // The rect is measured from the thumb's pivot, so adding the local position gives the
        // bar's space. The result carries the top in x and the bottom in y.
        const engine::Rect r = thumb->transform().rect();
        const float y = thumb->transform().localPosition.y;
        return {y + r.yMax, y + r.yMin};
    }
    bool shown() const
    {
        return bar->getComponent<engine::Image>().isOn() && thumb->getComponent<engine::Image>().isOn();
    }
};

TEST(ScrollBar, ItsThumbShowsTheShareAndThePlaceOfWhatIsInSight)
{
    struct Case {
        float content;
        float scrolled;
        float top, bottom;
    };
    // The track runs from 150 down to -150.
    const Case cases[] = {{1200, 0, 150, 75}, {1200, 900, -75, -150}, {1200, 450, 37.5f, -37.5f},
                          {600, 150, 75, -75}, {100000, 0, 150, 126}};
    // For 1200 of content the thumb is 300 / 1200 of the track, 75 long, which leaves 225 to
    // travel. Scrolled 450 of 900, it has gone down 112.5, from 150 to 37.5. For 100000 the share
    // would be 0.9, but the thumb stays 24 long.
    for (const Case& c : cases) {
        BarFixture f(c.content);
        f.view->scrollBy({0, c.scrolled});
        f.host.step();
        EXPECT_TRUE(f.shown()) << c.content;
        EXPECT_NEAR(f.thumbSpan().x, c.top, 0.01f) << c.content << " at " << c.scrolled;
        EXPECT_NEAR(f.thumbSpan().y, c.bottom, 0.01f) << c.content << " at " << c.scrolled;
    }
}

TEST(ScrollBar, IsHiddenWhileTheContentFitsAndBackWhenItGrows)
{
    BarFixture f(300);
    EXPECT_FALSE(f.bar->getComponent<engine::Image>().isOn());
    EXPECT_FALSE(f.thumb->getComponent<engine::Image>().isOn());
    // A height equal to the viewport's 300 counts as fitting, and a single unit more brings the
    // bar back.
    f.content->transform().size.y = 301;
    f.host.step();
    EXPECT_TRUE(f.shown());
}

}  // namespace
