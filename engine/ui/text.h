#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A text in the object's rectangle. Its content may hold <color=...>...</color> rich-text tags.
// With automatic sizing the renderer uses the largest size up to resizeTextMaxSize that fits.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 14;
    bool resizeTextForBestFit = false;
    int resizeTextMaxSize = 40;
};

}  // namespace engine
