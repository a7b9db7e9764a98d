/*
 * Builds two pop-ups inside the travel panel, the slot machine and the level select, and hands
 * their pieces to the PhotoController. As children of that panel they can show only while it is
 * active, and both start inactive. Reels and levels are appended to the controller's vectors in
 * index order, so entry k belongs to reel k or level k. Nothing here clears those vectors, so each
 * builder may run only once for a controller.
 */
#include <array>
#include <string>

#include "scenes/menu_parts.h"

namespace menu_scene {

using layout::on;
namespace base = layout::colors;

namespace {

// One payout table in two halves that stand side by side. It is display text only and no code here
// reads the numbers, so a change to the payouts has to be repeated in these strings.
constexpr std::array<const char*, 2> kHands = {"5カード：100枚\n4カード：20枚\nフルハウス：10枚\n3カード：4枚",
                                              "2ペア：3枚\n1ペア：2枚\nNO ペア：1枚"};

// The slot machine sits below the photo and the win announcement, so that a spin's result and
// the reveal it pays for stay in view; it dims and blocks only the rest of the travel panel.
constexpr layout::Box kSlotCover{0.0f, -354.0f, 720.0f, 572.0f};
// Placed within the cover, where it leaves 20 at each side and 12 above and below. The cover
// itself spans y -68 to -640 (-354 plus and minus 286), and the win announcement ends at -64, so
// the two just clear each other.
constexpr layout::Box kSlotCard{0.0f, 0.0f, 680.0f, 548.0f};

// Entry k has to be the handler of level k, because addLevelPlace picks it by level. The handlers
// take no argument, so the level is known only from which one is bound. The size must match the 18
// levels that addLevelSelect loops over.
constexpr std::array<void (PhotoController::*)(), 18> kLevelHandlers = {
    &PhotoController::Lv0_ButtonOnClick,  &PhotoController::Lv1_ButtonOnClick,  &PhotoController::Lv2_ButtonOnClick,
    &PhotoController::Lv3_ButtonOnClick,  &PhotoController::Lv4_ButtonOnClick,  &PhotoController::Lv5_ButtonOnClick,
    &PhotoController::Lv6_ButtonOnClick,  &PhotoController::Lv7_ButtonOnClick,  &PhotoController::Lv8_ButtonOnClick,
    &PhotoController::Lv9_ButtonOnClick,  &PhotoController::Lv10_ButtonOnClick, &PhotoController::Lv11_ButtonOnClick,
    &PhotoController::Lv12_ButtonOnClick, &PhotoController::Lv13_ButtonOnClick, &PhotoController::Lv14_ButtonOnClick,
    &PhotoController::Lv15_ButtonOnClick, &PhotoController::Lv16_ButtonOnClick, &PhotoController::Lv17_ButtonOnClick,
};

// Distance between the centres of neighbouring levels; a place is 140 wide, so 10 stays free
// between two.
constexpr float kPlaceWidth = 150.0f;

void addReels(Parts& parts, engine::Object& card)
{
    PhotoController& photo = parts.photo;
    for (int reel = 0; reel < 5; ++reel) {
        // Reel 0 stands at -240, reel 2 in the middle at 0 and reel 4 at 240; the images are 100
        // wide, so gaps of 20 remain.
        const float x = -240.0f + 120.0f * static_cast<float>(reel);
        photo.SrottoImages.push_back(layout::image(parts.scene, &card, "SrottoImage" + std::to_string(reel),
                                                   {x, 112.0f, 100.0f, 100.0f}, "dice_1")
                                         .getComponent<engine::Image>());
        photo.SrottoTexts.push_back(layout::text(parts.scene, &card, "SrottoText" + std::to_string(reel),
                                                 {x, 42.0f, 100.0f, 36.0f}, "1", {.size = 24, .bold = true}));
    }
    // Face f ends up at index f - 1: "dice_1" at 0, "dice_6" at 5.
    for (int face = 1; face <= 6; ++face) {
        photo.SrottoIcons.push_back("dice_" + std::to_string(face));
    }
}

// Level k's place on the strip: its button (hidden with its count while the level is closed)
// and its clear count.
void addLevelPlace(Parts& parts, engine::Object& strip, int level)
{
    engine::Scene& scene = parts.scene;
    PhotoController& photo = parts.photo;
    // The added half centres each place in its own 150 wide cell, counted from the strip's left
    // edge: level 0 at 75, level 17 at 2625, so the end places lie fully inside the 2700 wide
    // content.
    engine::Object& place = layout::node(scene, &strip, "Lv" + std::to_string(level),
                                         {kPlaceWidth * (static_cast<float>(level) + 0.5f), 0.0f, 140.0f, 300.0f});
    // at() throws for a level outside 0 to 17 instead of reading past the table.
    engine::Object& button = layout::button(scene, &place, "Button", {0.0f, 30.0f, 130.0f, 220.0f}, "button_blue",
                                            on(photo, kLevelHandlers.at(static_cast<std::size_t>(level))));
    // Levels count from 0 in names and indices but from 1 on screen, so level 0 reads "Lv.1".
    layout::text(scene, &button, "Level", {0.0f, 40.0f, 120.0f, 60.0f}, "Lv." + std::to_string(level + 1),
                 {.size = 40, .color = base::white, .bold = true, .bestFit = true});
    layout::text(scene, &button, "Caption", {0.0f, -50.0f, 120.0f, 30.0f}, "クリア回数",
                 {.size = 18, .color = base::white, .bestFit = true});
    // The count is a child of the place, not of the button, so deactivating the button alone
    // leaves the count visible. That is why the controller receives both objects.
    photo.ButtonLvObjs.push_back(button);
    photo.TextLvObjs.push_back(layout::text(scene, &place, "Count", {0.0f, -120.0f, 130.0f, 44.0f}, "0",
                                            {.size = 30, .bold = true, .bestFit = true})
                                   .object());
}

}  // namespace

// The dice slot machine over the travel panel.
void addSlotMachine(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    PhotoController& photo = parts.photo;
    const auto [panel, card] = layout::popUp(scene, &travel, "PanelSrotto", "Card", kSlotCard, kSlotCover);
    layout::text(scene, &card, "Title", {0.0f, 232.0f, 600.0f, 52.0f}, "ダイススロット", {.size = 34, .bold = true});
    layout::text(scene, &card, "Rule", {0.0f, 190.0f, 600.0f, 30.0f}, "5つのサイコロの役で、めくれるパネルの枚数が決まります",
                 {.size = 20, .bestFit = true});
    addReels(parts, card);
    // The left text has four lines and the right one three; aligning both to the top keeps their
    // first lines level.
    const layout::TextLook hands{.size = 22, .alignment = engine::TextAlignment::UpperCenter};
    layout::text(scene, &card, "Hands", {-150.0f, -58.0f, 290.0f, 136.0f}, kHands[0], hands);
    layout::text(scene, &card, "Hands2", {150.0f, -58.0f, 290.0f, 136.0f}, kHands[1], hands);
    layout::TextLook price = kButtonLabel;
    price.size = 28;
    layout::labelButton(scene, &card, "ButtonSrottoGo", {-150.0f, -194.0f, 280.0f, 90.0f}, "button_gold",
                        "回す（1000coin）", price, on(photo, &PhotoController::SrottoGoButtonOnClick));
    layout::labelButton(scene, &card, "ButtonClose", {150.0f, -194.0f, 280.0f, 90.0f}, "button_blue", "閉じる",
                        kButtonLabel, on(photo, &PhotoController::CloseSrottoButtonOnClick));
    photo.PanelSrotto = panel;
    panel.setActive(false);
}

// The level select over the travel panel: the levels on a strip scrolled sideways.
void addLevelSelect(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    PhotoController& photo = parts.photo;
    const auto [panel, card] = layout::popUp(scene, &travel, "PanelGame", "Card", {0.0f, 0.0f, 680.0f, 640.0f});
    layout::text(scene, &card, "Title", {0.0f, 260.0f, 600.0f, 64.0f}, "レベルを選ぶ", {.size = 40, .bold = true});
    layout::text(scene, &card, "Rule", {0.0f, 205.0f, 620.0f, 36.0f}, "1つのレベルを50回クリアすると、次のレベルに進めます",
                 {.size = 22, .bestFit = true});
    // The content is 18 x 150 = 2700 wide in a view of 640, so a little over four levels show at
    // once.
    layout::Scroll strip =
        layout::horizontalScroll(scene, &card, "LevelStrip", {0.0f, 10.0f, 640.0f, 320.0f}, 18 * kPlaceWidth);
    for (int level = 0; level < 18; ++level) {
        addLevelPlace(parts, strip.content, level);
    }
    layout::labelButton(scene, &card, "ButtonClose", {0.0f, -250.0f, 300.0f, 90.0f}, "button_blue", "閉じる",
                        kButtonLabel, on(photo, &PhotoController::CloseGameButtonOnClick));
    photo.PanelGame = panel;
    photo.ImageContentObj = strip.content;
    panel.setActive(false);
}

}  // namespace menu_scene
