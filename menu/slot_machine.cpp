/*
 * Carries a spin from its price to its score in steps spread over frames. SrottoGoButtonOnClick
 * pays, then sets GoMode to "SrottoGo" and localMode to 1; from there SrottoGo adds up frame time
 * in stimer until the last face is drawn. scoreHand rates the faces kept in Snums and sets GoMode
 * to "WinNum", which hands the result to the announcement. A non-empty GoMode blocks a second spin
 * and the closing of the panel.
 */
#include <string>

#include "effects/zoom_request.h"
#include "engine/engine.h"
#include "menu/dice_hand.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

// The dice slot machine: a paid spin turns five reels for eight seconds, stopping them from the
// last to the first, and scores the faces as a hand that wins cover tiles.

void PhotoController::BuyButtonOnClick()
{
    if (tilesRemain() && balanceSuffices() && inProgressShown()) {
        requestZoom(zoomController(), *PanelSrotto, "ZoomUP");
        ButtonP2BackObj->setActive(false);
    } else if (!balanceSuffices() && inProgressShown()) {
        TextNoBuyObj->setActive(true);
        invoke("TextNoBuyObjOFF", 2.0f);
    } else if (GoMode == "") {
        // Reached when another destination is shown, or when there are coins enough but no covered
        // tile is left.
        TextOpenZumiObj->setActive(true);
        invoke("TextOpenZumiObjOFF", 2.0f);
    }
}

void PhotoController::SrottoGoButtonOnClick()
{
    if (tilesRemain() && GoMode == "" && balanceSuffices()) {
        localMode = 1;
        GoMode = "SrottoGo";
        WinNum = 0;
        mekuriNum = 0;
        SouTensuu -= Game1NeedCoin;
        progress::setBalance(engine().services().preferences, SouTensuu);
        showBalance();
    } else if (GoMode == "" && tilesRemain()) {
        TextNoBuyObj->setActive(true);
        invoke("TextNoBuyObjOFF", 3.0f);
    } else if (GoMode == "") {
        TextOpenZumiObj->setActive(true);
        invoke("TextOpenZumiObjOFF", 2.0f);
    }
}

void PhotoController::CloseSrottoButtonOnClick()
{
    if (GoMode != "") {
        return;
    }
    requestZoom(zoomController(), *PanelSrotto, "ZoomDN");
    ButtonP2BackObj->setActive(true);
}

void PhotoController::TextNoBuyObjOFF() { TextNoBuyObj->setActive(false); }

void PhotoController::TextOpenZumiObjOFF() { TextOpenZumiObj->setActive(false); }

void PhotoController::SrottoGo()
{
    stimer += engine().clock().deltaTime();
    if (localMode == 1 && stimer < 7.0f) {
        turnReels();
    } else if (localMode == 1 && stimer >= 8.0f) {
        // Nothing moves between 7 and 8 seconds; then reel 0 gets its final face, and localMode 2
        // has it scored in the same frame.
        showFace(0, engine().services().random.rangeInt(1, maxNum + 1));
        playSound(SEpoPfb);
        localMode = 2;
    }
    if (localMode == 2) {
        scoreHand();
    }
}

void PhotoController::turnReels()
{
    stimer1 += engine().clock().deltaTime();
    if (stimer1 <= stimerMax) {
        return;
    }
    // With five reels and srottoJyunbanStop at 2, reels 0 to 2 change while 3 and 4 keep their
    // faces.
    for (int reel = 0; reel < srottoBoxSuu - srottoJyunbanStop; ++reel) {
        showFace(reel, engine().services().random.rangeInt(1, maxNum + 1));
    }
    playSound(SEpoPfb);
    stimer1 = 0.0f;
    // Each tick lengthens the next wait, so the reels slow down: ten ticks take it from 0.06 to
    // 0.11 seconds.
    stimerMax += 0.005f;
    // One more reel stops at each of the first ticks after 3, 4, 5 and 6 seconds.
    if (srottoJyunbanStop < 4 && stimer > 3.0f + static_cast<float>(srottoJyunbanStop)) {
        ++srottoJyunbanStop;
    }
}

void PhotoController::showFace(int reel, int face)
{
    const auto i = static_cast<std::size_t>(reel);
    SrottoTexts.at(i)->text = std::to_string(face);
    Snums.at(i) = face;
    SrottoImages.at(i)->sprite = SrottoIcons.at(static_cast<std::size_t>(face - 1));
}

void PhotoController::scoreHand()
{
    const DiceHand hand = scoreDiceHand(Snums);
    WinNum = hand.tiles;
    yaku = hand.yaku;
    // Prepares the next spin, since the start button does not reset these timers itself.
    stimerMax = 0.06f;
    stimer = 0.0f;
    srottoJyunbanStop = 0;
    localMode = 0;
    vtimer = 0.0f;
    GoMode = "WinNum";
}
