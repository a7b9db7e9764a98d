#include <algorithm>
#include <span>
#include <string>

#include "effects/cross_waku_anime.h"
#include "engine/engine.h"
#include "play/cell_parts.h"
#include "play/game_controller1.h"
#include "play/int_lists.h"
#include "play/letter_case.h"
#include "menu/progress_keys.h"
#include "vocabulary/list_conect.h"

// States 2 and 3: a new random crossword, made within one frame under the cover. The first word
// lies horizontally from wakuFirstNum; each further word crosses a letter already on the grid,
// vertically when the crossing cell is free above and below, otherwise horizontally, and touches
// the grid only there. An attempt that cannot place a word is made again on the next frame.

namespace {

// The click listener of a placed cell: the index of the word that occupied the cell first.
struct CellListener {
    engine::Ref<GameController1> controller;
    int tnn;
    void operator()() const { controller->CrossButtonOnClick(tnn); }
};

constexpr int kFirstWordShortest = 4;
constexpr std::size_t kShortest = 4;
constexpr std::size_t kShortestOfLastTwo = 2;
constexpr int kWordBookOdds = 8;

// Whether a headword may cross here. All three tests run on every word: a branch that most words
// fail unpredictably costs more.
bool fitsTheCrossing(std::string_view word, std::size_t minLength, std::size_t maxLength,
                     const IgnoringCaseSearch& crossing)
{
    const unsigned shortEnough = word.size() <= maxLength;
    const unsigned longEnough = word.size() >= minLength;
    return (shortEnough & longEnough & static_cast<unsigned>(crossing.in(word))) != 0;
}

}  // namespace

void GameController1::resetPuzzle()
{
    InWakuNumList.clear();
    DameWakuNumList.clear();
    tangoNumberList.clear();
    pickupZumiNumList.clear();
    SeikaiNumberList.clear();
    hyoujiPoint = 0;
    nextPoint = 0;
    TextPoin->text = "0p";
    NowTangoNumber = 0;
    BounasTen = 0;
    SeikaiTensuuList.assign(static_cast<std::size_t>(tangoAllSuu), saikouTensuu);
    pickupNums.fill(0);
    pickupMojis.fill("");
    ImageCrossCoverObj->setActive(true);
    FirstTangoSet();
    GameMode = 3;
}

// True when every word was placed (state 4 follows); otherwise state 1 waits for the next frame.
bool GameController1::buildTangos()
{
    for (int i = 1; i < tangoAllSuu; ++i) {
        if (!drawCrossingCell()) {
            break;
        }
        kousaMoji = letterText(cellAt(kousaWakuNum)).text;
        if (verticalOpen()) {
            NextTateTangoSet(i);
        } else if (horizontalOpen()) {
            NextYokoTangoSet(i);
        }
        if (pickupMojis.at(static_cast<std::size_t>(i)).empty()) {
            break;
        }
        DameWakuHanteiSet();
    }
    if (pickupMojis.at(static_cast<std::size_t>(tangoAllSuu - 1)).empty()) {
        GameMode = 1;
        return false;
    }
    GameMode = 4;
    return true;
}

void GameController1::FirstTangoSet()
{
    engine::Random& random = engine().services().random;
    const int column = wakuFirstNum % wakuSuu;
    const int drawn = random.rangeInt(kFirstWordShortest, wakuSuu - column + 1);
    pickupMojiSuu = std::min(drawn, MaxMojiSuu);

    ListConect& lookup = wordLookup();
    candidates_.start(static_cast<std::size_t>(lookup.listAllSuu));
    for (int n = 0; n < lookup.listAllSuu; ++n) {
        candidates_.offer(n, entryOf(lookup, n)[headword].size() == static_cast<std::size_t>(pickupMojiSuu));
    }
    const int chosen = candidates_.at(static_cast<std::size_t>(random.rangeInt(0, static_cast<int>(candidates_.size()))));
    pickupNums[0] = chosen;
    pickupMojis[0] = std::string(entryOf(lookup, chosen)[headword]);
    pickupZumiNumList.push_back(chosen);

    for (const ObjectRef& cell : *NowWakus) {
        // A cell left mid-flight or with a pending fly-in by an earlier attempt would otherwise
        // take a displaced place as its resting place.
        cell->getComponent<CrossWakuAnime>().settle();
        letterText(*cell).text.clear();
        buttonOf(*cell).removeAllListeners();
        cell->setActive(false);
    }
    for (int j = 0; j < pickupMojiSuu; ++j) {
        const int c = wakuFirstNum + j;
        placeLetter(c, pickupMojis[0].at(static_cast<std::size_t>(j)), 0);
        InWakuNumList.push_back(c);
        tangoNumberList.push_back(0);
    }
}

