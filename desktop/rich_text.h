#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Turns a Text's content into Pango markup: each colour run of its <color=...> tags (split as
// engine::richTextRuns splits them) becomes a coloured span, and every character is shown as
// written. A colour is a name (red, blue, ...) or #RRGGBB / #RRGGBBAA; a run whose tag names no
// colour keeps the text's own colour.
std::string toPangoMarkup(std::string_view richText);

}  // namespace desktop
