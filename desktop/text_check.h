#pragma once

#include <string>
#include <vector>

#include "desktop/pango_text.h"
#include "engine/ui/draw_list.h"

namespace desktop {

// A text on screen that does not show as written: it needs more room than its rectangle at the
// size it is shown at, or holds characters that no installed face can show.
struct TextProblem {
    std::string object;
    std::string text;
    std::string problem;
};

std::vector<TextProblem> textProblems(const std::vector<engine::DrawItem>& items, const PangoText& metrics);

}  // namespace desktop
