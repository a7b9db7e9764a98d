#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "engine/services/mixer.h"
#include "engine/ui/text.h"

class ZoomUpDnController;
class PhotoController;
class ListConect;

// Runs the menu scene: the title panel and the four main panels over it (travel, word book,
// settings, instructions), the two resets behind their confirmation panels, the sound-effect
// switch, the world map's markers, quitting, and the return from a puzzle straight into the level
// select. Every panel comes and goes through the scene's zoom. The word book's part is in
// word_book.cpp.
class MenuController : public engine::Component {
public:
    engine::Ref<engine::Object> ZoomUpDnControllerObj;
    engine::Ref<engine::Object> Panel2Obj;
    engine::Ref<engine::Object> Panel1Obj;
    // Child i is the map marker of destination i.
    engine::Ref<engine::Object> ToshiBox;
    // Carries an ImageUpDnAnime.
    engine::Ref<engine::Object> ImageMapHereObj;
    engine::Ref<engine::Object> ContentObj;
    engine::Ref<engine::Object> PhotoControllerObj;
    engine::Ref<engine::Object> PanelMyListObj;
    engine::Ref<engine::Object> TextNothingObj;
    engine::Ref<engine::Object> Content;
    // A row: an image on its root; children 0 number and headword, 1 gloss, 2 explain, 3 speak.
    engine::Ref<const engine::ObjectTemplate> PanelNodePfb;
    engine::Ref<engine::Object> ListConectObj;

private:
    int pageMaxSuu = 20;
    int pageNum = 0;
    int MyListSuu = 0;

public:
    engine::Ref<engine::Text> TextTop;
    engine::Ref<engine::Text> TextContent;
    engine::Ref<engine::Object> PanelKaisetsuObj;
    engine::Ref<engine::Object> TextContentObj;

private:
    // Word in the explanation panel; -1 before the first.
    int selectNumber = -1;

public:
    engine::Ref<engine::Object> ImageCheckObj;
    engine::Ref<engine::Text> TextPage;
    engine::Ref<engine::Object> PanelSettingObj;
    engine::Ref<engine::Object> PanelGo1Obj;
    engine::Ref<engine::Object> PanelGo2Obj;
    engine::Ref<const engine::ObjectTemplate> SEdnsoundpfb;
    // The sound-effect mixer with its "MyVolume" in decibels.
    engine::Mixer* AudioMixerSE = nullptr;
    engine::Ref<engine::Text> TextVolume;
    engine::Ref<engine::Object> PanelSetsumeiObj;

    MenuController();

    // Shows the markers of the destinations reached, puts the position marker on the shown one
    // and scrolls the map to it.
    void WorldMapToshiSet();

    void StartButtonOnClick();
    // Only while the travel collection is idle.
    void Panel2CloseButtonOnClick();
    void PanelSettingButtonOnClick();
    void SettingCloseButtonOnClick();
    void PanelGo1ButtonOnClick();
    void Go1CloseButtonOnClick();
    // The progress reset.
    void Clear1GoButtonOnClick();
    void PanelGo2ButtonOnClick();
    void Go2CloseButtonOnClick();
    // The word-book reset.
    void Clear2GoButtonOnClick();
    void VolumeOnOffButtonOnClick();
    void PanelSetsumeiButtonOnClick();
    void SetsumeiCloseButtonOnClick();
    void ExitButtonOnClick();

    // Word book.
    void PanelMyListButtonOnClick();
    void PageDnButtonClick();
    void PageUpButtonClick();
    // The explanation panel's buttons; they do nothing before a word was opened.
    void OnseiButtonOnClick();
    void MyTourokuButtonOnClick();
    void PanelKaisetsuCloseButtonOnClick();
    void MyListCloseButtonOnClick();

protected:
    void start() override;

private:
    // Switches the title off, unless no main panel is open any more (one closed within the
    // second after it opened).
    void Panel1ObjOFF();
    bool mainPanelOpen() const;
    void openMainPanel(engine::Object& panel);
    void closeMainPanel(engine::Object& panel);
    void zoom(engine::Object& panel, const char* mode);
    ZoomUpDnController& zoomController() const;
    PhotoController& photoController() const;
    engine::Mixer& mixer() const;
    void playResetSound();
    void showSoundEffectsOff();

    void ScrollViewMyListSet();
    void fillRow(engine::Object& row, int entry, int wordNumber);
    void NodeKaisetsuButtonOnClick(int nnn);
    void NodeOnseiButtonOnClick(int nnn);
    void MyTourokuCheck();
    ListConect& wordLookup() const;
};
