#pragma once

#include <string>
#include <vector>

#include "desktop/pango_text.h"
#include "engine/ui/draw_list.h"

namespace desktop {

// A text on screen that does not show as written: it needs more room than its rectangle at the
// size it is shown at, holds characters that no installed face can show, or breaks a line where
// Japanese is not broken (before a closing mark, or leaving one or two characters on a
// paragraph's last line).
struct TextProblem {
    std::string object;
    std::string text;
    std::string problem;
};

std::vector<TextProblem> textProblems(const std::vector<engine::DrawItem>& items, const PangoText& metrics);

// The line breaks of a text laid out at a width that Japanese is not broken at, each described.
std::vector<std::string> lineBreakProblems(const PangoText& metrics, std::string_view text,
                                           const engine::TextStyle& style, float width);

}  // namespace desktop
