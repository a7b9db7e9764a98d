/*
 * Gives tests and benchmarks a way to the play screen's private members without making them
 * public. It holds a reference and no state of its own, so several probes on one controller see
 * the same values, and what is written through one changes the running game at once. Beside plain
 * access, it can lay out a grid by hand, ask the placement tests about it and run a whole build
 * attempt without stepping a frame.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/game_controller1.h"

// Reads and sets the play screen's private state, for tests and benchmarks.
class GameController1Probe {
public:
    // Cheap enough to make for a single read. The controller must outlive the probe.
    explicit GameController1Probe(GameController1& controller) : c_(controller) {}

    // Accessors that return a plain reference let a test set the member as well as read it; those
    // that return a value or a const reference just read.
    int& GameMode() { return c_.GameMode; }
    int& GameLevel() { return c_.GameLevel; }
    int wakuSuu() const { return c_.wakuSuu; }
    int wakuFirstNum() const { return c_.wakuFirstNum; }
    int MaxMojiSuu() const { return c_.MaxMojiSuu; }
    int tangoAllSuu() const { return c_.tangoAllSuu; }
    int saikouTensuu() const { return c_.saikouTensuu; }
    int mojiSize() const { return c_.mojiSize; }
    int pickupMojiSuu() const { return c_.pickupMojiSuu; }
    float PanelWsize() const { return c_.PanelWsize; }
    // Points into the controller, so what it shows changes when the controller changes its cells.
    const GameController1::Cells* NowWakus() const { return c_.NowWakus; }
    const std::array<int, 12>& pickupNums() const { return c_.pickupNums; }
    std::array<std::string, 12>& pickupMojis() { return c_.pickupMojis; }
    const std::vector<int>& InWakuNumList() const { return c_.InWakuNumList; }
    const std::vector<int>& tangoNumberList() const { return c_.tangoNumberList; }
    const std::vector<int>& DameWakuNumList() const { return c_.DameWakuNumList; }
    const std::vector<int>& pickupZumiNumList() const { return c_.pickupZumiNumList; }
    std::vector<int>& SeikaiNumberList() { return c_.SeikaiNumberList; }
    std::vector<int>& SeikaiTensuuList() { return c_.SeikaiTensuuList; }
    int kousaWakuNum() const { return c_.kousaWakuNum; }
    const std::string& kousaMoji() const { return c_.kousaMoji; }
    int& hyoujiPoint() { return c_.hyoujiPoint; }
    int& nextPoint() { return c_.nextPoint; }
    int FinishTenSuu() const { return c_.FinishTenSuu; }
    float& timer1() { return c_.timer1; }
    float timer2() const { return c_.timer2; }
    const std::string& AllSeikai() const { return c_.AllSeikai; }
    int BounasTen() const { return c_.BounasTen; }
    int& selectNumber() { return c_.selectNumber; }
    const std::string& NowTango() const { return c_.NowTango; }
    int NowTangoNumber() const { return c_.NowTangoNumber; }
    const std::string& NowKaitouMoji() const { return c_.NowKaitouMoji; }
    int& NowKaitouMojiSuu() { return c_.NowKaitouMojiSuu; }
    const std::vector<GameController1::ObjectRef>& MojiAnimeList() const { return c_.MojiAnimeList; }
    int NowWakusActiveOnLast() const { return c_.NowWakusActiveOnLast; }
    const std::vector<int>& PushButtonNumberList() const { return c_.PushButtonNumberList; }
    const std::vector<int>& NowTangoWakuNumBerList() const { return c_.NowTangoWakuNumBerList; }
    const std::string& fuwafuwa() const { return c_.fuwafuwa; }

    // The cells of puzzle word i, in letter order.
    std::vector<int> cellsOfWord(int wordIndex) const
    {
        // Two lists run side by side: entry k of InWakuNumList is a cell and entry k of
        // tangoNumberList the word it was placed for. With cells {4, 9, 5} and words {0, 1, 0},
        // word 0 gives {4, 5}. The word list must be at least as long as the cell list; setGrid
        // does not touch it, so call this for grids that the build has made. An unknown word gives
        // an empty list.
        std::vector<int> cells;
        for (std::size_t k = 0; k < c_.InWakuNumList.size(); ++k) {
            if (c_.tangoNumberList[k] == wordIndex) {
                cells.push_back(c_.InWakuNumList[k]);
            }
        }
        return cells;
    }

    // The build's tests on a hand-made grid of width w.
    void setGrid(int w, std::vector<int> placed, std::vector<int> barred = {})
    {
        // Replaces the width, the filled cells and the barred cells; everything else stays as it
        // was. The crossing cell is set apart, with setCrossing, before the tests that start from
        // it.
        c_.wakuSuu = w;
        c_.InWakuNumList = std::move(placed);
        c_.DameWakuNumList = std::move(barred);
    }
    void setCrossing(int cell) { c_.kousaWakuNum = cell; }
    bool verticalOpen() const { return c_.verticalOpen(); }
    bool horizontalOpen() const { return c_.horizontalOpen(); }
    int freeRun(int dRow, int dCol) const { return c_.freeRun(dRow, dCol); }
    bool drawCrossingCell() { return c_.drawCrossingCell(); }

    // One build attempt, states 1 to 3 of a frame; true when every word was placed.
    bool attempt()
    {
        // Follows the build's own order: the level's settings first, then an emptied puzzle, then
        // the placing of words. A test can call it again after false, as each call resets the
        // puzzle before it builds.
        c_.GameMode = 1;
        c_.setupLevel();
        c_.resetPuzzle();
        return c_.buildTangos();
    }
    // The full-list scan for word nnn through the current crossing cell.
    void scanCandidates(int nnn) { c_.collectCandidates(c_.wordLookup(), nnn); }
    // Counts what the latest scan left in the controller, so call scanCandidates or attempt before
    // it.
    std::size_t candidateCount() const { return c_.candidates_.size(); }
    long long lookupCount() const { return c_.lookupCount_; }

private:
    // Not owned: the probe never deletes or replaces the controller.
    GameController1& c_;
};
