/*
 * Builds the pop-up that announces the daily coins and stores its pieces in the
 * DailyChanceController carried by Parts. The panel has no parent and is left inactive, so it
 * stays unseen until it is activated. Its OK button calls back into the same controller.
 */
#include "scenes/menu_parts.h"

namespace menu_scene {

namespace base = layout::colors;

// The daily bonus: a modal pop-up over everything, whose coin label is the scene's "TextPoint"
// that the flying coins head for.
void addDailyBonus(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    DailyChanceController& daily = parts.daily;
    const auto [panel, card] = layout::popUp(scene, nullptr, "PanelDailyChance", "Card", {0.0f, 0.0f, 600.0f, 620.0f});
    layout::text(scene, &card, "Title", {0.0f, 240.0f, 540.0f, 64.0f}, "デイリーボーナス",
                 {.size = 40, .color = base::gold, .bold = true});
    daily.TextMainObj = layout::image(scene, &card, "Gift", {0.0f, 110.0f, 140.0f, 140.0f}, "icon_gift", base::gold);
    layout::text(scene, &card, "Message", {0.0f, -10.0f, 540.0f, 50.0f}, "今日のボーナス 1000coin プレゼント！",
                 {.size = 28, .bestFit = true});
    daily.TextPoint = layout::text(scene, &card, "TextPoint", {0.0f, -90.0f, 540.0f, 70.0f}, "",
                                   {.size = 44, .color = base::gold, .bold = true, .bestFit = true});
    // Works on a copy, since kButtonLabel is const and shared by the other screens; only the size
    // differs here, 36 instead of 30.
    layout::TextLook ok = kButtonLabel;
    ok.size = 36;
    daily.ButtonCloseObj = layout::labelButton(scene, &card, "ButtonClose", {0.0f, -220.0f, 300.0f, 100.0f},
                                               "button_green", "OK", ok,
                                               layout::on(daily, &DailyChanceController::ToSlotButtonOnClick));
    daily.PanelDailyChanceObj = panel;
    panel.setActive(false);
}

}  // namespace menu_scene
