#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Turns a text with <color=...>...</color> tags into Pango markup: each tag pair becomes a
// coloured span, everything else is shown as written (markup characters escaped). A colour is a
// name (red, blue, ...) or #RRGGBB / #RRGGBBAA. A tag that names no colour and a closing tag
// with nothing open are shown as text; spans still open at the end are closed there.
std::string toPangoMarkup(std::string_view richText);

}  // namespace desktop
