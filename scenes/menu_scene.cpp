/*
 * Assembles the menu scene: first the controllers, then the services and templates, then the
 * screens from back to front, with the offline notice last. The controllers must come before
 * everything else, because the builders write the objects they create into controller fields
 * through the references in Parts. The helpers at the top are shared by the builders of the single
 * screens. Registration only hands buildMenuScene to the engine under the scene's name.
 */
#include "scenes/menu_scene.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/admob_script.h"
#include "menu/network_check_controller.h"
#include "menu/world_list.h"
#include "menu/world_list2.h"
#include "scenes/menu_parts.h"
#include "vocabulary/vocabulary_setup.h"

namespace menu_scene {

engine::Object& codeButton(engine::Scene& scene, engine::Object* parent, std::string name, layout::Box box,
                           std::string sprite)
{
    // Must be worked out before sprite is moved from in the next call. "button_blue" gives true,
    // "white" gives false.
    const bool sliced = sprite.starts_with("button_");
    engine::Object& b = layout::image(scene, parent, std::move(name), box, std::move(sprite), layout::colors::white,
                                      sliced);
    b.addComponent<engine::Button>();
    return b;
}

engine::Object& page(engine::Scene& scene, std::string name, std::string title, std::function<void()> onBack)
{
    engine::Object& panel = layout::image(scene, nullptr, std::move(name), layout::kFullCanvas, "white", colors::page);
    layout::iconButton(scene, &panel, "ButtonBack", {-310.0f, 592.0f, 68.0f, 68.0f}, "icon_back", std::move(onBack));
    layout::text(scene, &panel, "Title", {0.0f, 592.0f, 400.0f, 64.0f}, std::move(title), {.size = 40, .bold = true});
    return panel;
}

engine::Object& passThrough(engine::Object& object)
{
    // Changes the object's own Image only, so the object must carry one already, and a child image
    // or button keeps its own setting.
    object.getComponent<engine::Image>().raycastTarget = false;
    return object;
}

namespace {

void addServices(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    parts.menu.ListConectObj = addVocabulary(scene).object();

    // Both tables are components of one object, so WorldListObj and WorldList2Obj below refer to
    // the same object.
    engine::Object& tables = scene.createObject("WorldTables");
    tables.addComponent<WorldList>().photos = destinationPhotoSprites();
    tables.addComponent<WorldList2>();
    parts.photo.WorldListObj = tables;
    parts.photo.WorldList2Obj = tables;

    // Stores the address of the engine's own mixer, so the pointer is good only while the audio
    // service lives.
    parts.menu.AudioMixerSE = &scene.engine().services().audio.mixer();
}

// The advertisement object, and the offline notice over the top of every screen.
void addNetworkCheck(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    engine::Object& ads = scene.createObject("Admob");
    ads.addComponent<AdmobScript>();

    engine::Object& notice = passThrough(layout::panel(scene, nullptr, "PanelNetwork", {0.0f, 560.0f, 640.0f, 80.0f}));
    layout::image(scene, &notice, "Icon", {-270.0f, 0.0f, 52.0f, 52.0f}, "icon_offline");
    layout::text(scene, &notice, "Text", {30.0f, 0.0f, 520.0f, 56.0f}, "インターネットに接続されていません",
                 {.size = 28, .color = layout::colors::coral, .bold = true, .bestFit = true});
    notice.setActive(false);

    // The check sits on an object of its own: the notice starts inactive, and switching it must
    // not switch the component that holds it.
    auto& check = scene.createObject("NetworkCheck").addComponent<NetworkCheckController>();
    check.PanelNetworkObj = notice;
    check.AdmobObj = ads;
}

}  // namespace

}  // namespace menu_scene

void buildMenuScene(engine::Scene& scene)
{
    using namespace menu_scene;
    auto& zoom = scene.createObject("ZoomUpDnController").addComponent<ZoomUpDnController>();
    // Braces evaluate from left to right, so the controllers are created in the order of the
    // members of Parts.
    Parts parts{scene, zoom, scene.createObject("MenuController").addComponent<MenuController>(),
                scene.createObject("PhotoController").addComponent<PhotoController>(),
                scene.createObject("DailyChanceController").addComponent<DailyChanceController>()};
    parts.menu.ZoomUpDnControllerObj = zoom.object();
    parts.menu.PhotoControllerObj = parts.photo.object();
    parts.photo.ZoomUpDnControllerObj = zoom.object();
    parts.daily.ZoomUpDnControllerObj = zoom.object();
    parts.daily.PhotoControllerObj = parts.photo.object();
    addServices(parts);
    addTemplates(parts);

    layout::image(scene, nullptr, "Background", layout::kFullCanvas, "bg_menu");
    // The slot machine and the level select are missing from this list because addTravel builds
    // them inside its own panel.
    addTitle(parts);
    addTravel(parts);
    addWordBook(parts);
    addSettings(parts);
    addInstructions(parts);
    addDailyBonus(parts);
    addNetworkCheck(parts);
}

void registerMenuScene(engine::Engine& engine) { engine.registerScene(kMenuScene, buildMenuScene); }
