#include <string>

#include "scenes/menu_parts.h"
#include "scenes/menu_texts.h"
#include "scenes/widgets.h"

// Settings with the sound-effect switch and the two resets behind their confirmations, and the
// instructions.

namespace {

using widgets::call;

engine::Object& popUp(MenuParts& parts, std::string name, engine::Vector2 cardSize, engine::Object*& card)
{
    engine::Object& panel = widgets::screen(parts.scene, std::move(name), false);
    widgets::dimmer(panel);
    card = &widgets::card(panel, "Card", {0.0f, 0.0f}, cardSize);
    return panel;
}

engine::Object& confirmation(MenuParts& parts, std::string name, const char* question, widgets::Handler yes,
                             widgets::Handler no)
{
    engine::Object* card = nullptr;
    engine::Object& panel = popUp(parts, std::move(name), {620.0f, 520.0f}, card);
    widgets::text(*card, "Question", question, {0.0f, 80.0f}, {560.0f, 280.0f}, {.size = 26, .fit = true});
    widgets::button(*card, "ButtonGo", "リセットする", {-145.0f, -170.0f}, {260.0f, 100.0f}, std::move(yes), "button_coral");
    widgets::button(*card, "ButtonClose", "やめる", {145.0f, -170.0f}, {260.0f, 100.0f}, std::move(no), "button_gray");
    return panel;
}

}  // namespace

void buildSettings(MenuParts& parts)
{
    MenuController& menu = parts.menu;
    engine::Object* card = nullptr;
    menu.PanelSettingObj = popUp(parts, "PanelSetting", {640.0f, 760.0f}, card);
    widgets::text(*card, "Title", "設定", {0.0f, 310.0f}, {560.0f, 64.0f}, {.size = 40, .bold = true});
    engine::Object& volume = widgets::button(*card, "ButtonVolume", "効果音のON/OFFの切り替え\n『現在ON』", {0.0f, 150.0f},
                                             {560.0f, 150.0f}, call(menu, &MenuController::VolumeOnOffButtonOnClick),
                                             "button_green", 30);
    menu.TextVolume = volume.findChild("Caption")->getComponent<engine::Text>();
    widgets::button(*card, "ButtonGo1", "進行状況をリセット", {0.0f, -20.0f}, {560.0f, 110.0f},
                    call(menu, &MenuController::PanelGo1ButtonOnClick), "button_coral");
    widgets::button(*card, "ButtonGo2", "単語帳をリセット", {0.0f, -150.0f}, {560.0f, 110.0f},
                    call(menu, &MenuController::PanelGo2ButtonOnClick), "button_coral");
    widgets::button(*card, "ButtonClose", "閉じる", {0.0f, -290.0f}, {300.0f, 90.0f},
                    call(menu, &MenuController::SettingCloseButtonOnClick), "button_gray");

    menu.PanelGo1Obj = confirmation(parts, "PanelGo1", menu_texts::kResetProgress,
                                    call(menu, &MenuController::Clear1GoButtonOnClick),
                                    call(menu, &MenuController::Go1CloseButtonOnClick));
    menu.PanelGo2Obj = confirmation(parts, "PanelGo2", menu_texts::kResetWordBook,
                                    call(menu, &MenuController::Clear2GoButtonOnClick),
                                    call(menu, &MenuController::Go2CloseButtonOnClick));
}

void buildInstructions(MenuParts& parts)
{
    MenuController& menu = parts.menu;
    engine::Object& panel = widgets::screen(parts.scene, "PanelSetsumei", false);
    widgets::fill(panel, "white", {0.98f, 0.96f, 0.92f, 1.0f});
    widgets::iconButton(panel, "ButtonBack", "icon_back", {-310.0f, 592.0f}, 68.0f,
                        call(menu, &MenuController::SetsumeiCloseButtonOnClick));
    widgets::text(panel, "Title", "遊び方", {0.0f, 592.0f}, {400.0f, 64.0f}, {.size = 40, .bold = true});
    widgets::Scroll body = widgets::verticalScroll(panel, "Body", {0.0f, -40.0f}, {660.0f, 1160.0f}, 1160.0f);
    body.view.fitContentToText = true;
    engine::Text& text = body.content.addComponent<engine::Text>();
    text.text = menu_texts::kInstructions;
    text.fontSize = 26;
    text.lineSpacing = 1.2f;
    text.color = widgets::colour::navy;
    menu.PanelSetsumeiObj = panel;
}
