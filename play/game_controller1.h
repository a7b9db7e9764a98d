#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "play/picked_numbers.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/word_entry.h"
#include "vocabulary/word_lookup.h"

struct LevelRow;

// The play screen: the level and its grid, the random crossword, the selected word and its letter
// keys, the puzzle's coins, the finish and the explanation panel. The public fields are the scene's
// references; everything else is state of the running screen, which a per-frame state machine
// drives through GameMode:
//   1 setup, 2 reset, 3 build (1 again on the next frame when a word cannot be placed),
//   4 show, 5 letter entry, 6 check, 7 correct, 8 award, 9 wait, 98 wrong, 99 wrong settling,
//   100 idle, 777 all solved, 888 finish shown.
// Several states may pass within one frame. A handler pressed in a state where it does not apply
// does nothing.
//
// A cell object of a grid carries a Button, an Image, a CrossWakuAnime and, as child 0, the Text of
// its letter. A letter key carries a Button and, as child 0, the Text of its letter.
class GameController1 : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using TextRef = engine::Ref<engine::Text>;
    using TemplateRef = engine::Ref<const engine::ObjectTemplate>;
    using Cells = std::vector<ObjectRef>;

    GameController1();

private:
    int GameLevel = 2;
    const Cells* NowWakus = nullptr;

public:
    Cells wakus0;
    Cells wakus1;
    Cells wakus2;
    Cells wakus3;
    Cells wakus4;
    Cells wakus5;
    Cells wakus6;
    Cells wakus7;

private:
    int wakuSuu = 10;

public:
    ObjectRef ListConectObj;
    ObjectRef PanelCross0_Obj;
    ObjectRef PanelCross1_Obj;
    ObjectRef PanelCross2_Obj;
    ObjectRef PanelCross3_Obj;
    ObjectRef PanelCross4_Obj;
    ObjectRef PanelCross5_Obj;
    ObjectRef PanelCross6_Obj;
    ObjectRef PanelCross7_Obj;
    ObjectRef Lobj;
    ObjectRef Robj;

private:
    float PanelWsize = 0.0f;
    int GameMode = 0;
    int MaxMojiSuu = 10;
    int tangoAllSuu = 5;
    int pickupMojiSuu = 0;
    std::array<int, 12> pickupNums{};
    // "" while the word is not placed.
    std::array<std::string, 12> pickupMojis{};
    int wakuFirstNum = 0;
    int mojiSize = 30;
    // One entry per letter of each word, word after word, each in letter order; a crossing cell
    // has two. tangoNumberList holds the word index beside each entry.
    std::vector<int> InWakuNumList;
    std::vector<int> DameWakuNumList;
    std::vector<int> tangoNumberList;
    std::vector<int> pickupZumiNumList;
    std::vector<int> SeikaiNumberList;
    std::vector<int> SeikaiTensuuList;
    int saikouTensuu = 0;
    std::string kousaMoji;
    int kousaWakuNum = 0;
    int kanouWakuUpSuu = 0;
    int kanouWakuDnSuu = 0;
    int kanouWakuLSuu = 0;
    int kanouWakuRSuu = 0;

public:
    TextRef TextPoin;

private:
    int hyoujiPoint = 0;
    int nextPoint = 0;
    int FinishTenSuu = 0;

public:
    TextRef TextFinishTenSuu;

private:
    float timer1 = 0.0f;
    int anime1 = 0;
    std::string AllSeikai = "NO";
    float timer2 = 0.0f;

public:
    TemplateRef SEdededenpfb;
    TemplateRef SEsyarannnpfb;
    TemplateRef SEbooowpfb;
    TemplateRef SEupsoundpfb;
    TemplateRef SEponpfb;
    TemplateRef SEtererererepfb;
    ObjectRef ZoomUpDnControllerObj;
    ObjectRef PanelFinishObj;
    ObjectRef StarControllerObj;
    ObjectRef ImageCrossCoverObj;
    TextRef TextDai;
    ObjectRef WorldListObj;
    ObjectRef ImageBackObj;
    ObjectRef TextBounasObj;

private:
    int BounasTen = 0;

public:
    TemplateRef SELogBeautypfb;
    ObjectRef PanelUnder4Obj;

private:
    float timerV = 0.0f;
    int ntNum = 0;
    std::string fuwafuwa = "ON";

public:
    ObjectRef PanelKaisetsuObj;
    TextRef TextContent;
    ObjectRef TextContentObj;
    ObjectRef TextKaitougoObj;
    TextRef TextTop;

private:
    int selectNumber = -1;

public:
    ObjectRef ImageCheckObj;
    TemplateRef ImageMojiAnimePfb;
    ObjectRef PanelObj;

