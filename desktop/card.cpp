/*
 * Lays out and draws the modal card and the passing toast. A card's layout is computed afresh from
 * its content wherever it is needed, so drawing, text placement and the button's hit test agree
 * without shared state. The canvas is centred on 0 with y growing upwards, so parts are stacked
 * down from the panel's top by subtraction.
 */
#include "desktop/card.h"

namespace desktop {
namespace {

constexpr float panelWidth = 620.0f;
constexpr float pictureHeight = 330.0f;
constexpr engine::Color navy{0.12f, 0.17f, 0.30f, 1.0f};

// Only x is a centre; top is the upper edge. centred(0, 310, 620, 620) spans -310 to 310 both
// ways.
engine::Rect centred(float x, float top, float width, float height)
{
    return {x - width / 2, top - height, x + width / 2, top};
}

// The rectangle gives only the size of the box; its position travels separately as
// CardText::place, so callers name the same layout rectangle twice.
TextBox box(const std::string& text, int size, engine::Rect r, bool bold = false)
{
    return {text, {size, bold, 1.0f}, {r.width(), r.height()}, engine::TextAlignment::MiddleCenter};
}

void drawTexts(Painter& painter, const std::vector<CardText>& texts)
{
    for (const CardText& text : texts) painter.text(Quad::of(text.place), text.box, text.color);
}

}  // namespace

CardLayout::CardLayout(const Card& card)
{
    const float height = card.picture.empty() ? 620.0f : 900.0f;
    panel = centred(0, height / 2, panelWidth, height);
    title = centred(0, panel.yMax - 56, panelWidth - 80, 70);
    picture = card.picture.empty() ? engine::Rect{} : centred(0, title.yMin - 10, panelWidth - 80, pictureHeight);
    const float messageTop = card.picture.empty() ? title.yMin - 10 : picture.yMin - 20;
    button = centred(0, panel.yMin + 140, 360, 100);
    // The message gets whatever height is left between the button and the title or picture, so
    // those must be placed first. It runs from -140 to 174 without a picture and from -280 to -36
    // with one.
    message = {panel.xMin + 50, button.yMax + 30, panel.xMax - 50, messageTop};
    tag = {panel.xMin + 24, panel.yMax - 50, panel.xMin + 124, panel.yMax - 14};
}

std::vector<CardText> cardTexts(const Card& card)
{
    const CardLayout layout(card);
    std::vector<CardText> texts{{layout.title, box(card.title, 36, layout.title, true), navy},
                                {layout.message, box(card.message, 28, layout.message), navy},
                                {layout.button, box(card.button, 36, layout.button, true), {1, 1, 1, 1}}};
    // The tag comes last and only when set, so the title, message and button keep indices 0 to 2.
    if (!card.tag.empty()) texts.push_back({layout.tag, box(card.tag, 22, layout.tag), {0.45f, 0.5f, 0.6f, 1}});
    return texts;
}

void drawCard(Painter& painter, const Card& card)
{
    const CardLayout layout(card);
    // The dimming sheet covers the 720 by 1280 canvas and must be drawn first, or it would darken
    // the card as well.
    painter.sprite(Quad::of({-360, -640, 360, 640}), "white", false, {0.05f, 0.08f, 0.16f, 0.6f});
    painter.sprite(Quad::of(layout.panel), "panel", true, {1, 1, 1, 1});
    if (!card.picture.empty()) painter.sprite(Quad::of(layout.picture), card.picture, false, {1, 1, 1, 1});
    painter.sprite(Quad::of(layout.button), "button_blue", true, {1, 1, 1, 1});
    drawTexts(painter, cardTexts(card));
}

// The button moves with the panel's height: its top edge is at -170 without a picture and at -310
// with one, so the test needs the card that is on show.
bool onCardButton(const Card& card, engine::Vector2 point) { return CardLayout(card).button.contains(point); }

std::vector<CardText> toastTexts(const Toast& toast)
{
    return {{ToastLayout::title, box(toast.title, 28, ToastLayout::title, true), navy},
            {ToastLayout::message, box(toast.message, 22, ToastLayout::message), navy}};
}

void drawToast(Painter& painter, const Toast& toast)
{
    // The panel goes first so that the texts land on top of it.
    painter.sprite(Quad::of(ToastLayout::panel), "panel", true, {1, 1, 1, 1});
    drawTexts(painter, toastTexts(toast));
}

}  // namespace desktop
