#pragma once

#include <functional>

#include "desktop/flag_quit.h"
#include "desktop/front_end.h"
#include "desktop/window.h"

namespace desktop {

// The front end's loop, until quit is asked for: each frame takes the window's events, steps the
// game by the frame's time (`step`), draws, presents, and, when presenting did not wait for the
// display, waits out the rest of the display's frame period itself.
void runFrames(Window& window, FrontEnd& frontEnd, FlagQuit& quit, const std::function<void(float)>& step);

}  // namespace desktop
