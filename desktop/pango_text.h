#pragma once

#include <string>

#include "desktop/bitmap.h"
#include "engine/ui/color.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace desktop {

// One text as its component asks for it, in canvas units: rich text wrapped within the width of
// its rectangle and placed in it by its alignment (0 left or top, 0.5 centre, 1 right or bottom).
struct TextBox {
    std::string text;
    float fontSize = 14.0f;
    float width = 100.0f;
    float height = 100.0f;
    float alignX = 0.0f;
    float alignY = 0.0f;
    bool bold = false;
};

// How a text lays out at one size: the extent of its lines and the characters the font lacks.
struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
    int missingGlyphs = 0;
};

// Lays out and draws texts with Pango in one font family. Layout is in canvas units and does
// not depend on the scale it is drawn at, so a text breaks its lines the same in every window.
class PangoText {
public:
    explicit PangoText(std::string family);
    ~PangoText();
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    const std::string& family() const { return family_; }

    TextExtent measure(const TextBox& box) const;
    bool fits(const TextBox& box) const;

    // The text drawn in its colour at `scale` pixels per canvas unit, into a bitmap covering
    // the box grown by `margin` canvas units on every side (room for glyphs that reach out).
    Bitmap draw(const TextBox& box, engine::Color color, float scale, float margin) const;

private:
    PangoLayout* layout(const TextBox& box) const;

    std::string family_;
    PangoFontMap* fontMap_;
    PangoContext* context_;
};

}  // namespace desktop
