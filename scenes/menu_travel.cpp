#include <string>

#include "effects/node_on_off_controller.h"
#include "scenes/menu_parts.h"

namespace menu_scene {

using layout::on;
namespace base = layout::colors;

namespace {

// The photo is 4:3; 6 x 4 tiles cover it. With a spin winning about 3.2 tiles on average, a
// destination takes some eight spins (the daily bonus pays one a day), and the best hand (100
// tiles) opens a whole destination and carries most of its win on to the next ones.
constexpr int kTileColumns = 6;
constexpr int kTileRows = 4;
constexpr layout::Box kPhoto{0.0f, 256.0f, 640.0f, 480.0f};

// Back button, the shown destination's title; the coins and the tiles opened of the last win.
void addHeader(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    PhotoController& photo = parts.photo;
    photo.ButtonP2BackObj = layout::iconButton(scene, &travel, "ButtonBack", {-310.0f, 592.0f, 68.0f, 68.0f},
                                               "icon_back", on(parts.menu, &MenuController::Panel2CloseButtonOnClick));
    photo.TextWorldName = layout::text(scene, &travel, "TextWorldName", {40.0f, 592.0f, 600.0f, 64.0f}, "",
                                       {.size = 36, .bold = true, .bestFit = true});

    engine::Object& coins = layout::node(scene, &travel, "Coins", {0.0f, 526.0f, 700.0f, 48.0f});
    layout::image(scene, &coins, "Coin", {-320.0f, 0.0f, 40.0f, 40.0f}, "coin");
    photo.TextSouTensuu =
        layout::text(scene, &coins, "TextSouTensuu", {-130.0f, 0.0f, 330.0f, 48.0f}, "",
                     {.size = 32, .alignment = engine::TextAlignment::MiddleLeft, .color = base::gold, .bold = true,
                      .bestFit = true});
    photo.TextMekuriSuu = layout::text(scene, &coins, "TextMekuriSuu", {230.0f, 0.0f, 220.0f, 48.0f}, "",
                                       {.size = 32, .alignment = engine::TextAlignment::MiddleRight, .bold = true});
}

// The photo with its cover tiles, and the layer of the sparkles where tiles come off.
void addPhoto(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    engine::Object& photo = layout::image(scene, &travel, "ImageMain", kPhoto, "world_00");
    layout::grid(photo, kTileColumns, kTileRows, 0.0f, [&](int index, layout::Box box) {
        parts.photo.ImagePs.push_back(layout::image(scene, &photo, "ImageP" + std::to_string(index), box, "photo_tile"));
    });
    parts.photo.ImageMain = photo;
    parts.photo.PanelBackObj = layout::node(scene, &photo, "Flipbooks", {0.0f, 0.0f, kPhoto.w, kPhoto.h});
}

void addNotices(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    PhotoController& photo = parts.photo;
    photo.TextWinNum = layout::text(scene, &travel, "TextWinNum", {0.0f, -26.0f, 640.0f, 76.0f}, "",
                                    {.size = 26, .color = base::coral, .bold = true});
    // Never both at once: every destination is uncovered once all are completed.
    engine::Object& band = layout::node(scene, &travel, "Hints", {0.0f, -92.0f, 640.0f, 48.0f});
    photo.TextHuukeiObj = layout::text(scene, &band, "TextHuukei", {0.0f, 0.0f, 640.0f, 48.0f},
                                       "スロットを回して、写真のパネルをめくろう！", {.size = 24, .bestFit = true})
                              .object();
    photo.TextTsuikaObj = layout::text(scene, &band, "TextTsuika", {0.0f, 0.0f, 640.0f, 48.0f},
                                       "全50か所の旅を達成しました。おめでとう！",
                                       {.size = 24, .color = base::gold, .bold = true, .bestFit = true})
                              .object();
    photo.TextFirstSetsumei = layout::text(scene, &travel, "TextFirstSetsumei", {0.0f, -466.0f, 640.0f, 40.0f},
                                           "まずはパズルでコインをためよう！ スロットは1回1000coin",
                                           {.size = 22, .bestFit = true})
                                  .object();
}

// A row: child 0 the button with its image and the destination's text; hidden outside the list.
void destinationRow(engine::Object& root)
{
    engine::Scene& scene = root.scene();
    root.transform().size = {600.0f, 56.0f};
    engine::Object& face = codeButton(scene, &root, "Button", {0.0f, 0.0f, 600.0f, 56.0f}, "white");
    layout::text(scene, &face, "Text", {0.0f, 0.0f, 570.0f, 50.0f}, "",
                 {.size = 26, .alignment = engine::TextAlignment::MiddleLeft, .bestFit = true});
    root.addComponent<NodeOnOffController>().MyButton = face;
}

// The destinations reached, over the latest completed one's photo; the rows' visibility window
// is the viewport's children 1 (top) and 2 (bottom).
void addDestinationList(Parts& parts, engine::Object& travel)
{
    engine::Scene& scene = parts.scene;
    engine::Object& back =
        passThrough(layout::image(scene, &travel, "PanelScrollBack", {0.0f, -282.0f, 640.0f, 316.0f}, "white", colors::veil));
    layout::Scroll list = layout::list(scene, &back, "WorldNameList", {0.0f, 0.0f, 620.0f, 300.0f}, 6.0f);
    layout::node(scene, &list.viewport, "Top", {0.0f, 0.0f, 0.0f, 0.0f});
    layout::node(scene, &list.viewport, "Bottom", {0.0f, -300.0f, 0.0f, 0.0f});
    parts.photo.PanelScrollBackObj = back;
    parts.photo.Content = list.content;
    parts.photo.NodePfb = scene.addTemplate("Node", destinationRow);
}

void addButtons(Parts& parts, engine::Object& travel)
{
    layout::labelButton(parts.scene, &travel, "ButtonBuy", {-170.0f, -560.0f, 320.0f, 100.0f}, "button_gold",
                        "スロットを回す", kButtonLabel, on(parts.photo, &PhotoController::BuyButtonOnClick));
    layout::labelButton(parts.scene, &travel, "ButtonGame", {170.0f, -560.0f, 320.0f, 100.0f}, "button_green",
                        "パズルで遊ぶ", kButtonLabel, on(parts.photo, &PhotoController::GameButtonOnClick));
}

// Short notices over the panel and the slot machine; they take no presses.
void addToasts(Parts& parts, engine::Object& travel)
{
    const auto toast = [&](std::string name, std::string message) -> engine::Object& {
        engine::Object& card = passThrough(layout::panel(parts.scene, &travel, std::move(name), {0.0f, -26.0f, 600.0f, 120.0f}));
        layout::text(parts.scene, &card, "Text", {0.0f, 0.0f, 560.0f, 96.0f}, std::move(message),
                     {.size = 28, .color = base::coral, .bold = true, .bestFit = true});
        card.setActive(false);
        return card;
    };
    parts.photo.TextNoBuyObj = toast("TextNoBuy", "コインが足りません\n（スロットは1回1000coin）");
    parts.photo.TextOpenZumiObj = toast("TextOpenZumi", "この写真のパネルはもう全部めくれています");
}

}  // namespace

// The travel panel over a background of the latest completed destination's photo.
void addTravel(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    engine::Object& travel = layout::node(scene, nullptr, "PanelTravel", layout::kFullCanvas);
    parts.photo.Panel2ImageBackObj = layout::image(scene, &travel, "Panel2ImageBack", layout::kFullCanvas, "bg_menu");
    passThrough(layout::image(scene, &travel, "Veil", layout::kFullCanvas, "white", colors::veil));
    parts.menu.Panel2Obj = travel;

    addHeader(parts, travel);
    addPhoto(parts, travel);
    addNotices(parts, travel);
    addDestinationList(parts, travel);
    addButtons(parts, travel);
    addSlotMachine(parts, travel);
    addLevelSelect(parts, travel);
    addToasts(parts, travel);
    travel.setActive(false);
}

}  // namespace menu_scene
