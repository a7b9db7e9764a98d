/*
 * Builds the top of the screen: the bar with the back button, title and coin counter, the caution
 * note below it, and the clue row. Texts that change during play are created empty or with a
 * starting value and stored in the controller, while the buttons are only bound to its handlers.
 */
#include "engine/ui/text.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"

namespace main_scene {

namespace colors = layout::colors;

namespace {

constexpr engine::Color kCautionPaper{1.0f, 0.93f, 0.90f, 0.94f};

}  // namespace

// Back on the left, "Lv.18 [50]" in the middle, the puzzle's coins on the right.
void addTopBar(engine::Scene& scene, GameController1& c)
{
    engine::Object& bar = layout::image(scene, nullptr, "TopBar", {0.0f, kTopBarY, layout::kCanvasWidth, 80.0f},
                                        "white", colors::bar);
    // Children are placed from the bar's centre, so y 0 here is canvas y 600, and the button's
    // left edge is 16 in from the bar's.
    layout::iconButton(scene, &bar, "BackButton", {-310.0f, 0.0f, 68.0f, 68.0f}, "icon_back",
                       on(c, &GameController1::BackMenuButtonOnClick));
    c.TextDai = layout::text(scene, &bar, "TextDai", {0.0f, 0.0f, 300.0f, 60.0f}, "", {.size = 36, .bold = true});
    layout::image(scene, &bar, "CoinIcon", {180.0f, 0.0f, 40.0f, 40.0f}, "coin");
    // Flying coins land on the object of this name.
    c.TextPoin = layout::text(scene, &bar, "TextPoint", {277.0f, 0.0f, 150.0f, 56.0f}, "0p",
                              {.size = 28, .alignment = engine::TextAlignment::MiddleLeft, .color = colors::gold,
                               .bold = true, .bestFit = true});
    // The same object as TextPoin, kept a second time as an object rather than as a text.
    c.TextPointObj = c.TextPoin->object();

    // The field holds the paper strip, and the text is its child, so switching the strip off hides
    // both. It spans y 500 to 556, between the top bar's edge at 560 and the clue panel's at 492.
    c.TextTyuuiObj = layout::image(scene, nullptr, "TextTyuui", {0.0f, kCautionY, 700.0f, 56.0f}, "white",
                                   kCautionPaper);
    layout::text(scene, &*c.TextTyuuiObj, "Text", {0.0f, 0.0f, 680.0f, 52.0f},
                 "※ 高得点で解き終えると、そのレベルのクリア数が1つ増えます。\n"
                 "※ クリア数が50になると、次のレベルに進めます。",
                 {.size = 20, .alignment = engine::TextAlignment::MiddleLeft, .color = colors::coral, .bestFit = true});
}

// The clue of the selected word between the previous- and next-word buttons.
void addClueRow(engine::Scene& scene, GameController1& c)
{
    // The row has no common parent, so all three parts take canvas coordinates. The buttons end at
    // x -272 and 272 and the panel at -260 and 260, leaving 12 on each side.
    layout::iconButton(scene, nullptr, "NowNumberDnButton", {-310.0f, kClueY, 76.0f, 76.0f}, "icon_prev",
                       on(c, &GameController1::NowNumberDnButtonOnClick));
    engine::Object& clue = layout::panel(scene, nullptr, "Clue", {0.0f, kClueY, 520.0f, 84.0f});
    c.TextWayaku = layout::text(scene, &clue, "TextWayaku", {0.0f, 0.0f, 492.0f, 70.0f}, "",
                                {.size = 36, .bold = true, .bestFit = true});
    layout::iconButton(scene, nullptr, "NowNumberUpButton", {310.0f, kClueY, 76.0f, 76.0f}, "icon_next",
                       on(c, &GameController1::NowNumberUpButtonOnClick));
}

}  // namespace main_scene