// Picks, with equal chances, one placed cell that is not barred. Every crossing cell is barred,
// so each drawable cell has exactly one entry. False when every placed cell is barred.
bool GameController1::drawCrossingCell()
{
    int drawable = 0;
    for (int cell : InWakuNumList) {
        drawable += holds(DameWakuNumList, cell) ? 0 : 1;
    }
    if (drawable == 0) {
        return false;
    }
    int pick = engine().services().random.rangeInt(0, drawable);
    for (int cell : InWakuNumList) {
        if (!holds(DameWakuNumList, cell) && pick-- == 0) {
            kousaWakuNum = cell;
            break;
        }
    }
    return true;
}

bool GameController1::isPlaced(int cell) const
{
    return holds(InWakuNumList, cell);
}

bool GameController1::verticalOpen() const
{
    const int row = kousaWakuNum / wakuSuu;
    const bool above = row != 0 && isPlaced(kousaWakuNum - wakuSuu);
    const bool below = row != wakuSuu - 1 && isPlaced(kousaWakuNum + wakuSuu);
    return !above && !below;
}

bool GameController1::horizontalOpen() const
{
    const int column = kousaWakuNum % wakuSuu;
    const bool left = column != 0 && isPlaced(kousaWakuNum - 1);
    const bool right = column != wakuSuu - 1 && isPlaced(kousaWakuNum + 1);
    return !left && !right;
}

// Free cells from the crossing cell in direction (dRow, dCol): a cell counts while neither it, its
// two side neighbours across the direction nor the next cell beyond it holds a letter.
int GameController1::freeRun(int dRow, int dCol) const
{
    const int w = wakuSuu;
    const auto placedAt = [&](int row, int column) {
        return row >= 0 && row < w && column >= 0 && column < w && isPlaced(row * w + column);
    };
    int run = 0;
    int row = kousaWakuNum / w + dRow;
    int column = kousaWakuNum % w + dCol;
    for (; row >= 0 && row < w && column >= 0 && column < w; row += dRow, column += dCol) {
        const bool blocked = placedAt(row, column) || placedAt(row + dCol, column + dRow) ||
                             placedAt(row - dCol, column - dRow) || placedAt(row + dRow, column + dCol);
        if (blocked) {
            break;
        }
        ++run;
    }
    return run;
}

void GameController1::NextTateTangoSet(int nnn)
{
    kanouWakuUpSuu = freeRun(-1, 0);
    kanouWakuDnSuu = freeRun(1, 0);
    placeCrossingWord(nnn, kanouWakuUpSuu, kanouWakuDnSuu, wakuSuu, "_222■■■■■", "_111■■■■■");
}

void GameController1::NextYokoTangoSet(int nnn)
{
    kanouWakuLSuu = freeRun(0, -1);
    kanouWakuRSuu = freeRun(0, 1);
    placeCrossingWord(nnn, kanouWakuLSuu, kanouWakuRSuu, 1, "_444■■■■■", "_333■■■■■");
}

