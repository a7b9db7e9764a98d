#include "scenes/menu_parts.h"
#include "scenes/widgets.h"

// The daily bonus: a modal pop-up over everything, whose coin label is the scene's "TextPoint"
// that the flying coins head for.

void buildDailyBonus(MenuParts& parts)
{
    DailyChanceController& daily = parts.daily;
    engine::Object& panel = widgets::screen(parts.scene, "PanelDailyChance", false);
    widgets::dimmer(panel);
    engine::Object& card = widgets::card(panel, "Card", {0.0f, 0.0f}, {600.0f, 620.0f});
    widgets::text(card, "Title", "デイリーボーナス", {0.0f, 240.0f}, {540.0f, 64.0f},
                  {.size = 40, .tint = widgets::colour::gold, .bold = true});
    daily.TextMainObj =
        widgets::image(card, "Gift", "icon_gift", {0.0f, 110.0f}, {140.0f, 140.0f}, widgets::colour::gold).object();
    widgets::text(card, "Message", "今日のボーナス 1000coin プレゼント！", {0.0f, -10.0f}, {540.0f, 50.0f},
                  {.size = 28, .fit = true});
    daily.TextPoint = widgets::text(card, "TextPoint", "", {0.0f, -90.0f}, {540.0f, 70.0f},
                                    {.size = 44, .tint = widgets::colour::gold, .bold = true, .fit = true});
    daily.ButtonCloseObj = widgets::button(card, "ButtonClose", "OK", {0.0f, -220.0f}, {300.0f, 100.0f},
                                           widgets::call(daily, &DailyChanceController::ToSlotButtonOnClick),
                                           "button_green", 36);
    daily.PanelDailyChanceObj = panel;
}
