/*
 * Drives the play screen: start sizes the grids and enters state 1, and update then runs the steps
 * that match GameMode. A step hands over by writing GameMode, so the order of the tests in update
 * decides what can still happen in the same frame. setupLevel chooses the grid and the limits that
 * the build reads, and showPuzzle turns the finished build into a playable puzzle.
 */
#include "play/game_controller1.h"

#include <array>
#include <stdexcept>
#include <string>

#include "effects/cross_waku_anime.h"
#include "effects/zoom_request.h"
#include "effects/zoom_up_dn_controller.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "menu/progress_keys.h"
#include "menu/world_list.h"
#include "play/cell_parts.h"
#include "play/int_lists.h"
#include "play/level_table.h"
#include "vocabulary/list_conect.h"

// invoke refers to these methods by name, so each string must match the one passed there, such as
// "TextKaitougoOFF".
GameController1::GameController1()
{
    expose("SEokureSyori", [this] { SEokureSyori(); });
    expose("ImageCoinAnimeGo", [this] { ImageCoinAnimeGo(); });
    expose("ImageCoinBounasAnimeGo", [this] { ImageCoinBounasAnimeGo(); });
    expose("TextKaitougoOFF", [this] { TextKaitougoOFF(); });
    const auto words = static_cast<std::size_t>(ListConect::kWordsPerList * ListConect::kListCount);
    candidates_.start(words);
    fitting_.start(words);
    wordBookCandidates_.reserve(words);
}

void GameController1::start()
{
    const engine::Preferences& preferences = engine().services().preferences;
    GameLevel = progress::gameLevel(preferences);
    TextDaiSet();
    const int completed = progress::completedDestinations(preferences);
    if (const auto photo = WorldListObj->getComponent<WorldList>().latestCompletedPhoto(completed)) {
        ImageBackObj->getComponent<engine::Image>().sprite = *photo;
    }
    // The two markers set the full width: at x = -300 and 300 it is 600, which makes panel 0 420
    // wide and panel 1 498.
    PanelWsize = Robj->transform().localPosition.x - Lobj->transform().localPosition.x;
    const float smallest = 0.7f * PanelWsize;
    const float small = 0.83f * PanelWsize;
    PanelCross0_Obj->transform().size = {smallest, smallest};
    PanelCross1_Obj->transform().size = {small, small};
    for (const ObjectRef* panel : {&PanelCross2_Obj, &PanelCross3_Obj, &PanelCross4_Obj, &PanelCross5_Obj,
                                   &PanelCross6_Obj, &PanelCross7_Obj}) {
        (*panel)->transform().size = {PanelWsize, PanelWsize};
    }
    GameMode = 1;
}

// GameLevel counts from zero, so 2 is shown as Lv.3. The note depends on counts[0], whichever
// level is being played.
void GameController1::TextDaiSet()
{
    const progress::ClearCounts counts = progress::clearCounts(engine().services().preferences);
    TextDai->text = "Lv." + std::to_string(GameLevel + 1) + " [" +
                    std::to_string(counts.at(static_cast<std::size_t>(GameLevel))) + "]";
    TextTyuuiObj->setActive(counts[0] < 10);
}

// The tests ascend, so a successful build runs 1, 2, 3, 4 and 5 in one frame. A failed one leaves
// GameMode at 1, and the next frame draws a new start cell and new words.
void GameController1::update()
{
    if (GameMode == 1) {
        setupLevel();
    }
    if (GameMode == 2) {
        resetPuzzle();
    }
    const bool failedBuild = GameMode == 3 && !buildTangos();
    if (!failedBuild) {
        if (GameMode == 4) {
            showPuzzle();
        }
        if (GameMode == 5) {
            enterLetters();
        }
        if (GameMode == 6) {
            checkAnswer();
        }
        if (GameMode == 7) {
            correct();
        }
        if (GameMode == 8) {
            award();
        }
        if (GameMode == 9) {
            waitAfterAnswer();
        }
        if (GameMode == 98) {
            wrong();
        }
        if (GameMode == 99) {
            wrongSettling();
        }
    }
    // These run in every state, even after a failed build; finishSequence returns at once unless
    // AllSeikai is "ON".
    stepCounter();
    finishSequence();
    bobbing();
}

