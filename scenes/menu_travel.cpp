#include <string>

#include "effects/node_on_off_controller.h"
#include "engine/ui/button.h"
#include "scenes/menu_parts.h"
#include "scenes/widgets.h"

// The travel panel: the shown destination's photo under its cover tiles, its title, the coins,
// the win and the tiles opened of it, the list of destinations reached, and the buttons to the
// slot machine and the level select.

namespace {

using widgets::call;
using widgets::colour::coral;
using widgets::colour::gold;

// The photo is 4:3; 6 x 4 tiles cover it. With a spin winning about 3.2 tiles on average, a
// destination takes some eight spins (the daily bonus pays one a day), and the best hand (100
// tiles) opens a whole destination and carries most of its win on to the next ones.
constexpr int kTileColumns = 6;
constexpr int kTileRows = 4;
constexpr engine::Vector2 kPhoto{640.0f, 480.0f};

void buildHeader(MenuParts& parts, engine::Object& travel)
{
    PhotoController& photo = parts.photo;
    photo.ButtonP2BackObj = widgets::iconButton(travel, "ButtonBack", "icon_back", {-310.0f, 592.0f}, 68.0f,
                                                call(parts.menu, &MenuController::Panel2CloseButtonOnClick));
    photo.TextWorldName = widgets::text(travel, "TextWorldName", "", {40.0f, 592.0f}, {600.0f, 64.0f},
                                        {.size = 36, .bold = true, .fit = true});

    engine::Object& coins = widgets::box(travel, "Coins", {0.0f, 526.0f}, {700.0f, 48.0f});
    widgets::image(coins, "Coin", "coin", {-320.0f, 0.0f}, {40.0f, 40.0f});
    const widgets::TextStyle balance{
        .size = 32, .align = engine::TextAlignment::MiddleLeft, .tint = gold, .bold = true, .fit = true};
    photo.TextSouTensuu = widgets::text(coins, "TextSouTensuu", "", {-130.0f, 0.0f}, {330.0f, 48.0f}, balance);
    photo.TextMekuriSuu = widgets::text(coins, "TextMekuriSuu", "", {230.0f, 0.0f}, {220.0f, 48.0f},
                                        {.size = 32, .align = engine::TextAlignment::MiddleRight, .bold = true});
}

void buildPhoto(MenuParts& parts, engine::Object& travel)
{
    engine::Object& photo = widgets::box(travel, "ImageMain", {0.0f, 256.0f}, kPhoto);
    widgets::fill(photo, "world_00", widgets::colour::white, false);
    const engine::Vector2 tile{kPhoto.x / kTileColumns, kPhoto.y / kTileRows};
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            const engine::Vector2 at{-kPhoto.x / 2 + tile.x * (column + 0.5f), kPhoto.y / 2 - tile.y * (row + 0.5f)};
            engine::Object& cover = widgets::box(photo, "ImageP" + std::to_string(row * kTileColumns + column), at, tile);
            widgets::fill(cover, "photo_tile", widgets::colour::white, false);
            parts.photo.ImagePs.push_back(cover);
        }
    }
    parts.photo.ImageMain = photo;
    parts.photo.PanelBackObj = widgets::box(photo, "Flipbooks", {0.0f, 0.0f}, kPhoto);
}

void buildNotices(MenuParts& parts, engine::Object& travel)
{
    PhotoController& photo = parts.photo;
    photo.TextWinNum = widgets::text(travel, "TextWinNum", "", {0.0f, -26.0f}, {640.0f, 68.0f},
                                     {.size = 26, .tint = coral, .bold = true});
    engine::Object& band = widgets::box(travel, "Hints", {0.0f, -92.0f}, {640.0f, 48.0f});
    photo.TextHuukeiObj = widgets::text(band, "TextHuukei", "スロットを回して、写真のパネルをめくろう！", {0.0f, 0.0f},
                                        {640.0f, 48.0f}, {.size = 24, .fit = true}).object();
    photo.TextTsuikaObj = widgets::text(band, "TextTsuika", "全50か所の旅を達成しました。おめでとう！", {0.0f, 0.0f},
                                        {640.0f, 48.0f}, {.size = 24, .tint = gold, .bold = true, .fit = true}).object();
    photo.TextFirstSetsumei = widgets::text(travel, "TextFirstSetsumei", "まずはパズルでコインをためよう！ スロットは1回1000coin",
                                            {0.0f, -466.0f}, {640.0f, 40.0f}, {.size = 22, .fit = true}).object();
}

