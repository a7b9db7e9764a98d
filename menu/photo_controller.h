#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ZoomUpDnController;

// The travel collection of the menu scene: one destination shown at a time with its photo under
// cover tiles, the list of destinations reached, the dice slot machine that wins tiles, the
// tile-by-tile reveal that removes them and completes destinations, and the level select.
// GoMode is the travel state: "" idle, "SrottoGo" reels turning, "WinNum" and "WinNum2" a win
// announced, "PhotoGo" tiles being revealed. Work is split over travel_collection.cpp,
// photo_reveal.cpp, slot_machine.cpp and level_select.cpp.
class PhotoController : public engine::Component {
public:
    std::string GoMode;

private:
    float vtimer = 0.0f;
    int WinNum = 0;
    std::string yaku = "持ち越し";

public:
    engine::Ref<engine::Text> TextWinNum;

private:
    int NowWorldNum = 0;

public:
    engine::Ref<engine::Text> TextWorldName;
    engine::Ref<engine::Text> TextSouTensuu;

private:
    int SouTensuu = 0;
    int GenWorldNum = 0;
    float mtimer = 0.0f;
    std::string MekuriSuuOnOff = "OFF";

public:
    // Backgrounds showing the latest completed destination; each carries an image.
    engine::Ref<engine::Object> PanelScrollBackObj;
    engine::Ref<engine::Object> Panel2ImageBackObj;
    engine::Ref<engine::Object> WorldListObj;
    engine::Ref<engine::Object> WorldList2Obj;

private:
    int LvButtonUpNum = 50;
    int LvCount = 18;

public:
    engine::Ref<engine::Object> TextFirstSetsumei;
    std::vector<engine::Ref<engine::Text>> SrottoTexts;
    std::vector<engine::Ref<engine::Image>> SrottoImages;
    // Face f's icon at index f - 1.
    std::vector<std::string> SrottoIcons;

private:
    int srottoBoxSuu = 5;
    std::array<int, 5> Snums{};
    int maxNum = 6;
    float stimer = 0.0f;
    float stimer1 = 0.0f;
    float stimerMax = 0.06f;
    // 0 idle, 1 reels turning, 2 score the hand.
    int localMode = 0;

public:
    engine::Ref<const engine::ObjectTemplate> SEpoPfb;

private:
    int srottoJyunbanStop = 0;

public:
    engine::Ref<engine::Object> ImageMain;
    // The cover tiles over the photo; a tile is covered while it is on.
    std::vector<engine::Ref<engine::Object>> ImagePs;

private:
    float timer = 0.0f;
    float timer1 = 0.0f;
    int ImagePnum = 0;
    std::vector<int> ImagePnumList;
    int mekuriNum = 0;

public:
    engine::Ref<engine::Text> TextMekuriSuu;
    engine::Ref<engine::Object> TextHuukeiObj;
    engine::Ref<engine::Object> PanelBackObj;
    engine::Ref<const engine::ObjectTemplate> ImageEfectObj;
    engine::Ref<const engine::ObjectTemplate> SEpiponpfb;
    // A row: child 0 carries a button and an image, and the row's text is at or under child 0.
    engine::Ref<const engine::ObjectTemplate> NodePfb;
    engine::Ref<engine::Object> Content;
    engine::Ref<engine::Object> TextTsuikaObj;
    engine::Ref<engine::Object> ZoomUpDnControllerObj;
    engine::Ref<engine::Object> PanelSrotto;
    engine::Ref<engine::Object> TextNoBuyObj;
    engine::Ref<engine::Object> TextOpenZumiObj;

private:
    int Game1NeedCoin = 1000;

public:
    engine::Ref<engine::Object> ButtonP2BackObj;
    engine::Ref<engine::Object> PanelGame;

private:
    int LevelNum = 0;

public:
    // Level k's button, each under a parent of its own placed along ImageContentObj.
    std::vector<engine::Ref<engine::Object>> ButtonLvObjs;
    // Level k's clear-count label, each carrying a text.
    std::vector<engine::Ref<engine::Object>> TextLvObjs;
    engine::Ref<engine::Object> ImageContentObj;

    PhotoController();

    // Re-reads every travel key and redraws the travel panel; the start step, and the refresh
    // after the progress reset and the daily bonus.
    void refresh();
    // A destination row; only while the travel collection is idle.
    void NodeButtonOnClick(int t);
    void ImagePsSet();
    void ScrollViewWnameSet();

    // Slot machine.
    void BuyButtonOnClick();
    void SrottoGoButtonOnClick();
    void CloseSrottoButtonOnClick();

    // Level select.
    void GameButtonOnClick();
    void CloseGameButtonOnClick();
    void LvBtnMainGo();
    void Lv0_ButtonOnClick() { startLevel(0); }
    void Lv1_ButtonOnClick() { startLevel(1); }
    void Lv2_ButtonOnClick() { startLevel(2); }
    void Lv3_ButtonOnClick() { startLevel(3); }
    void Lv4_ButtonOnClick() { startLevel(4); }
    void Lv5_ButtonOnClick() { startLevel(5); }
    void Lv6_ButtonOnClick() { startLevel(6); }
    void Lv7_ButtonOnClick() { startLevel(7); }
    void Lv8_ButtonOnClick() { startLevel(8); }
    void Lv9_ButtonOnClick() { startLevel(9); }
    void Lv10_ButtonOnClick() { startLevel(10); }
    void Lv11_ButtonOnClick() { startLevel(11); }
    void Lv12_ButtonOnClick() { startLevel(12); }
    void Lv13_ButtonOnClick() { startLevel(13); }
    void Lv14_ButtonOnClick() { startLevel(14); }
    void Lv15_ButtonOnClick() { startLevel(15); }
    void Lv16_ButtonOnClick() { startLevel(16); }
    void Lv17_ButtonOnClick() { startLevel(17); }

protected:
    void start() override { refresh(); }
    void update() override;

private:
    // Travel collection.
    void showDestination(int t);
    void showBalance();
    void stepAnnouncement();
    void stepCounterClearing();
    bool tilesRemain() const { return !ImagePnumList.empty(); }
    bool inProgressShown() const { return NowWorldNum == GenWorldNum; }

    // Reveal.
    void PhotoOpenGo();
    float halfCycle() const;
    void pickTile();
    void removePickedTile();
    void completeDestination();
    void playRemovalEffect(const engine::Object& tile);
    void setTileColour(int tile, bool picked);

    // Slot machine.
    void SrottoGo();
    void turnReels();
    void showFace(int reel, int face);
    void scoreHand();
    void TextNoBuyObjOFF();
    void TextOpenZumiObjOFF();
    bool balanceSuffices() const { return SouTensuu >= Game1NeedCoin; }

    // Level select.
    void LvClearNumSet();
    void startLevel(int level);

    ZoomUpDnController& zoomController() const;
    void playSound(const engine::Ref<const engine::ObjectTemplate>& sound);

    // The roulette has picked a tile in the running cycle.
    bool pickedThisCycle = false;
};