private:
    std::string NowKaitouMoji;
    int NowKaitouMojiSuu = 0;
    std::vector<ObjectRef> MojiAnimeList;
    int NowWakusActiveOnLast = -1;
    std::vector<int> PushButtonNumberList;

public:
    std::vector<ObjectRef> ButtonMojis;

private:
    std::string NowTango;
    int NowTangoNumber = 0;

public:
    TextRef TextWayaku;

private:
    std::vector<int> NowTangoWakuNumBerList;

public:
    ObjectRef PanelAnswerObj;
    TemplateRef SEpowapfb;
    TextRef TextPanelAnswer;
    ObjectRef TextPointObj;
    TemplateRef ImageEfect2Obj;
    TemplateRef SEdnsoundpfb;
    ObjectRef TextTyuuiObj;
    TemplateRef ImageCoinAnimePfb;
    TemplateRef ImageStarAnimePfb;
    ObjectRef AdmobObj;

    // Title: the level and its clear count; the caution note while level 1 has fewer than 10 clears.
    void TextDaiSet();

    // The build (play/crossword_builder.cpp).
    void FirstTangoSet();
    void NextTateTangoSet(int nnn);
    void NextYokoTangoSet(int nnn);
    void DameWakuHanteiSet();

    // The selected word and its entry (play/answer_entry.cpp).
    void NowTangoNumberSet();
    void MojiButtonSet();
    void MojiButtonOnClick(const std::string& tss, int tnn);
    void OneClearButtonOnClick();
    void AllClearButtonOnClick();
    void NowNumberDnButtonOnClick();
    void NowNumberUpButtonOnClick();
    void SEokureSyori();

    // Reveal, coins and the end of a puzzle (play/scoring.cpp, play/finish.cpp).
    void AnswerKakuninButtonOnClick();
    void AnswerButtonOnClick();
    void AnswerNoButtonOnClick();
    void PanelFinishCloseButtonOnClick();
    void NextMondaiButtonOnClick();
    void BackMenuButtonOnClick();
    void ImageCoinAnimeGo();
    void ImageCoinBounasAnimeGo();

    // The explanation panel (play/explanation_panel.cpp).
    void CrossButtonOnClick(int tnn);
    void TextKaitougoOFF();
    void MyTourokuCheck();
    void MyTourokuButtonOnClick();
    void OnseiButtonOnClick();
    void PanelKaisetsuCloseButtonOnClick();

protected:
    void start() override;
    void update() override;

private:
    friend class GameController1Probe;
    friend class PlayView;

    // States of the per-frame step, in the order it tests them.
    void setupLevel();
    void resetPuzzle();
    bool buildTangos();
    void showPuzzle();
    void enterLetters();
    void checkAnswer();
    void correct();
    void award();
    void waitAfterAnswer();
    void endPuzzle();
    void wrong();
    void wrongSettling();
    void stepCounter();
    void finishSequence();
    void openFinishPanel();
    void bobbing();

    // Build steps.
    bool drawCrossingCell();
    bool isPlaced(int cell) const;
    bool verticalOpen() const;
    bool horizontalOpen() const;
    int freeRun(int dRow, int dCol) const;
    void placeCrossingWord(int nnn, int before, int after, int step, std::string_view logEnding,
                           std::string_view fitLogEnding);
    void collectCandidates(ListConect& lookup, int nnn);
    void preferWordBook(ListConect& lookup, int nnn);
    void placeLetter(int cell, char letter, int wordIndex);

    // Parts of the screen.
    bool solved(int wordIndex) const;
    bool building() const { return GameMode >= 0 && GameMode <= 3; }
    bool clearTaken() const;
    engine::Object& cellAt(int index) const;
    // The scene's word lookup.
    ListConect& wordLookup() const;
    // The entry of a word number, counted. Inline: the build's scans call it for every word number.
    [[gnu::always_inline]] const WordEntry& entryOf(ListConect& lookup, int wordNumber)
    {
        ++lookupCount_;
        return lookUpWord(lookup, wordNumber);
    }
    void play(const TemplateRef& sound);
    void zoom(const ObjectRef& panel, const char* mode);
    void destroyTiles();
    void writeToTiles(const char* mode);
    void showWordLetters();
    void setCounterText();
    engine::Object& spawnCoinOrStar();

    // Working storage of the scans, sized for the whole vocabulary so that a scan allocates nothing.
    PickedNumbers candidates_;
    PickedNumbers fitting_;
    std::vector<int> wordBookCandidates_;
    // The cells of the word whose coins are flying.
    std::vector<int> paidWakuNumList_;
    // Word lookups made so far, for measuring the build.
    long long lookupCount_ = 0;
    // The end bonus raised the stored clear count of the level (there are counts to raise).
    bool clearRaised_ = false;
};
