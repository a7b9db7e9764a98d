#pragma once

#include "engine/services/text_metrics.h"

namespace engine {

// Font-free metrics for headless tests. A Latin character is 0.55 × size wide, a CJK one (code
// point U+2E80 and above) 1.0 × size; a line is 1.25 × size × line spacing high; lines break
// at spaces and before or after any CJK character. Bold measures as regular. An empty text, like
// an empty paragraph, is one line high.
class FakeTextMetrics : public TextMetrics {
public:
    Vector2 measure(std::string_view text, const TextStyle& style, float width) const override;
};

}  // namespace engine
