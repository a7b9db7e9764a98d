#include "desktop/events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/japanese_font.h"
#include "engine/scene.h"
#include "engine/services/fixed_network.h"
#include "engine/services/recording_log.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace desktop {
namespace {

// A real window on SDL's dummy video driver, fed the mouse events SDL would send.
class WindowEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override
    {
        host.load("T", [this](engine::Scene& s) {
            engine::Object& button = s.createObject("Button");
            button.transform().localPosition = {0, 400, 0};
            button.transform().size = {200, 100};
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>().addSceneListener([this] { ++clicks; });
        });
        host.step();
    }

    // The window point over a canvas point.
    SDL_Point at(engine::Vector2 canvas) const
    {
        const engine::Vector2 p = window.letterbox().toOutput(canvas);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    void send(Uint32 type, SDL_Point p)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = p.x;
            event.motion.y = p.y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = p.x;
            event.button.y = p.y;
        }
        dispatch(event, window, frontEnd, host.services.quit);
    }
    static PangoText& text()
    {
        static PangoText shared(japaneseFontFamily());
        return shared;
    }

    engine::TestHost host;
    engine::FixedNetwork network{true};
    LocalAdClient ads{host.services.mainThread, network};
    engine::RecordingLog log;
    Window window{"test"};
    SpriteCatalogue sprites{LEXIGRID_ASSETS_DIR, log};
    Painter painter{window.renderer(), sprites, text()};
    FrontEnd frontEnd{host.engine, ads, painter};
    int clicks = 0;
};

TEST_F(WindowEvents, APressAndReleaseOverAButtonClicksIt)
{
    send(SDL_MOUSEBUTTONDOWN, at({0, 400}));
    send(SDL_MOUSEBUTTONUP, at({50, 380}));
    EXPECT_EQ(clicks, 1);
    send(SDL_MOUSEBUTTONDOWN, at({0, 0}));
    send(SDL_MOUSEBUTTONUP, at({0, 400}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEvents, ClosingTheWindowAsksToQuit)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    dispatch(event, window, frontEnd, host.services.quit);
    EXPECT_TRUE(host.services.quit.requested());
}

TEST_F(WindowEvents, TheWindowKeepsTheCanvasShapeAndFitsIt)
{
    const Letterbox box = window.letterbox();
    EXPECT_GT(box.scale, 0.2f);
    EXPECT_NEAR(box.left, 0.0f, 2.0f);
    EXPECT_NEAR(box.top, 0.0f, 2.0f);
}

}  // namespace
}  // namespace desktop