// Word nnn through the crossing cell, with `before` and `after` free cells on either side along
// `step` (w down, 1 right). Only the first occurrence of the crossing letter is tried.
void GameController1::placeCrossingWord(int nnn, int before, int after, int step, std::string_view logEnding,
                                        std::string_view fitLogEnding)
{
    ListConect& lookup = wordLookup();
    collectCandidates(lookup, nnn);
    preferWordBook(lookup, nnn);
    const std::span<const int> listed =
        wordBookCandidates_.empty() ? candidates_.numbers() : std::span<const int>(wordBookCandidates_);
    if (listed.empty()) {
        engine().services().log.write("■■■■■" + std::to_string(nnn) + std::string(logEnding));
        return;
    }
    const IgnoringCaseSearch crossing(kousaMoji);
    fitting_.start(listed.size());
    for (int number : listed) {
        const std::string_view word = entryOf(lookup, number)[headword];
        const auto e = static_cast<int>(crossing.firstIn(word));
        fitting_.offer(number, (e <= before) & (static_cast<int>(word.size()) <= e + after + 1));
    }
    if (fitting_.size() == 0) {
        engine().services().log.write("■■■■■" + std::to_string(nnn) + std::string(fitLogEnding));
        return;
    }
    const int chosen =
        fitting_.at(static_cast<std::size_t>(engine().services().random.rangeInt(0, static_cast<int>(fitting_.size()))));
    const auto index = static_cast<std::size_t>(nnn);
    pickupNums.at(index) = chosen;
    pickupMojis.at(index) = std::string(entryOf(lookup, chosen)[headword]);
    pickupZumiNumList.push_back(chosen);

    const std::string& word = pickupMojis[index];
    const auto e = static_cast<int>(crossing.firstIn(word));
    const int first = kousaWakuNum - e * step;
    for (int j = 0; j < static_cast<int>(word.size()); ++j) {
        const int c = first + j * step;
        if (c != kousaWakuNum) {
            placeLetter(c, word[static_cast<std::size_t>(j)], nnn);
        }
        InWakuNumList.push_back(c);
        tangoNumberList.push_back(nnn);
    }
}

// Every word number that could cross here: it holds the crossing letter, has a length the word
// may have, and is not yet in the puzzle. Only the last two words may be shorter than four.
// Each number is written and kept or not without a branch on the word, which no predictor could
// guess; the few numbers already used are taken out afterwards.
void GameController1::collectCandidates(ListConect& lookup, int nnn)
{
    const std::size_t minLength = nnn < tangoAllSuu - 2 ? kShortest : kShortestOfLastTwo;
    const auto maxLength = static_cast<std::size_t>(MaxMojiSuu);
    const IgnoringCaseSearch crossing(kousaMoji);
    candidates_.start(static_cast<std::size_t>(lookup.listAllSuu));
    for (int n = 0; n < lookup.listAllSuu; ++n) {
        candidates_.offer(n, fitsTheCrossing(entryOf(lookup, n)[headword], minLength, maxLength, crossing));
    }
    for (int used : pickupZumiNumList) {
        candidates_.removeFromAscending(used);
    }
}

// One time in eight the word book's candidates, when it has any, replace the full list.
void GameController1::preferWordBook(ListConect& lookup, int nnn)
{
    wordBookCandidates_.clear();
    if (engine().services().random.rangeInt(0, kWordBookOdds) != 0) {
        return;
    }
    const std::size_t minLength = nnn < tangoAllSuu - 2 ? kShortest : kShortestOfLastTwo;
    const IgnoringCaseSearch crossing(kousaMoji);
    for (int b : progress::wordBook(engine().services().preferences)) {
        if (b < lookup.listAllSuu &&
            fitsTheCrossing(entryOf(lookup, b)[headword], minLength, static_cast<std::size_t>(MaxMojiSuu), crossing) &&
            !holds(pickupZumiNumList, b)) {
            wordBookCandidates_.push_back(b);
        }
    }
}

void GameController1::placeLetter(int cell, char letter, int wordIndex)
{
    engine::Object& placed = cellAt(cell);
    placed.setActive(true);
    cellImage(placed).setEnabled(false);
    letterText(placed).text.assign(1, letter);
    buttonOf(placed).addListener(CellListener{engine::Ref<GameController1>(this), wordIndex});
}

void GameController1::DameWakuHanteiSet()
{
    const int k = kousaWakuNum;
    DameWakuNumList.push_back(k);
    const auto bar = [this](int cell) {
        if (isPlaced(cell) && !holds(DameWakuNumList, cell)) {
            DameWakuNumList.push_back(cell);
        }
    };
    bar(k - wakuSuu);
    bar(k + wakuSuu);
    if (k % wakuSuu != 0) {
        bar(k - 1);
    }
    if (k % wakuSuu != wakuSuu - 1) {
        bar(k + 1);
    }
}
