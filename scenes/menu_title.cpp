#include <string>

#include "effects/image_up_dn_anime.h"
#include "scenes/menu_parts.h"
#include "scenes/widgets.h"
#include "scenes/world_places.h"

// The title screen: the logo, the world map with a marker per destination reached and the pin on
// the one shown, and the menu buttons.

namespace {

using widgets::call;

constexpr engine::Vector2 kMapSize{880.0f, 400.0f};

void buildWorldMap(MenuParts& parts, engine::Object& title)
{
    engine::Object& frame = widgets::card(title, "WorldMap", {0.0f, 160.0f}, {690.0f, 440.0f});
    widgets::Scroll map = widgets::horizontalScroll(frame, "MapView", {0.0f, 0.0f}, {650.0f, 400.0f}, kMapSize.x);
    engine::Object& content = map.content;
    content.transform().pivot = {0.5f, 0.5f};
    content.transform().localPosition = {0.0f, 0.0f, 0.0f};
    widgets::fill(content, "world_map", widgets::colour::white, false);

    engine::Object& cities = widgets::box(content, "ToshiBox", {0.0f, 0.0f}, kMapSize);
    for (int k = 0; k < 50; ++k) {
        widgets::image(cities, "City" + std::to_string(k), "marker_city", mapPlace(k, kMapSize), {22.0f, 22.0f});
    }
    engine::Object& here = widgets::box(content, "MapHere", {0.0f, 0.0f}, {40.0f, 56.0f});
    here.transform().pivot = {0.5f, 0.0f};
    widgets::fill(here, "marker_here", widgets::colour::white, false);
    here.addComponent<ImageUpDnAnime>();

    parts.menu.ToshiBox = cities;
    parts.menu.ImageMapHereObj = here;
    parts.menu.ContentObj = content;
}

void buildMenuButtons(MenuParts& parts, engine::Object& title)
{
    MenuController& menu = parts.menu;
    widgets::button(title, "ButtonStart", "スタート", {0.0f, -150.0f}, {600.0f, 120.0f},
                    call(menu, &MenuController::StartButtonOnClick), "button_green", 44);
    widgets::button(title, "ButtonMyList", "単語帳", {-155.0f, -300.0f}, {290.0f, 110.0f},
                    call(menu, &MenuController::PanelMyListButtonOnClick));
    widgets::button(title, "ButtonSetsumei", "遊び方", {155.0f, -300.0f}, {290.0f, 110.0f},
                    call(menu, &MenuController::PanelSetsumeiButtonOnClick));
    widgets::button(title, "ButtonSetting", "設定", {-155.0f, -430.0f}, {290.0f, 110.0f},
                    call(menu, &MenuController::PanelSettingButtonOnClick));
    widgets::button(title, "ButtonExit", "終了", {155.0f, -430.0f}, {290.0f, 110.0f},
                    call(menu, &MenuController::ExitButtonOnClick), "button_gray");
}

}  // namespace

void buildTitle(MenuParts& parts)
{
    engine::Object& title = widgets::screen(parts.scene, "PanelTitle");
    widgets::image(title, "Logo", "title_logo", {0.0f, 500.0f}, {560.0f, 200.0f});
    buildWorldMap(parts, title);
    buildMenuButtons(parts, title);
    parts.menu.Panel1Obj = title;
}