// A row: child 0 the button with its image and the destination's text; hidden outside the list.
void destinationRow(engine::Object& root)
{
    root.transform().size = {600.0f, 56.0f};
    engine::Object& face = widgets::box(root, "Button", {0.0f, 0.0f}, {600.0f, 56.0f});
    widgets::fill(face, "white");
    face.addComponent<engine::Button>();
    widgets::text(face, "Text", "", {0.0f, 0.0f}, {570.0f, 50.0f},
                  {.size = 26, .align = engine::TextAlignment::MiddleLeft, .fit = true});
    root.addComponent<NodeOnOffController>().MyButton = face;
}

void buildDestinationList(MenuParts& parts, engine::Object& travel)
{
    engine::Object& back = widgets::box(travel, "PanelScrollBack", {0.0f, -282.0f}, {640.0f, 316.0f});
    widgets::fill(back, "white", widgets::colour::veil, false);
    widgets::Scroll list = widgets::list(back, "WorldNameList", {0.0f, 0.0f}, {620.0f, 300.0f}, 6.0f);
    widgets::box(list.viewport, "Top", {0.0f, 0.0f}, {0.0f, 0.0f});
    widgets::box(list.viewport, "Bottom", {0.0f, -300.0f}, {0.0f, 0.0f});
    parts.photo.PanelScrollBackObj = back;
    parts.photo.Content = list.content;
    parts.photo.NodePfb = parts.scene.addTemplate("Node", destinationRow);
}

void buildButtons(MenuParts& parts, engine::Object& travel)
{
    widgets::button(travel, "ButtonBuy", "スロットを回す", {-170.0f, -560.0f}, {320.0f, 100.0f},
                    call(parts.photo, &PhotoController::BuyButtonOnClick), "button_gold");
    widgets::button(travel, "ButtonGame", "パズルで遊ぶ", {170.0f, -560.0f}, {320.0f, 100.0f},
                    call(parts.photo, &PhotoController::GameButtonOnClick), "button_green");
}

// Short notices over the panel and the slot machine; they catch no presses.
void buildToasts(MenuParts& parts, engine::Object& travel)
{
    const auto toast = [&travel](std::string name, std::string message) -> engine::Object& {
        engine::Object& card = widgets::box(travel, std::move(name), {0.0f, -26.0f}, {600.0f, 120.0f});
        widgets::fill(card, "panel", widgets::colour::white, false);
        widgets::text(card, "Text", std::move(message), {0.0f, 0.0f}, {560.0f, 96.0f},
                      {.size = 28, .tint = coral, .bold = true, .fit = true});
        card.setActive(false);
        return card;
    };
    parts.photo.TextNoBuyObj = toast("TextNoBuy", "コインが足りません\n（スロットは1回1000coin）");
    parts.photo.TextOpenZumiObj = toast("TextOpenZumi", "この写真のパネルはもう全部めくれています");
}

}  // namespace

void buildTravel(MenuParts& parts)
{
    engine::Object& travel = widgets::screen(parts.scene, "PanelTravel", false);
    engine::Object& backdrop = widgets::box(travel, "Panel2ImageBack", {0.0f, 0.0f}, widgets::kCanvas);
    widgets::fill(backdrop, "bg_menu");
    widgets::image(travel, "Veil", "white", {0.0f, 0.0f}, widgets::kCanvas, widgets::colour::veil);
    parts.photo.Panel2ImageBackObj = backdrop;
    parts.menu.Panel2Obj = travel;

    buildHeader(parts, travel);
    buildPhoto(parts, travel);
    buildNotices(parts, travel);
    buildDestinationList(parts, travel);
    buildButtons(parts, travel);
    buildSlotMachine(parts, travel);
    buildLevelSelect(parts, travel);
    buildToasts(parts, travel);
}
