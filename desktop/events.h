#pragma once

#include "desktop/front_end.h"
#include "desktop/window.h"
#include "engine/services/quit.h"

union SDL_Event;

namespace desktop {

// Hands one window event to the game: closing the window asks to quit; the mouse (and touch,
// which SDL also reports as the mouse) presses, drags and releases at canvas points; the wheel
// scrolls what lies under the pointer.
void dispatch(const SDL_Event& event, const Window& window, FrontEnd& frontEnd, engine::Quit& quit);

}  // namespace desktop
