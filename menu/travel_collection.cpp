/*
 * Loads the saved travel progress into members, draws the panel from them and advances GoMode
 * frame by frame. The path is "SrottoGo" for the spin, "WinNum" for the pause before the
 * announcement, "WinNum2" while it is read and "PhotoGo" for the reveal. refresh has to load the
 * completed count before it fills the list, because the number of rows depends on it.
 * NodeButtonOnClick changes the destination only while GoMode is empty, and enters the path at
 * "WinNum" when a stored win is unfinished.
 */
#include <algorithm>
#include <string>

#include "effects/zoom_up_dn_controller.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"
#include "menu/rows.h"
#include "menu/world_list.h"
#include "menu/world_list2.h"

// The travel panel: the shown destination with its cover tiles, the list of destinations
// reached, the balance, and the travel state machine that runs a spin, announces its win and
// reveals the tiles.

namespace {

constexpr engine::Color kInProgressRowColour{0.8888f, 1.0f, 1.0f, 1.0f};

void showPhoto(engine::Object& holder, const std::optional<std::string>& photo)
{
    // Without a photo the holder keeps the sprite it had.
    if (photo) {
        holder.getComponent<engine::Image>().sprite = *photo;
    }
}

}  // namespace

PhotoController::PhotoController()
{
    // The delayed calls name these methods by text, so the strings must match those given to
    // invoke.
    expose("TextNoBuyObjOFF", [this] { TextNoBuyObjOFF(); });
    expose("TextOpenZumiObjOFF", [this] { TextOpenZumiObjOFF(); });
}

void PhotoController::refresh()
{
    const engine::Preferences& prefs = engine().services().preferences;
    NowWorldNum = progress::shownDestination(prefs);
    showDestination(NowWorldNum);
    GenWorldNum = progress::completedDestinations(prefs);
    ImagePsSet();
    TextWinNum->text = "";
    ScrollViewWnameSet();
    SouTensuu = progress::balance(prefs);
    showBalance();
    TextMekuriSuu->text = "";
    if (GenWorldNum >= 1) {
        const std::optional<std::string> photo = WorldListObj->getComponent<WorldList>().latestCompletedPhoto(GenWorldNum);
        showPhoto(*PanelScrollBackObj, photo);
        showPhoto(*Panel2ImageBackObj, photo);
    }
}

void PhotoController::showDestination(int t)
{
    showPhoto(*ImageMain, WorldListObj->getComponent<WorldList>().photo(t));
    const std::vector<std::string>& names = WorldList2Obj->getComponent<WorldList2>().WorldNames;
    TextWorldName->text = std::to_string(t + 1) + ". " + names.at(static_cast<std::size_t>(t));
}

void PhotoController::showBalance() { TextSouTensuu->text = std::to_string(SouTensuu) + "coin"; }

void PhotoController::ImagePsSet()
{
    // The list stays empty unless the destination in progress is shown, so a finished one has its
    // tiles switched off below.
    ImagePnumList.clear();
    const int n = static_cast<int>(ImagePs.size());
    if (inProgressShown()) {
        ImagePnumList = progress::coveredTiles(engine().services().preferences, n);
    }
    for (int i = 0; i < n; ++i) {
        // The binary search needs ascending indices, which is the order coveredTiles returns.
        const bool covered = std::binary_search(ImagePnumList.begin(), ImagePnumList.end(), i);
        ImagePs[static_cast<std::size_t>(i)]->setActive(covered);
    }
    TextHuukeiObj->setActive(tilesRemain());
}

