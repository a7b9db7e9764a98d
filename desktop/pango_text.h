#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/bitmap.h"
#include "engine/services/text_metrics.h"
#include "engine/ui/color.h"
#include "engine/ui/text.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace desktop {

// One text as it is shown, in canvas units: its content wrapped within the width of its box
// and placed in the box by its alignment.
struct TextBox {
    std::string text;
    engine::TextStyle style;
    engine::Vector2 size{100.0f, 100.0f};
    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft;
};

// One line of a laid-out text, as shown (tags removed, no line feed).
struct TextLine {
    std::string text;
    bool startsParagraph = false;
};

// Lays out and draws texts with Pango in one font family (Pango falls back to other installed
// faces for characters it lacks). Layout is in canvas units and does not depend on the scale it
// is drawn at, so a text breaks its lines the same way in every window and in the metrics.
class PangoText : public engine::TextMetrics {
public:
    explicit PangoText(std::string family);
    ~PangoText() override;
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    const std::string& family() const { return family_; }

    // Measurements are remembered, since best fit and drawing ask for the same ones every frame.
    engine::Vector2 measure(std::string_view text, const engine::TextStyle& style, float width) const override;
    std::vector<TextLine> lines(std::string_view text, const engine::TextStyle& style, float width) const;
    // How many of the text's characters no installed face can show.
    int missingGlyphs(std::string_view text, const engine::TextStyle& style, float width) const;

    // The text drawn in its colour at `scale` pixels per canvas unit, into a bitmap covering
    // the box grown by `margin` canvas units on every side (room for glyphs that reach out).
    Bitmap draw(const TextBox& box, engine::Color color, float scale, float margin) const;

private:
    static constexpr std::size_t rememberedMeasures = 20000;

    engine::Vector2 layOut(std::string_view text, const engine::TextStyle& style, float width) const;
    PangoLayout* layout(std::string_view text, const engine::TextStyle& style, float width,
                        engine::HorizontalAlignment alignment) const;

    std::string family_;
    PangoFontMap* fontMap_;
    PangoContext* context_;
    mutable std::unordered_map<std::string, engine::Vector2> measured_;
};

}  // namespace desktop
