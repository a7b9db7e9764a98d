#include <array>
#include <string>

#include "scenes/menu_parts.h"
#include "scenes/widgets.h"

// The two pop-ups over the travel panel: the dice slot machine and the level select.

namespace {

using widgets::call;

constexpr const char* kHands =
    "5カード：100枚\n4カード：20枚\nフルハウス：10枚\n3カード：4枚\n2ペア：3枚\n1ペア：2枚\nNO ペア：1枚";

constexpr std::array<void (PhotoController::*)(), 18> kLevelHandlers = {
    &PhotoController::Lv0_ButtonOnClick,  &PhotoController::Lv1_ButtonOnClick,  &PhotoController::Lv2_ButtonOnClick,
    &PhotoController::Lv3_ButtonOnClick,  &PhotoController::Lv4_ButtonOnClick,  &PhotoController::Lv5_ButtonOnClick,
    &PhotoController::Lv6_ButtonOnClick,  &PhotoController::Lv7_ButtonOnClick,  &PhotoController::Lv8_ButtonOnClick,
    &PhotoController::Lv9_ButtonOnClick,  &PhotoController::Lv10_ButtonOnClick, &PhotoController::Lv11_ButtonOnClick,
    &PhotoController::Lv12_ButtonOnClick, &PhotoController::Lv13_ButtonOnClick, &PhotoController::Lv14_ButtonOnClick,
    &PhotoController::Lv15_ButtonOnClick, &PhotoController::Lv16_ButtonOnClick, &PhotoController::Lv17_ButtonOnClick,
};

constexpr float kPlaceWidth = 150.0f;

engine::Object& popUp(engine::Object& parent, std::string name)
{
    engine::Object& panel = widgets::box(parent, std::move(name), {0.0f, 0.0f}, widgets::kCanvas);
    widgets::dimmer(panel);
    panel.setActive(false);
    return panel;
}

void buildReels(PhotoController& photo, engine::Object& card)
{
    for (int reel = 0; reel < 5; ++reel) {
        const float x = -240.0f + 120.0f * reel;
        photo.SrottoImages.push_back(widgets::image(card, "SrottoImage" + std::to_string(reel), "dice_1", {x, 150.0f},
                                                    {108.0f, 108.0f}));
        photo.SrottoTexts.push_back(widgets::text(card, "SrottoText" + std::to_string(reel), "1", {x, 76.0f},
                                                  {100.0f, 36.0f}, {.size = 26, .bold = true}));
    }
    for (int face = 1; face <= 6; ++face) {
        photo.SrottoIcons.push_back("dice_" + std::to_string(face));
    }
}

void buildLevelPlace(PhotoController& photo, engine::Object& strip, int level)
{
    engine::Object& place = widgets::box(strip, "Lv" + std::to_string(level), {kPlaceWidth * (level + 0.5f), 0.0f},
                                         {140.0f, 300.0f});
    engine::Object& button = widgets::button(place, "Button", "", {0.0f, 30.0f}, {130.0f, 220.0f},
                                             call(photo, kLevelHandlers.at(static_cast<std::size_t>(level))));
    widgets::text(button, "Level", "Lv." + std::to_string(level + 1), {0.0f, 40.0f}, {120.0f, 60.0f},
                  {.size = 40, .tint = widgets::colour::white, .bold = true, .fit = true});
    widgets::text(button, "Caption", "クリア回数", {0.0f, -50.0f}, {120.0f, 30.0f},
                  {.size = 18, .tint = widgets::colour::white, .fit = true});
    engine::Object& count = widgets::text(place, "Count", "0", {0.0f, -120.0f}, {130.0f, 44.0f},
                                          {.size = 30, .bold = true, .fit = true}).object();
    photo.ButtonLvObjs.push_back(button);
    photo.TextLvObjs.push_back(count);
}

}  // namespace

void buildSlotMachine(MenuParts& parts, engine::Object& travel)
{
    PhotoController& photo = parts.photo;
    engine::Object& panel = popUp(travel, "PanelSrotto");
    engine::Object& card = widgets::card(panel, "Card", {0.0f, 40.0f}, {660.0f, 760.0f});
    widgets::text(card, "Title", "ダイススロット", {0.0f, 330.0f}, {600.0f, 64.0f}, {.size = 40, .bold = true});
    widgets::text(card, "Rule", "5つのサイコロの役で、めくれるパネルの枚数が決まります", {0.0f, 262.0f}, {600.0f, 40.0f},
                  {.size = 22, .fit = true});
    buildReels(photo, card);
    widgets::text(card, "Hands", kHands, {0.0f, -75.0f}, {600.0f, 230.0f}, {.size = 24});
    widgets::button(card, "ButtonSrottoGo", "回す（1000coin）", {-150.0f, -270.0f}, {280.0f, 100.0f},
                    call(photo, &PhotoController::SrottoGoButtonOnClick), "button_gold", 28);
    widgets::button(card, "ButtonClose", "閉じる", {150.0f, -270.0f}, {280.0f, 100.0f},
                    call(photo, &PhotoController::CloseSrottoButtonOnClick), "button_gray");
    photo.PanelSrotto = panel;
}

void buildLevelSelect(MenuParts& parts, engine::Object& travel)
{
    PhotoController& photo = parts.photo;
    engine::Object& panel = popUp(travel, "PanelGame");
    engine::Object& card = widgets::card(panel, "Card", {0.0f, 0.0f}, {680.0f, 640.0f});
    widgets::text(card, "Title", "レベルを選ぶ", {0.0f, 260.0f}, {600.0f, 64.0f}, {.size = 40, .bold = true});
    widgets::text(card, "Rule", "1つのレベルを50回クリアすると、次のレベルに進めます", {0.0f, 205.0f}, {620.0f, 36.0f},
                  {.size = 22, .fit = true});
    widgets::Scroll strip = widgets::horizontalScroll(card, "LevelStrip", {0.0f, 10.0f}, {640.0f, 320.0f}, 18 * kPlaceWidth);
    for (int level = 0; level < 18; ++level) {
        buildLevelPlace(photo, strip.content, level);
    }
    widgets::button(card, "ButtonClose", "閉じる", {0.0f, -250.0f}, {300.0f, 90.0f},
                    call(photo, &PhotoController::CloseGameButtonOnClick), "button_gray");
    photo.PanelGame = panel;
    photo.ImageContentObj = strip.content;
}