void PhotoController::ScrollViewWnameSet()
{
    destroyRows(*Content);
    const std::vector<std::string>& names = WorldList2Obj->getComponent<WorldList2>().WorldNames;
    const int count = static_cast<int>(names.size());
    // With 50 names, 3 completed destinations give last = 3 and so four rows; 50 completed give
    // last = 49, because there is no 51st name to list.
    const int last = GenWorldNum < count ? GenWorldNum : count - 1;
    for (int i = 0; i <= last; ++i) {
        engine::Object& face = addRow(*Content, *NodePfb).child(0);
        const std::string& name = names.at(static_cast<std::size_t>(i));
        face.getComponentInChildren<engine::Text>(true).text = std::to_string(i + 1) + ". " + name;
        engine::Button& button = face.getComponent<engine::Button>();
        button.removeAllListeners();
        // The listener runs long after this loop has ended, so it holds its own Ref and a copy of
        // the row index.
        const engine::Ref<PhotoController> self(this);
        button.addListener([self, i] { self->NodeButtonOnClick(i); });
        if (i == last) {
            face.getComponent<engine::Image>().color = kInProgressRowColour;
        }
    }
    TextTsuikaObj->setActive(GenWorldNum >= count);
    Content->transform().localPosition = {0.0f, 3000.0f, 0.0f};
}

void PhotoController::NodeButtonOnClick(int t)
{
    if (GoMode != "") {
        return;
    }
    engine::Preferences& prefs = engine().services().preferences;
    NowWorldNum = t;
    showDestination(t);
    progress::setShownDestination(prefs, t);
    ImagePsSet();
    const std::optional<progress::PendingWin> pending = progress::pendingWin(prefs);
    // Takes up an unfinished win where it stopped: a stored "3/10" sets mekuriNum to 3 and WinNum
    // to 10, and the announcement then shows the counter as "3/10".
    if (t == GenWorldNum && pending) {
        mekuriNum = pending->opened;
        WinNum = pending->won;
        yaku = "持ち越し";
        MekuriSuuOnOff = "ON";
        vtimer = 0.0f;
        GoMode = "WinNum";
    }
}

void PhotoController::update()
{
    // The spin comes first, so a hand scored in this frame reaches stepAnnouncement without
    // waiting for the next one.
    if (GoMode == "SrottoGo") {
        SrottoGo();
    }
    stepAnnouncement();
    if (GoMode == "PhotoGo") {
        PhotoOpenGo();
        vtimer += engine().clock().deltaTime();
        if (TextWinNum->text != "" && vtimer > 0.5f) {
            TextWinNum->text = "";
            vtimer = 0.0f;
        }
    }
    stepCounterClearing();
    TextFirstSetsumei->setActive(GenWorldNum == 0 && SouTensuu < 1000);
}

void PhotoController::stepAnnouncement()
{
    const float dt = engine().clock().deltaTime();
    if (GoMode == "WinNum") {
        vtimer += dt;
        if (vtimer > 1.0f) {
            TextWinNum->text = "【" + yaku + "】\n" + std::to_string(WinNum) + "枚 OPEN";
            TextMekuriSuu->text = std::to_string(mekuriNum) + "/" + std::to_string(WinNum);
            GoMode = "WinNum2";
            vtimer = 0.0f;
        }
    }
    // A separate test, not an else: the frame that shows the text already counts towards its 2
    // seconds.
    if (GoMode == "WinNum2") {
        vtimer += dt;
        if (vtimer > 2.0f) {
            GoMode = "PhotoGo";
            vtimer = 0.0f;
        }
    }
}

void PhotoController::stepCounterClearing()
{
    // The counter goes 2 seconds after the win is fully opened or the tiles run out. At 4/10 it
    // stays while tiles remain, but clears once none do.
    if (MekuriSuuOnOff != "ON" || (mekuriNum != WinNum && tilesRemain())) {
        return;
    }
    mtimer += engine().clock().deltaTime();
    if (mtimer > 2.0f) {
        TextMekuriSuu->text = "";
        mtimer = 0.0f;
        MekuriSuuOnOff = "OFF";
    }
}

ZoomUpDnController& PhotoController::zoomController() const
{
    return ZoomUpDnControllerObj->getComponent<ZoomUpDnController>();
}

void PhotoController::playSound(const engine::Ref<const engine::ObjectTemplate>& sound)
{
    engine().instantiate(*sound);
}
