#include "scenes/menu_scene.h"

#include "engine/engine.h"
#include "menu/admob_script.h"
#include "menu/network_check_controller.h"
#include "menu/world_list.h"
#include "menu/world_list2.h"
#include "scenes/menu_parts.h"
#include "scenes/widgets.h"
#include "vocabulary/vocabulary_setup.h"

namespace {

void addServices(MenuParts& parts)
{
    engine::Scene& scene = parts.scene;
    ListConect& lookup = addVocabulary(scene);
    parts.menu.ListConectObj = lookup.object();

    engine::Object& tables = scene.createObject("WorldTables");
    tables.addComponent<WorldList>().photos = destinationPhotoSprites();
    tables.addComponent<WorldList2>();
    parts.photo.WorldListObj = tables;
    parts.photo.WorldList2Obj = tables;

    parts.menu.AudioMixerSE = &scene.engine().services().audio.mixer();
}

void addNetworkCheck(MenuParts& parts)
{
    engine::Scene& scene = parts.scene;
    engine::Object& ads = scene.createObject("Admob");
    ads.addComponent<AdmobScript>();

    engine::Object& notice = widgets::rootBox(scene, "PanelNetwork", {0.0f, 560.0f}, {640.0f, 80.0f});
    widgets::fill(notice, "panel", widgets::colour::white, false);
    widgets::image(notice, "Icon", "icon_offline", {-270.0f, 0.0f}, {52.0f, 52.0f});
    widgets::text(notice, "Text", "インターネットに接続されていません", {30.0f, 0.0f}, {520.0f, 56.0f},
                  {.size = 28, .tint = widgets::colour::coral, .bold = true, .fit = true});
    notice.setActive(false);

    auto& check = scene.createObject("NetworkCheck").addComponent<NetworkCheckController>();
    check.PanelNetworkObj = notice;
    check.AdmobObj = ads;
}

}  // namespace

void buildMenuScene(engine::Scene& scene)
{
    auto& zoom = scene.createObject("ZoomUpDnController").addComponent<ZoomUpDnController>();
    MenuParts parts{scene, zoom, scene.createObject("MenuController").addComponent<MenuController>(),
                    scene.createObject("PhotoController").addComponent<PhotoController>(),
                    scene.createObject("DailyChanceController").addComponent<DailyChanceController>()};
    parts.menu.ZoomUpDnControllerObj = zoom.object();
    parts.menu.PhotoControllerObj = parts.photo.object();
    parts.photo.ZoomUpDnControllerObj = zoom.object();
    parts.daily.ZoomUpDnControllerObj = zoom.object();
    parts.daily.PhotoControllerObj = parts.photo.object();
    addServices(parts);
    addMenuTemplates(parts);

    widgets::image(widgets::screen(scene, "Background"), "Image", "bg_menu", {0.0f, 0.0f}, widgets::kCanvas);
    buildTitle(parts);
    buildTravel(parts);
    buildWordBook(parts);
    buildSettings(parts);
    buildInstructions(parts);
    buildDailyBonus(parts);
    addNetworkCheck(parts);
}
