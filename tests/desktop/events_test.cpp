/*
 * Feeds SDL events through `dispatch` to a front end on a window, and checks clicks, the quit
 * request and the window's shape. Tests name canvas points, which `at` maps through the letterbox
 * to window points.
 */
#include "desktop/events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/desktop/front_end_rig.h"

namespace desktop {
namespace {

// A real window on SDL's dummy video driver, fed the mouse events SDL would send.
class WindowEvents : public ::testing::Test {
protected:
    // Runs before any fixture creates its `Window`, so SDL finds the dummy driver chosen.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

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
        // `SDL_Event` is a union, so the point must go into the member that belongs to the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = p.x;
            event.motion.y = p.y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = p.x;
            event.button.y = p.y;
        }
        dispatch(event, window, rig.frontEnd, rig.host.services.quit);
    }

    // Must stay above `rig`, which is built from its renderer.
    Window window{"test"};
    FrontEndRig rig{window.renderer(), {0, 400, 0}, {200, 100}};
};

TEST_F(WindowEvents, APressAndReleaseOverAButtonClicksIt)
{
    // The button spans x -100..100 and y 350..450, so both points lie on it.
    send(SDL_MOUSEBUTTONDOWN, at({0, 400}));
    send(SDL_MOUSEBUTTONUP, at({50, 380}));
    EXPECT_EQ(rig.clicks, 1);
    // A press that begins off the button gives no click, even when released over it.
    send(SDL_MOUSEBUTTONDOWN, at({0, 0}));
    send(SDL_MOUSEBUTTONUP, at({0, 400}));
    EXPECT_EQ(rig.clicks, 1);
}

TEST_F(WindowEvents, ClosingTheWindowAsksToQuit)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    dispatch(event, window, rig.frontEnd, rig.host.services.quit);
    EXPECT_TRUE(rig.host.services.quit.requested());
}

TEST_F(WindowEvents, TheWindowKeepsTheCanvasShapeAndFitsIt)
{
    const Letterbox box = window.letterbox();
    // At 0.2 the canvas would be 144 x 256 in the window.
    EXPECT_GT(box.scale, 0.2f);
    EXPECT_NEAR(box.left, 0.0f, 2.0f);
    EXPECT_NEAR(box.top, 0.0f, 2.0f);
}

}  // namespace
}  // namespace desktop
