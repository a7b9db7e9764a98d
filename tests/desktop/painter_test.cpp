/*
 * Draws small scenes with the real Painter into an offscreen frame and reads pixels back. Each
 * test builds its scene through the host, and draw() then steps the engine, fits the canvas and
 * paints the engine's draw list. Colours are compared as opaque ARGB values at canvas points just
 * inside and just outside the expected edges. The sprite catalogue writes to a recording log,
 * which shows whether a sprite was missing.
 */
#include "desktop/painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/offscreen.h"
#include "engine/scene.h"
#include "engine/services/recording_log.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/desktop/front_end_rig.h"

namespace desktop {
namespace {

using engine::Object;
using engine::Scene;

constexpr std::uint32_t white = 0xffffffffu;
constexpr std::uint32_t red = 0xffff0000u;
constexpr std::uint32_t green = 0xff00ff00u;
constexpr std::uint32_t blue = 0xff0000ffu;

// Without a parent the object becomes a root of the scene. The returned reference lets a caller
// set the sprite or reach the object afterwards.
engine::Image& block(Scene& s, const char* name, engine::Vector3 at, engine::Vector2 size, engine::Color color,
                     Object* parent = nullptr)
{
    Object& o = s.createObject(name, parent);
    o.transform().localPosition = at;
    o.transform().size = size;
    engine::Image& image = o.addComponent<engine::Image>();
    image.color = color;
    return image;
}

// A small scene drawn into a 720 x 1280 frame: canvas point (x, y) is pixel (360 + x, 640 - y).
class Drawing : public ::testing::Test {
protected:
    // SDL reads this hint when a texture is created, so it must be set before the first drawing;
    // SetUp runs after the members, the renderer among them, are built.
    void SetUp() override { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

    // The step comes first so that the draw list belongs to the scene as it now stands. A frame
    // the size of the canvas gives scale 1 and no bars.
    void draw()
    {
        host.step();
        painter.begin(Letterbox::fit(720, 1280));
        painter.draw(host.engine.drawList());
        painter.end();
    }
    // Canvas y points up and pixel y down, so (-200, 300) reads pixel (160, 340). Valid points run
    // from -360 to 359 across and from -639 to 640 up.
    std::uint32_t at(float x, float y) const
    {
        // Alpha is forced to opaque so that comparisons depend on colour alone.
        return frame.pixel(static_cast<int>(360 + x), static_cast<int>(640 - y)) | 0xff000000u;
    }

    static PangoText& text() { return sharedText(); }

    engine::TestHost host;
    engine::RecordingLog log;
    Offscreen frame{720, 1280};
    SpriteCatalogue sprites{LEXIGRID_ASSETS_DIR, log};
    Painter painter{frame.renderer(), sprites, text()};
};

TEST_F(Drawing, PlainImagesFillTheirRectanglesInTheirColour)
{
    host.load("T", [](Scene& s) {
        block(s, "Back", {}, {720, 1280}, {1, 1, 1, 1});
        // Centred on (-200, 300), it covers x from -250 to -150 and y from 270 to 330; the points
        // checked lie 5 units either side of the left and top edges.
        block(s, "Red", {-200, 300, 0}, {100, 60}, {1, 0, 0, 1});
        block(s, "HalfBlue", {200, 300, 0}, {100, 100}, {0, 0, 1, 0.5f});
    });
    draw();
    EXPECT_EQ(at(-200, 300), red);
    EXPECT_EQ(at(-245, 300), red);
    EXPECT_EQ(at(-255, 300), white);
    EXPECT_EQ(at(-200, 325), red);
    EXPECT_EQ(at(-200, 335), white);
    // Half blue over white keeps blue at 255 and halves red to about 128; the tolerance of 2
    // allows for rounding.
    const std::uint32_t mixed = at(200, 300);
    EXPECT_NEAR(static_cast<int>(mixed & 0xff), 255, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xff), 128, 2);
}

TEST_F(Drawing, ATurnAboutTheYAxisSquashesAndLaterSiblingsDrawOver)
{
    host.load("T", [](Scene& s) {
        block(s, "Back", {}, {720, 1280}, {1, 1, 1, 1});
        engine::Image& turned = block(s, "Turned", {0, 0, 0}, {200, 100}, {0, 1, 0, 1});
        // The cosine of 60 degrees is 0.5, so the 200 wide block shrinks to x from -50 to 50: 45
        // is green and 60 is white.
        turned.object().transform().setLocalEulerAngles({0, 60, 0});
        // Lies within the height of the turned block and comes later among its siblings, so red
        // must win there.
        block(s, "Over", {0, -40, 0}, {20, 20}, {1, 0, 0, 1});
    });
    draw();
    EXPECT_EQ(at(0, 0), green);
    EXPECT_EQ(at(45, 0), green);
    EXPECT_EQ(at(-45, 0), green);
    EXPECT_EQ(at(60, 0), white);
    EXPECT_EQ(at(0, -40), red);
}

TEST_F(Drawing, AScrollViewClipsItsContentToTheViewport)
{
    host.load("T", [](Scene& s) {
        block(s, "Back", {}, {720, 1280}, {1, 1, 1, 1});
        engine::Image& viewport = block(s, "Viewport", {0, 0, 0}, {200, 100}, {0, 0, 1, 1});
        // The content is four times as tall as the viewport. Green 45 units from the centre shows
        // it covering the blue viewport, and white at 60 shows it cut off at 50.
        engine::Image& content = block(s, "Content", {}, {200, 400}, {0, 1, 0, 1}, &viewport.object());
        engine::ScrollView& view = viewport.object().addComponent<engine::ScrollView>();
        view.content = &content.object();
    });
    draw();
    EXPECT_EQ(at(0, 45), green);
    EXPECT_EQ(at(0, -45), green);
    EXPECT_EQ(at(0, 60), white);
    EXPECT_EQ(at(0, -60), white);
}

TEST_F(Drawing, SpritesAndTextsAreRasterisedAtTheirShownSize)
{
    host.load("T", [](Scene& s) {
        block(s, "Back", {}, {720, 1280}, {1, 1, 1, 1});
        block(s, "Coin", {-200, 0, 0}, {120, 120}, {1, 1, 1, 1}).sprite = "coin";
        engine::Image& panel = block(s, "Panel", {150, 0, 0}, {300, 200}, {1, 1, 1, 1});
        panel.sprite = "panel";
        panel.sliced = true;
        Object& label = s.createObject("Label");
        label.transform().localPosition = {0, -300, 0};
        label.transform().size = {400, 100};
        engine::Text& text = label.addComponent<engine::Text>();
        // The tag's red must override the blue set on the component below.
        text.text = "<color=red>あ</color>";
        text.fontSize = 80;
        text.alignment = engine::TextAlignment::MiddleCenter;
        text.color = {0, 0, 1, 1};
    });
    draw();
    EXPECT_NE(at(-200, 0), white);
    EXPECT_NE(at(150, 0), white);
    int reddish = 0;
    for (int x = -40; x <= 40; ++x) {
        const std::uint32_t p = at(static_cast<float>(x), -300);
        // Strong red with little blue counts as red ink; the white background fails on its blue
        // channel, and untagged blue text on its red one.
        if (((p >> 16) & 0xff) > 200 && (p & 0xff) < 80) ++reddish;
    }
    EXPECT_GT(reddish, 3);
    // The streamed front() is evaluated just when the check fails, so an empty log is not read.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(Drawing, AMissingSpriteIsATintedRectangleLoggedOnce)
{
    host.load("T", [](Scene& s) {
        block(s, "Back", {}, {720, 1280}, {1, 1, 1, 1});
        block(s, "A", {-100, 0, 0}, {50, 50}, {0, 0, 1, 1}).sprite = "no_such_sprite";
        block(s, "B", {100, 0, 0}, {50, 50}, {0, 0, 1, 1}).sprite = "no_such_sprite";
    });
    // Two images over two drawings look up the missing name four times, yet one line may be
    // logged.
    draw();
    draw();
    EXPECT_EQ(at(-100, 0), blue);
    EXPECT_EQ(at(100, 0), blue);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace desktop
