/*
 * Builds the title screen as a full-canvas panel without a parent and binds its buttons to
 * MenuController. Unlike the travel panel and the word book it is not deactivated, so it is what
 * the scene opens with. The map's marker layer, pin and scroll content go to the controller as
 * well.
 */
#include <string>

#include "effects/image_up_dn_anime.h"
#include "scenes/menu_parts.h"
#include "scenes/world_places.h"

namespace menu_scene {

using layout::on;

namespace {

// Wider than the 650 wide view, so the map scrolls sideways, and exactly as high as it. The
// picture, the marker layer and mapPlace all use this size, which keeps the markers on their
// places if it changes.
constexpr engine::Vector2 kMapSize{880.0f, 400.0f};

// The world map in a frame, scrolled sideways, with a marker per destination in destination
// order and the pin of the destination shown.
void addWorldMap(Parts& parts, engine::Object& title)
{
    engine::Scene& scene = parts.scene;
    engine::Object& frame = layout::panel(scene, &title, "WorldMap", {0.0f, 160.0f, 690.0f, 440.0f});
    layout::Scroll map = layout::horizontalScroll(scene, &frame, "MapView", {0.0f, 0.0f, 650.0f, 400.0f}, kMapSize.x);
    engine::Object& content = map.content;
    // The picture and the marker layer are placed at 0, 0 with the map's full size, so the
    // content's origin has to be its centre; with the origin at an edge they would hang half
    // outside.
    content.transform().pivot = {0.5f, 0.5f};
    content.transform().localPosition = {0.0f, 0.0f, 0.0f};
    layout::image(scene, &content, "WorldMapImage", {0.0f, 0.0f, kMapSize.x, kMapSize.y}, "world_map");

    engine::Object& cities = layout::node(scene, &content, "ToshiBox", {0.0f, 0.0f, kMapSize.x, kMapSize.y});
    // Only markers are added to ToshiBox, in this order, so its child k is destination k.
    for (int k = 0; k < 50; ++k) {
        const engine::Vector2 at = mapPlace(k, kMapSize);
        layout::image(scene, &cities, "City" + std::to_string(k), {at.x, at.y, 22.0f, 22.0f}, "marker_city");
    }
    engine::Object& here = layout::image(scene, &content, "MapHere", {0.0f, 0.0f, 40.0f, 56.0f}, "marker_here");
    // Bottom middle, so that the pin stands with its lower edge on the position it is given, not
    // with its centre.
    here.transform().pivot = {0.5f, 0.0f};
    here.addComponent<ImageUpDnAnime>();

    parts.menu.ToshiBox = cities;
    parts.menu.ImageMapHereObj = here;
    parts.menu.ContentObj = content;
}

// The small buttons form two columns at x -155 and 155. At 290 wide they leave 20 between them and
// end at 300, flush with the 600 wide start button.
void addMenuButtons(Parts& parts, engine::Object& title)
{
    engine::Scene& scene = parts.scene;
    MenuController& menu = parts.menu;
    layout::TextLook big = kButtonLabel;
    big.size = 44;
    layout::labelButton(scene, &title, "ButtonStart", {0.0f, -150.0f, 600.0f, 120.0f}, "button_green", "スタート", big,
                        on(menu, &MenuController::StartButtonOnClick));
    layout::labelButton(scene, &title, "ButtonMyList", {-155.0f, -300.0f, 290.0f, 110.0f}, "button_blue", "単語帳",
                        kButtonLabel, on(menu, &MenuController::PanelMyListButtonOnClick));
    layout::labelButton(scene, &title, "ButtonSetsumei", {155.0f, -300.0f, 290.0f, 110.0f}, "button_blue", "遊び方",
                        kButtonLabel, on(menu, &MenuController::PanelSetsumeiButtonOnClick));
    layout::labelButton(scene, &title, "ButtonSetting", {-155.0f, -430.0f, 290.0f, 110.0f}, "button_blue", "設定",
                        kButtonLabel, on(menu, &MenuController::PanelSettingButtonOnClick));
    layout::labelButton(scene, &title, "ButtonExit", {155.0f, -430.0f, 290.0f, 110.0f}, "button_blue", "終了",
                        kButtonLabel, on(menu, &MenuController::ExitButtonOnClick));
}

}  // namespace

// The title screen: the logo, the world map and the menu buttons.
void addTitle(Parts& parts)
{
    engine::Object& title = layout::node(parts.scene, nullptr, "PanelTitle", layout::kFullCanvas);
    layout::image(parts.scene, &title, "Logo", {0.0f, 500.0f, 560.0f, 200.0f}, "title_logo");
    addWorldMap(parts, title);
    addMenuButtons(parts, title);
    parts.menu.Panel1Obj = title;
}

}  // namespace menu_scene
