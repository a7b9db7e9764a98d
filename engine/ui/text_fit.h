#pragma once

#include "engine/services/text_metrics.h"

namespace engine {

class Text;

// The text's style at its own font size.
TextStyle declaredStyle(const Text& text);
// The text's style at the size it is shown at.
TextStyle shownStyle(const Text& text, const TextMetrics& metrics);

// Whether the text, at the size it is shown at, needs more room than its rectangle.
bool overflowsItsRect(const Text& text, const TextMetrics& metrics);

}  // namespace engine
