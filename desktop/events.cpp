/*
 * Translates SDL events into calls on the front end, with window positions converted to canvas
 * points first. Only the left button presses and releases, while motion is passed on whether or
 * not a button is down; the front end decides what a move means.
 */
#include "desktop/events.h"

#include <SDL.h>

namespace desktop {
namespace {

// Canvas units scrolled by one notch of the wheel.
constexpr float wheelStep = 80.0f;

engine::Vector2 pointerAt(const Window& window)
{
    int x = 0;
    int y = 0;
    // Asks for the current pointer position, since the wheel event's x and y are scroll amounts.
    SDL_GetMouseState(&x, &y);
    return window.toCanvas(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void dispatch(const SDL_Event& event, const Window& window, FrontEnd& frontEnd, engine::Quit& quit)
{
    switch (event.type) {
    case SDL_QUIT:
        quit.quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            frontEnd.pointerDown(window.toCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        frontEnd.pointerMove(window.toCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            frontEnd.pointerUp(window.toCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its amounts negated, and this turns them back: a flipped -1
        // gives -1 * -1 * 80 = 80 units.
        const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        frontEnd.wheel(pointerAt(window), {event.wheel.preciseX * direction * wheelStep,
                                           event.wheel.preciseY * direction * wheelStep});
        break;
    }
    default:
        break;
    }
}

}  // namespace desktop
