#pragma once

#include "engine/services/text_metrics.h"

namespace engine {

// Font-free metrics for headless tests, close to the Japanese gothic face the game draws with.
// A space is 0.25 × size wide, a capital 0.65, a digit 0.6, any other Latin character 0.55 and a
// CJK one (code point U+2E80 and above) 1.0 × size. The first line is 1.45 × size high and each
// further one 1.45 × size × line spacing. Lines break at spaces and before or after any CJK
// character. Bold measures as regular. An empty text, like an empty paragraph, is one line high.
class FakeTextMetrics : public TextMetrics {
public:
    Vector2 measure(std::string_view text, const TextStyle& style, float width) const override;
};

}  // namespace engine
