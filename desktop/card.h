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

    bool operator==(const Card&) const = default;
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

// A small card along the bottom of the canvas that tells something in passing: a title and a
// line or two of message, with no button and nothing dimmed. It takes no input.
struct Toast {
    std::string title;
    std::string message;

    bool operator==(const Toast&) const = default;
};

// Where a toast's parts lie on the canvas.
struct ToastLayout {
    static constexpr engine::Rect panel{-340, -634, 340, -500};
    static constexpr engine::Rect title{-310, -554, 310, -508};
    static constexpr engine::Rect message{-310, -626, 310, -554};
};

// The toast's texts with their places and colours, in drawing order.
std::vector<CardText> toastTexts(const Toast& toast);

void drawToast(Painter& painter, const Toast& toast);

}  // namespace desktop
