/*
 * Builds the settings pop-up, its two confirmations and the instructions page, all inactive, and
 * stores them in the MenuController. The reset buttons in the settings are not bound to the Clear
 * handlers; those are reached only through the coral button of a confirmation. The confirmations
 * are created after the settings panel, so they are drawn over it.
 */
#include <string>

#include "engine/ui/scroll_view.h"
#include "scenes/menu_parts.h"
#include "scenes/menu_texts.h"

namespace menu_scene {

using layout::on;
namespace base = layout::colors;

namespace {

// Builds one hidden question pop-up and returns its panel, which the caller stores. The yes
// callback goes to the coral button on the left, the no callback to the blue one on the right.
// Neither callback hides the panel by itself; that is left to the bound handlers.
engine::Object& confirmation(Parts& parts, std::string name, const char* question, std::function<void()> yes,
                             std::function<void()> no)
{
    const auto [panel, card] =
        layout::popUp(parts.scene, nullptr, std::move(name), "Card", {0.0f, 0.0f, 620.0f, 520.0f});
    layout::text(parts.scene, &card, "Question", {0.0f, 80.0f, 560.0f, 280.0f}, question, {.size = 26, .bestFit = true});
    layout::labelButton(parts.scene, &card, "ButtonGo", {-145.0f, -170.0f, 260.0f, 100.0f}, "button_coral",
                        "リセットする", kButtonLabel, std::move(yes));
    layout::labelButton(parts.scene, &card, "ButtonClose", {145.0f, -170.0f, 260.0f, 100.0f}, "button_blue", "やめる",
                        kButtonLabel, std::move(no));
    panel.setActive(false);
    return panel;
}

}  // namespace

// Settings: the sound-effect switch and the two resets, each behind its confirmation.
void addSettings(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    MenuController& menu = parts.menu;
    const auto [panel, card] = layout::popUp(scene, nullptr, "PanelSetting", "Card", {0.0f, 0.0f, 640.0f, 760.0f});
    layout::text(scene, &card, "Title", {0.0f, 310.0f, 560.0f, 64.0f}, "設定", {.size = 40, .bold = true});
    engine::Object& volume = layout::labelButton(scene, &card, "ButtonVolume", {0.0f, 150.0f, 560.0f, 150.0f},
                                                 "button_green", "効果音のON/OFFの切り替え\n『現在ON』", kButtonLabel,
                                                 on(menu, &MenuController::VolumeOnOffButtonOnClick));
    // The caption is the Text on the button's child named "Label", and the controller keeps it so
    // that the ON in the caption can be changed later. The child must exist under exactly this
    // name, since the result is used at once.
    menu.TextVolume = volume.findChild("Label")->getComponent<engine::Text>();
    layout::labelButton(scene, &card, "ButtonGo1", {0.0f, -20.0f, 560.0f, 110.0f}, "button_coral", "進行状況をリセット",
                        kButtonLabel, on(menu, &MenuController::PanelGo1ButtonOnClick));
    layout::labelButton(scene, &card, "ButtonGo2", {0.0f, -150.0f, 560.0f, 110.0f}, "button_coral", "単語帳をリセット",
                        kButtonLabel, on(menu, &MenuController::PanelGo2ButtonOnClick));
    layout::labelButton(scene, &card, "ButtonClose", {0.0f, -290.0f, 300.0f, 90.0f}, "button_blue", "閉じる",
                        kButtonLabel, on(menu, &MenuController::SettingCloseButtonOnClick));
    menu.PanelSettingObj = panel;
    panel.setActive(false);

    // The confirmations are top-level panels, not children of the settings card, so deactivating
    // PanelSettingObj does not hide an open one.
    menu.PanelGo1Obj = confirmation(parts, "PanelGo1", menu_texts::kResetProgress,
                                    on(menu, &MenuController::Clear1GoButtonOnClick),
                                    on(menu, &MenuController::Go1CloseButtonOnClick));
    menu.PanelGo2Obj = confirmation(parts, "PanelGo2", menu_texts::kResetWordBook,
                                    on(menu, &MenuController::Clear2GoButtonOnClick),
                                    on(menu, &MenuController::Go2CloseButtonOnClick));
}

// How to play, in a scroll view.
void addInstructions(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    MenuController& menu = parts.menu;
    engine::Object& panel = page(scene, "PanelSetsumei", "遊び方", on(menu, &MenuController::SetsumeiCloseButtonOnClick));
    // The view spans y 540 to -620, which leaves 18 below the page's back button, whose lower edge
    // is at 558.
    layout::Scroll body = layout::verticalScroll(scene, &panel, "Body", {0.0f, -40.0f, 660.0f, 1160.0f}, 1160.0f);
    body.view.fitContentToText = true;
    // The Text goes on the scroll content itself rather than on a child, so its look is set field
    // by field instead of through layout::text.
    engine::Text& text = body.content.addComponent<engine::Text>();
    text.text = menu_texts::kInstructions;
    text.fontSize = 26;
    text.lineSpacing = 1.2f;
    text.color = base::ink;
    menu.PanelSetsumeiObj = panel;
    panel.setActive(false);
}

}  // namespace menu_scene