void GameController1::setupLevel()
{
    const LevelRow& row = levelRow(GameLevel);
    const std::array<const ObjectRef*, 8> panels{&PanelCross0_Obj, &PanelCross1_Obj, &PanelCross2_Obj,
                                                 &PanelCross3_Obj, &PanelCross4_Obj, &PanelCross5_Obj,
                                                 &PanelCross6_Obj, &PanelCross7_Obj};
    // Both arrays must keep the same order, because row.panel indexes the panel and its cells
    // alike.
    const std::array<const Cells*, 8> grids{&wakus0, &wakus1, &wakus2, &wakus3, &wakus4, &wakus5, &wakus6, &wakus7};
    const auto chosen = static_cast<std::size_t>(row.panel);
    (*panels[chosen])->setActive(true);
    for (std::size_t p = 0; p < panels.size(); ++p) {
        if (p != chosen) {
            (*panels[p])->setActive(false);
        }
    }
    wakuSuu = row.wakuSuu;
    NowWakus = grids[chosen];
    const int drawn = engine().services().random.rangeInt(0, static_cast<int>(row.startBlock.size()));
    wakuFirstNum = row.startBlock[static_cast<std::size_t>(drawn)];
    MaxMojiSuu = row.MaxMojiSuu;
    tangoAllSuu = row.tangoAllSuu;
    mojiSize = row.mojiSize;
    saikouTensuu = row.saikouTensuu;
    // Every cell is sized, since the build has yet to decide which ones will carry letters.
    for (const ObjectRef& cell : *NowWakus) {
        engine::Text& letter = letterText(*cell);
        letter.fontSize = mojiSize;
        letter.resizeTextMaxSize = mojiSize;
    }
    GameMode = 2;
}

void GameController1::showPuzzle()
{
    for (const ObjectRef& cell : *NowWakus) {
        cell->child(0).setActive(false);
    }
    // Ends as the highest active index, or -1 if there is none: with cells 12, 13 and 22 active it
    // is 22. This relies on FirstTangoSet having switched off the whole grid before letters were
    // placed.
    NowWakusActiveOnLast = -1;
    for (std::size_t i = 0; i < NowWakus->size(); ++i) {
        if ((*NowWakus)[i]->activeSelf()) {
            NowWakusActiveOnLast = static_cast<int>(i);
        }
    }
    NowTangoNumberSet();
    GameMode = 5;
    for (const ObjectRef& cell : *NowWakus) {
        cell->getComponent<CrossWakuAnime>().moveMode = "MODE1";
    }
    // The cover goes last, once the letters are hidden.
    ImageCrossCoverObj->setActive(false);
    invoke("SEokureSyori", 0.6f);
}

// wordIndex is the word's position in this puzzle, not its number in the vocabulary.
bool GameController1::solved(int wordIndex) const
{
    return holds(SeikaiNumberList, wordIndex);
}

// Cells are numbered row by row: with wakuSuu 10, index 37 is row 3, column 7. Throws before
// setupLevel has chosen a grid, and at() throws for an index outside it.
engine::Object& GameController1::cellAt(int index) const
{
    if (!NowWakus) {
        throw std::logic_error("no grid chosen yet");
    }
    return *NowWakus->at(static_cast<std::size_t>(index));
}

ListConect& GameController1::wordLookup() const
{
    return ListConectObj->getComponent<ListConect>();
}

void GameController1::play(const TemplateRef& sound)
{
    engine().instantiate(*sound);
}

void GameController1::zoom(const ObjectRef& panel, const char* mode)
{
    requestZoom(ZoomUpDnControllerObj->getComponent<ZoomUpDnController>(), *panel, mode);
}
