#pragma once

#include <string>
#include <vector>

#include "desktop/painter.h"
#include "engine/rect.h"

namespace desktop {

// A modal card that the front end draws over the whole game: the canvas dimmed, a panel with a
// title, an optional picture, a message and one button. Nothing beneath it takes input.
struct Card {
    std::string title;
    std::string message;
    std::string button;
    std::string picture;  // a sprite name, or "" for none
    std::string tag;      // a small label in the panel's corner, or ""
};

// Where a card's parts lie on the canvas; drawing and the button's hit test both use it.
struct CardLayout {
    engine::Rect panel;
    engine::Rect title;
    engine::Rect picture;
    engine::Rect message;
    engine::Rect button;
    engine::Rect tag;

    explicit CardLayout(const Card& card);
};

// The card's texts with their places and colours, in drawing order.
struct CardText {
    engine::Rect place;
    TextBox box;
    engine::Color color;
};
std::vector<CardText> cardTexts(const Card& card);

void drawCard(Painter& painter, const Card& card);

// Whether the canvas point falls on the card's button.
bool onCardButton(const Card& card, engine::Vector2 point);

}  // namespace desktop
