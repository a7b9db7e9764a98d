/*
 * Handles the menu's buttons by zooming panels in and out and by changing stored progress, then
 * redrawing what depends on it. Opening a main panel leaves the title on for a second and switches
 * it off through a delayed call; closing one brings the title back at once, so the delayed call
 * has to check whether a panel is still open. The map is drawn from the preferences, which
 * therefore must be written before it is refreshed.
 */
#include "menu/menu_controller.h"

#include "effects/image_up_dn_anime.h"
#include "effects/zoom_request.h"
#include "effects/zoom_up_dn_controller.h"
#include "engine/engine.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

namespace {

constexpr const char* kVolumeOnText = "効果音のON/OFFの切り替え\n『現在ON』";
constexpr const char* kVolumeOffText = "効果音のON/OFFの切り替え\n『現在OFF』";
// Decibels: 0 leaves the level unchanged, -50 scales the amplitude to about 0.003.
constexpr float kVolumeOn = 0.0f;
constexpr float kVolumeOff = -50.0f;

}  // namespace

MenuController::MenuController()
{
    // The name under which openMainPanel schedules the call; the two strings must stay equal.
    expose("Panel1ObjOFF", [this] { Panel1ObjOFF(); });
}

void MenuController::start()
{
    engine::Preferences& prefs = engine().services().preferences;
    // Coming back from a puzzle skips the title: the travel panel is switched on without a zoom
    // and the level select opens over it. The flag is cleared so that the next ordinary start
    // shows the title again.
    if (progress::backFromMain(prefs)) {
        Panel2Obj->setActive(true);
        photoController().GameButtonOnClick();
        progress::setBackFromMain(prefs, false);
        Panel1Obj->setActive(false);
    }
    WorldMapToshiSet();
    if (progress::soundEffectsOff(prefs)) {
        showSoundEffectsOff();
    }
}

void MenuController::WorldMapToshiSet()
{
    const engine::Preferences& prefs = engine().services().preferences;
    int g = progress::completedDestinations(prefs);
    const int n = static_cast<int>(ToshiBox->childCount());
    // With g destinations completed, number g is the one in progress, so markers 0 to g are shown:
    // 3 completed show markers 0 to 3. When all n are completed there is no next one, and g steps
    // back to the last index.
    if (g >= n) {
        --g;
    }
    for (int i = 0; i < n; ++i) {
        ToshiBox->child(static_cast<std::size_t>(i)).setActive(i <= g);
    }
    const engine::Object& city = ToshiBox->child(static_cast<std::size_t>(progress::shownDestination(prefs)));
    ImageMapHereObj->transform().setPosition(city.transform().position());
    ImageMapHereObj->getComponent<ImageUpDnAnime>().moveON = "ON";
    ContentObj->transform().localPosition = {-city.transform().localPosition.x, 0.0f, 0.0f};
}

void MenuController::StartButtonOnClick() { openMainPanel(*Panel2Obj); }

void MenuController::Panel2CloseButtonOnClick()
{
    if (photoController().GoMode != "") {
        return;
    }
    closeMainPanel(*Panel2Obj);
    // A destination may have been completed or another one chosen while the panel was open.
    WorldMapToshiSet();
}

void MenuController::PanelSettingButtonOnClick() { openMainPanel(*PanelSettingObj); }

void MenuController::SettingCloseButtonOnClick() { closeMainPanel(*PanelSettingObj); }

void MenuController::PanelGo1ButtonOnClick() { zoom(*PanelGo1Obj, "ZoomUP"); }

void MenuController::Go1CloseButtonOnClick() { zoom(*PanelGo1Obj, "ZoomDN"); }

void MenuController::Clear1GoButtonOnClick()
{
    // The reset comes first because both the travel panel and the map are redrawn from the stored
    // keys.
    progress::resetProgress(engine().services().preferences);
    photoController().refresh();
    WorldMapToshiSet();
    playResetSound();
    zoom(*PanelGo1Obj, "ZoomDN");
}

void MenuController::PanelGo2ButtonOnClick() { zoom(*PanelGo2Obj, "ZoomUP"); }

void MenuController::Go2CloseButtonOnClick() { zoom(*PanelGo2Obj, "ZoomDN"); }

void MenuController::Clear2GoButtonOnClick()
{
    progress::clearWordBook(engine().services().preferences);
    playResetSound();
    zoom(*PanelGo2Obj, "ZoomDN");
}

void MenuController::VolumeOnOffButtonOnClick()
{
    engine::Preferences& prefs = engine().services().preferences;
    // The mixer, the stored switch and the label change together. An empty text means on; a text
    // other than "OFF" or "" changes none of the three.
    const std::string stored = prefs.getString(progress::key::PushSE);
    if (stored == "OFF") {
        mixer().setFloat("MyVolume", kVolumeOn);
        progress::toggleSoundEffects(prefs);
        TextVolume->text = kVolumeOnText;
    } else if (stored.empty()) {
        mixer().setFloat("MyVolume", kVolumeOff);
        progress::toggleSoundEffects(prefs);
        TextVolume->text = kVolumeOffText;
    }
}

void MenuController::PanelSetsumeiButtonOnClick() { openMainPanel(*PanelSetsumeiObj); }

void MenuController::SetsumeiCloseButtonOnClick() { closeMainPanel(*PanelSetsumeiObj); }

void MenuController::ExitButtonOnClick() { engine().services().quit.quit(); }

void MenuController::Panel1ObjOFF()
{
    if (mainPanelOpen()) {
        Panel1Obj->setActive(false);
    }
}

bool MenuController::mainPanelOpen() const
{
    const ZoomUpDnController& zoom = zoomController();
    const auto open = [&zoom](const engine::Ref<engine::Object>& panel) {
        // A panel still shrinking is active but counts as closed. Without this, opening a panel
        // and closing it just before the second is up would let the delayed call switch off the
        // title that closeMainPanel has just brought back.
        const bool closing = zoom.ZoomMode == "ZoomDN" && zoom.TargetObj.address() == panel.address();
        return panel->activeSelf() && !closing;
    };
    return open(Panel2Obj) || open(PanelMyListObj) || open(PanelSettingObj) || open(PanelSetsumeiObj);
}

void MenuController::openMainPanel(engine::Object& panel)
{
    zoom(panel, "ZoomUP");
    invoke("Panel1ObjOFF", 1.0f);
}

void MenuController::closeMainPanel(engine::Object& panel)
{
    zoom(panel, "ZoomDN");
    Panel1Obj->setActive(true);
}

void MenuController::zoom(engine::Object& panel, const char* mode) { requestZoom(zoomController(), panel, mode); }

ZoomUpDnController& MenuController::zoomController() const
{
    return ZoomUpDnControllerObj->getComponent<ZoomUpDnController>();
}

PhotoController& MenuController::photoController() const
{
    return PhotoControllerObj->getComponent<PhotoController>();
}

engine::Mixer& MenuController::mixer() const
{
    // A plain pointer that starts as null, so a mixer that was not assigned is reported here
    // instead of being dereferenced.
    if (AudioMixerSE == nullptr) {
        throw engine::MissingReference("no sound-effect mixer");
    }
    return *AudioMixerSE;
}

void MenuController::playResetSound() { engine().instantiate(*SEdnsoundpfb); }

void MenuController::showSoundEffectsOff()
{
    // Applies the stored "OFF" at scene start without toggling it, which would turn the effects
    // back on in the preferences.
    mixer().setFloat("MyVolume", kVolumeOff);
    TextVolume->text = kVolumeOffText;
}
