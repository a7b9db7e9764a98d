/*
 * Turns marked-up text into a wrapped Pango layout, then measures it, splits it into lines, counts
 * its unknown glyphs or paints it through Cairo into a bitmap. The measuring, splitting, counting
 * and drawing paths build their layout in the same private method, so they agree on font, wrapping
 * and Japanese line breaks. The layouts share one font map and context, set up in the constructor,
 * and each is released when its call returns. Results of measuring stay in a mutable cache that
 * const calls write to without a lock, so one object belongs to one thread at a time.
 */
#include "desktop/pango_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "desktop/japanese_lines.h"
#include "desktop/rich_text.h"

namespace desktop {
namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// One deleter type serves both the context and the surface; the overload is picked by the
// pointer's type.
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Right is returned after the switch, so the function has a result for a value outside the
// enumeration too.
PangoAlignment pangoAlignment(engine::HorizontalAlignment alignment)
{
    switch (alignment) {
    case engine::HorizontalAlignment::Left: return PANGO_ALIGN_LEFT;
    case engine::HorizontalAlignment::Center: return PANGO_ALIGN_CENTER;
    case engine::HorizontalAlignment::Right: break;
    }
    return PANGO_ALIGN_RIGHT;
}

// The share of the box's unused height that goes above the text: none for Upper, half for Middle,
// the whole of it for Lower.
float verticalShare(engine::VerticalAlignment alignment)
{
    switch (alignment) {
    case engine::VerticalAlignment::Upper: return 0.0f;
    case engine::VerticalAlignment::Middle: return 0.5f;
    case engine::VerticalAlignment::Lower: break;
    }
    return 1.0f;
}

// Uses the logical rectangle, which counts line heights and spacing, not the ink, so a line of
// blanks still has height. Pango counts in 1/PANGO_SCALE of a unit.
float heightOf(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<float>(logical.height) / PANGO_SCALE;
}

}  // namespace

// The font map must be declared before the context in the class, since members are initialised in
// that order and the context is created from the map.
PangoText::PangoText(std::string family)
    : family_(std::move(family)),
      fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_))
{
    cairo_font_options_t* options = cairo_font_options_create();
    // With metrics unhinted, glyph advances are not rounded to whole pixels, so widths and line
    // breaks hold at whatever scale the text is later drawn.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Pango copies the options, so they can be destroyed right after.
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context_, pango_language_from_string("ja"));
}

PangoText::~PangoText()
{
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

// The caller owns the returned layout and must unref it; the callers here hand it straight to a
// LayoutPtr.
PangoLayout* PangoText::layout(std::string_view text, const engine::TextStyle& style, float width,
                               engine::HorizontalAlignment alignment) const
{
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family_.c_str());
    // An absolute size is in layout units instead of points, so no screen resolution enters into
    // it. A font size of 24 gives 24 * 1024 = 24576; sizes below 1 count as 1.
    pango_font_description_set_absolute_size(font, std::max(style.fontSize, 1) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Pango reads a width of -1 as no wrapping, so the width is held to at least one unit.
    pango_layout_set_width(layout, static_cast<int>(std::max(width, 1.0f) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_line_spacing(layout, style.lineSpacing);
    pango_layout_set_alignment(layout, pangoAlignment(alignment));
    const std::string markup = toPangoMarkup(text);
    pango_layout_set_markup(layout, markup.c_str(), static_cast<int>(markup.size()));
    // Comes after the markup, because setting markup replaces the layout's text and attributes.
    breakAsJapanese(layout);
    return layout;
}

engine::Vector2 PangoText::measure(std::string_view text, const engine::TextStyle& style, float width) const
{
    // The text goes last, after numbers that cannot contain the separator, so a text with "|" in
    // it cannot be mistaken for another key. Whatever else comes to affect the layout must be
    // added here, or stale sizes are returned.
    std::string key = std::to_string(style.fontSize) + "|" + std::to_string(style.bold) + "|" +
                      std::to_string(style.lineSpacing) + "|" + std::to_string(width) + "|";
    key += text;
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    // Emptying the whole cache at the limit bounds its memory without tracking which entries are
    // old; later calls fill it again.
    if (measured_.size() >= rememberedMeasures) measured_.clear();
    return measured_[key] = layOut(text, style, width);
}

// Takes the width of the widest line, not the width wrapped to, so a short text reports less than
// the width it was given. Alignment moves lines without changing their widths, so Left serves
// here.
engine::Vector2 PangoText::layOut(std::string_view text, const engine::TextStyle& style, float width) const
{
    const LayoutPtr laid(layout(text, style, width, engine::HorizontalAlignment::Left));
    float widest = 0.0f;
    for (GSList* line = pango_layout_get_lines_readonly(laid.get()); line; line = line->next) {
        PangoRectangle extent;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        widest = std::max(widest, static_cast<float>(extent.width) / PANGO_SCALE);
    }
    return {widest, heightOf(laid.get())};
}

std::vector<TextLine> PangoText::lines(std::string_view text, const engine::TextStyle& style, float width) const
{
    const LayoutPtr laid(layout(text, style, width, engine::HorizontalAlignment::Left));
    // The text after markup parsing. The line offsets below are byte positions in it, not in the
    // caller's tagged text, and it belongs to the layout, so each line is copied out.
    const char* shown = pango_layout_get_text(laid.get());
    std::vector<TextLine> lines;
    for (GSList* line = pango_layout_get_lines_readonly(laid.get()); line; line = line->next) {
        const auto* laidLine = static_cast<const PangoLayoutLine*>(line->data);
        lines.push_back({std::string(shown + laidLine->start_index, static_cast<std::size_t>(laidLine->length)),
                         laidLine->is_paragraph_start != 0});
    }
    return lines;
}

int PangoText::missingGlyphs(std::string_view text, const engine::TextStyle& style, float width) const
{
    const LayoutPtr laid(layout(text, style, width, engine::HorizontalAlignment::Left));
    return pango_layout_get_unknown_glyphs_count(laid.get());
}

Bitmap PangoText::draw(const TextBox& box, engine::Color color, float scale, float margin) const
{
    const LayoutPtr laid(layout(box.text, box.style, box.size.x, engine::horizontalPart(box.alignment)));
    // Negative when the text is taller than its box: Middle then overflows equally above and
    // below, and Lower overflows at the top. With a box 100 high and text 60 high, 40 is free and
    // Middle starts 20 down.
    const float free = box.size.y - heightOf(laid.get());
    // Rounded up so that a part pixel at the edge is kept, and at least 1 so that an empty box
    // still gets a surface. A 100 by 50 box with margin 2 at scale 1.5 gives 156 by 81 pixels.
    const int width = std::max(1, static_cast<int>(std::ceil((box.size.x + 2 * margin) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil((box.size.y + 2 * margin) * scale)));
    // Declared before the context so that it is destroyed after it.
    const std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    // Scaling first keeps the translation in canvas units: a margin of 2 at scale 1.5 moves the
    // text 3 pixels.
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), margin, margin + free * verticalShare(engine::verticalPart(box.alignment)));
    // The colour for text outside the markup's spans; a span's own foreground overrides it.
    cairo_set_source_rgb(cr.get(), color.r, color.g, color.b);
    pango_cairo_show_layout(cr.get(), laid.get());
    return bitmapFromCairo(surface.get());
}

}  // namespace desktop
