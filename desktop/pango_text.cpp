#include "desktop/pango_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "desktop/rich_text.h"

namespace desktop {
namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

constexpr float fitSlack = 0.01f;

}  // namespace

PangoText::PangoText(std::string family)
    : family_(std::move(family)),
      fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_))
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_language(context_, pango_language_from_string("ja"));
}

PangoText::~PangoText()
{
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoLayout* PangoText::layout(const TextBox& box) const
{
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family_.c_str());
    pango_font_description_set_absolute_size(font, std::max(box.fontSize, 1.0f) * PANGO_SCALE);
    pango_font_description_set_weight(font, box.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, static_cast<int>(std::max(box.width, 1.0f) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, box.alignX < 0.25f   ? PANGO_ALIGN_LEFT
                                       : box.alignX > 0.75f ? PANGO_ALIGN_RIGHT
                                                            : PANGO_ALIGN_CENTER);
    const std::string markup = toPangoMarkup(box.text);
    pango_layout_set_markup(layout, markup.c_str(), static_cast<int>(markup.size()));
    return layout;
}

TextExtent PangoText::measure(const TextBox& box) const
{
    const LayoutPtr laid(layout(box));
    PangoRectangle logical;
    pango_layout_get_extents(laid.get(), nullptr, &logical);
    float widest = 0.0f;
    for (GSList* line = pango_layout_get_lines_readonly(laid.get()); line; line = line->next) {
        PangoRectangle extent;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        widest = std::max(widest, static_cast<float>(extent.width) / PANGO_SCALE);
    }
    return {widest, static_cast<float>(logical.height) / PANGO_SCALE,
            pango_layout_get_unknown_glyphs_count(laid.get())};
}

bool PangoText::fits(const TextBox& box) const
{
    const TextExtent extent = measure(box);
    return extent.width <= box.width + fitSlack && extent.height <= box.height + fitSlack;
}

Bitmap PangoText::draw(const TextBox& box, engine::Color color, float scale, float margin) const
{
    const LayoutPtr laid(layout(box));
    PangoRectangle logical;
    pango_layout_get_extents(laid.get(), nullptr, &logical);
    const float textHeight = static_cast<float>(logical.height) / PANGO_SCALE;

    const int width = std::max(1, static_cast<int>(std::ceil((box.width + 2 * margin) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil((box.height + 2 * margin) * scale)));
    const std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), margin, margin + (box.height - textHeight) * box.alignY);
    cairo_set_source_rgb(cr.get(), color.r, color.g, color.b);
    pango_cairo_show_layout(cr.get(), laid.get());
    return bitmapFromCairo(surface.get());
}

}  // namespace desktop
