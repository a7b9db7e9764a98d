#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "menu/admob_script.h"
#include "menu/progress_keys.h"
#include "play/game_controller1.h"

// The end of a puzzle: the end bonus and the raised clear count, the pulsing grid, the finish
// panel and the next-puzzle bar; then the next puzzle or the way back to the menu.

namespace {

constexpr float kFinishPanelAfter = 2.0f;
constexpr float kNextBarAfter = 3.0f;
constexpr float kBonusSpawnGap = 0.1f;
constexpr int kCoinsPerSpawn = 10;
constexpr engine::Vector3 kUnscaled{1.0f, 1.0f, 1.0f};

}  // namespace

// Every word is solved or revealed: a bonus of a full word's value above three quarters of the
// most the puzzle can pay, of half of it above one half.
void GameController1::endPuzzle()
{
    AllSeikai = "ON";
    play(SEupsoundpfb);
    const int most = tangoAllSuu * saikouTensuu;
    if (nextPoint > (3 * most) / 4) {
        BounasTen = saikouTensuu;
    } else if (nextPoint > (2 * most) / 4) {
        BounasTen = saikouTensuu / 2;
    } else {
        BounasTen = 0;
    }
    clearRaised_ = false;
    if (BounasTen >= 1) {
        TextBounasObj->setActive(true);
        TextBounasObj->getComponentInChildren<engine::Text>().text =
            "ボーナスポイント\n" + std::to_string(BounasTen) + "coin";
        for (int k = 1; k <= BounasTen / kCoinsPerSpawn; ++k) {
            invoke("ImageCoinBounasAnimeGo", static_cast<float>(k) * kBonusSpawnGap);
        }
        nextPoint += BounasTen;
        progress::addToBalance(engine().services().preferences, BounasTen);
        clearRaised_ = progress::raiseClearCount(engine().services().preferences, GameLevel);
    }
    GameMode = 777;
}

void GameController1::finishSequence()
{
    if (AllSeikai != "ON") {
        return;
    }
    if (GameMode == 777) {
        const float s = 1.0f + 0.1f * std::sin(10.0f * engine().clock().time());
        for (int cell : InWakuNumList) {
            cellAt(cell).transform().localScale = {s, s, 1.0f};
        }
    }
    timer2 += engine().clock().deltaTime();
    if (GameMode == 777 && timer2 > kFinishPanelAfter) {
        openFinishPanel();
    }
    if (GameMode == 888 && timer2 > kNextBarAfter) {
        GameMode = 100;
        AllSeikai = "NO";
        timer2 = 0.0f;
        PanelUnder4Obj->setActive(true);
    }
}

void GameController1::openFinishPanel()
{
    for (int cell : InWakuNumList) {
        cellAt(cell).transform().localScale = kUnscaled;
    }
    zoom(PanelFinishObj, "ZoomUP");
    const int count = progress::clearCounts(engine().services().preferences).at(static_cast<std::size_t>(GameLevel));
    // The counter may still be counting at a low frame rate; the puzzle's coins are final.
    FinishTenSuu = nextPoint;
    if (!clearRaised_) {
        TextFinishTenSuu->text = std::to_string(FinishTenSuu) + "coin獲得\n(クリア数UPならず)";
        StarControllerObj->setActive(false);
    } else {
        TextFinishTenSuu->text = std::to_string(FinishTenSuu) + "coin獲得！\nLv." + std::to_string(GameLevel + 1) +
                                 "のクリア数\n1UP 【" + std::to_string(count) + "】";
        StarControllerObj->setActive(true);
        play(SELogBeautypfb);
        TextDaiSet();
    }
    TextBounasObj->setActive(false);
    GameMode = 888;
}

void GameController1::PanelFinishCloseButtonOnClick()
{
    zoom(PanelFinishObj, "ZoomDN");
}

void GameController1::NextMondaiButtonOnClick()
{
    AdmobObj->getComponent<AdmobScript>().showInterstitial();
    PanelUnder4Obj->setActive(false);
    // The result belongs to the puzzle that is ending, not to the one built next.
    if (PanelFinishObj->activeSelf()) {
        zoom(PanelFinishObj, "ZoomDN");
    }
    GameMode = 1;
}

void GameController1::BackMenuButtonOnClick()
{
    if (GameMode == 100 || GameMode == 5) {
        engine().loadScene("Menu");
    }
}
