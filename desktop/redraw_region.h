#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/draw_command.h"

namespace desktop {

// The output pixels to draw again when the frame of `after` replaces the frame of `before`:
// disjoint rectangles holding every pixel that a command differing between the two may touch
// (commands are matched from both ends, then one for one in between), each holding whole every
// command of `after` that it meets and that is not exact. Outside them both frames draw the same
// commands in the same order, so their pixels are the same.
std::vector<SDL_Rect> redrawRegion(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after);

}  // namespace desktop
