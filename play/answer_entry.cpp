/*
 * Runs the entry of one selected word at a time. NowTangoNumberSet selects it: it collects the
 * word's cells, shows the clue and has MojiButtonSet deal the letter keys. Each key press then
 * adds one letter to NowKaitouMoji, one tile to MojiAnimeList and one key index to
 * PushButtonNumberList; these three grow and shrink together, which is what lets the clear buttons
 * undo a press. bobbing uses the same list of cells and the timers reset at selection.
 */
#include <cmath>
#include <string>
#include <vector>

#include "effects/image_moji_anime.h"
#include "engine/engine.h"
#include "play/cell_parts.h"
#include "play/game_controller1.h"
#include "play/letter_case.h"
#include "vocabulary/list_conect.h"

// The selected word: its highlighted cells, its clue, the letter keys that offer exactly its
// letters among random ones, the entry that sends a tile flying to each letter's cell, the clear
// buttons, the word buttons and the bobbing of its cells.

namespace {

// The click listener of a letter key: its letter and its index.
struct KeyListener {
    engine::Ref<GameController1> controller;
    std::string tss;
    int tnn;
    void operator()() const { controller->MojiButtonOnClick(tss, tnn); }
};

constexpr engine::Color kPlacedColor{0.8888f, 1.0f, 0.8888f, 1.0f};
constexpr engine::Color kSelectedColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Vector3 kUnscaled{1.0f, 1.0f, 1.0f};
constexpr float kBobSeconds = 0.75f;
// This is 2π / 0.75, one full swing in the time a cell has its turn.
constexpr float kBobPulsation = 8.377581f;
constexpr float kBobDepth = 0.05f;
constexpr int kAlphabetSize = 26;

}  // namespace

void GameController1::NowTangoNumberSet()
{
    // Bobbing may have left a cell of the previous word at an odd size, so the scales are restored
    // before the list is cleared.
    for (int cell : NowTangoWakuNumBerList) {
        cellAt(cell).transform().localScale = kUnscaled;
    }
    for (int cell : InWakuNumList) {
        cellImage(cellAt(cell)).color = kPlacedColor;
    }
    NowTangoWakuNumBerList.clear();
    // InWakuNumList and tangoNumberList run in parallel: cells {12, 13, 30} with words {0, 0, 1}
    // give word 1 the single cell 30.
    for (std::size_t k = 0; k < InWakuNumList.size(); ++k) {
        if (tangoNumberList.at(k) == NowTangoNumber) {
            cellImage(cellAt(InWakuNumList[k])).color = kSelectedColor;
            NowTangoWakuNumBerList.push_back(InWakuNumList[k]);
        }
    }
    ListConect& lookup = wordLookup();
    TextWayaku->text = std::string(entryOf(lookup, pickupNums.at(static_cast<std::size_t>(NowTangoNumber)))[gloss]);
    PushButtonNumberList.clear();
    for (const ObjectRef& key : ButtonMojis) {
        key->setActive(true);
    }
    AllClearButtonOnClick();
    if (solved(NowTangoNumber)) {
        // A solved word keeps its keys in view but blank; MojiButtonOnClick ignores presses on
        // them.
        for (const ObjectRef& key : ButtonMojis) {
            letterText(*key).text.clear();
        }
    } else {
        MojiButtonSet();
    }
    // AllClearButtonOnClick does nothing when the new word is solved, so tiles left from the
    // previous entry are removed here.
    destroyTiles();
    timerV = 0.0f;
    ntNum = 0;
    fuwafuwa = "ON";
}

void GameController1::MojiButtonSet()
{
    engine::Random& random = engine().services().random;
    NowTango = pickupMojis.at(static_cast<std::size_t>(NowTangoNumber));
    std::vector<std::string> letters;
    for (char c : NowTango) {
        letters.emplace_back(1, lowerCased(c));
    }
    // Needs at least as many keys as the word has letters. With 10 keys, "Apple" brings 5 letters
    // and 5 random ones are added; with fewer keys than letters, fill is negative and some letters
    // get no key.
    const int fill = static_cast<int>(ButtonMojis.size()) - static_cast<int>(letters.size());
    for (int i = 0; i < fill; ++i) {
        letters.emplace_back(1, static_cast<char>('a' + random.rangeInt(0, kAlphabetSize)));
    }
    // Deals the letters in random order without repeats: each index drawn is erased, so a letter
    // that occurs twice in the word lands on two different keys.
    std::vector<std::size_t> unused;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        unused.push_back(i);
    }
    for (std::size_t i = 0; i < ButtonMojis.size(); ++i) {
        const auto j = static_cast<std::size_t>(random.rangeInt(0, static_cast<int>(unused.size())));
        const std::string& letter = letters.at(unused.at(j));
        engine::Object& key = *ButtonMojis[i];
        letterText(key).text = letter;
        buttonOf(key).removeAllListeners();
        buttonOf(key).addListener(KeyListener{engine::Ref<GameController1>(this), letter, static_cast<int>(i)});
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(j));
    }
    destroyTiles();
    NowKaitouMoji.clear();
    NowKaitouMojiSuu = 0;
    GameMode = 5;
}

void GameController1::MojiButtonOnClick(const std::string& tss, int tnn)
{
    // While a puzzle is being built the entry belongs to no word yet.
    if (building() || solved(NowTangoNumber) || NowKaitouMojiSuu >= static_cast<int>(NowTango.size())) {
        return;
    }
    NowKaitouMoji += tss;
    NowKaitouMojiSuu = static_cast<int>(NowKaitouMoji.size());
    engine::Object& key = *ButtonMojis.at(static_cast<std::size_t>(tnn));
    engine::Object& tile = engine().instantiate(*ImageMojiAnimePfb);
    tile.setParent(&cellAt(NowWakusActiveOnLast), false);
    // Comes after setParent, which keeps local values and would otherwise place the tile relative
    // to its new parent instead of on the pressed key.
    tile.transform().setPosition(key.transform().position());
    // The count already includes this letter, so the third letter flies to the cell at index 2.
    const int cell = NowTangoWakuNumBerList.at(static_cast<std::size_t>(NowKaitouMojiSuu - 1));
    tile.getComponent<ImageMojiAnime>().target = cellAt(cell);
    engine::Text& letter = letterText(tile);
    letter.text = tss;
    letter.fontSize = mojiSize;
    letter.resizeTextMaxSize = mojiSize;
    MojiAnimeList.emplace_back(tile);
    play(SEponpfb);
    // A hidden key cannot be pressed twice, and its index is kept so that a clear can bring it
    // back.
    key.setActive(false);
    PushButtonNumberList.push_back(tnn);
}

void GameController1::OneClearButtonOnClick()
{
    if (!clearTaken() || MojiAnimeList.empty() || PushButtonNumberList.empty()) {
        return;
    }
    NowKaitouMoji.pop_back();
    --NowKaitouMojiSuu;
    // The tile may be gone already, so its Ref is tested first; its list entry is dropped either
    // way to stay level with the letters.
    if (MojiAnimeList.back()) {
        engine().destroy(*MojiAnimeList.back());
    }
    MojiAnimeList.pop_back();
    ButtonMojis.at(static_cast<std::size_t>(PushButtonNumberList.back()))->setActive(true);
    PushButtonNumberList.pop_back();
    GameMode = 5;
}

void GameController1::AllClearButtonOnClick()
{
    if (!clearTaken()) {
        return;
    }
    NowKaitouMoji.clear();
    NowKaitouMojiSuu = 0;
    destroyTiles();
    // Only the keys pressed for this entry are hidden, so only those need showing again.
    for (int pressed : PushButtonNumberList) {
        ButtonMojis.at(static_cast<std::size_t>(pressed))->setActive(true);
    }
    PushButtonNumberList.clear();
    GameMode = 5;
}

// The clear buttons: a letter entered for an unsolved word, outside the shake of a wrong answer
// and outside a build, whose state they would otherwise overwrite.
bool GameController1::clearTaken() const
{
    return NowKaitouMojiSuu >= 1 && !solved(NowTangoNumber) && GameMode != 98 && GameMode != 99 && !building();
}

void GameController1::NowNumberDnButtonOnClick()
{
    if (GameMode != 100 && GameMode != 5) {
        return;
    }
    // Wraps round at the ends: with 8 words, going down from 0 selects 7, and going up from 7
    // selects 0.
    NowTangoNumber = NowTangoNumber == 0 ? tangoAllSuu - 1 : NowTangoNumber - 1;
    NowTangoNumberSet();
}

void GameController1::NowNumberUpButtonOnClick()
{
    if (GameMode != 100 && GameMode != 5) {
        return;
    }
    NowTangoNumber = NowTangoNumber == tangoAllSuu - 1 ? 0 : NowTangoNumber + 1;
    NowTangoNumberSet();
}

void GameController1::SEokureSyori()
{
    play(SEtererererepfb);
}

// The selected word's cells bob one at a time in letter order until it is solved.
void GameController1::bobbing()
{
    const std::size_t count = NowTangoWakuNumBerList.size();
    if (count >= 1 && fuwafuwa == "ON" && !solved(NowTangoNumber)) {
        timerV += engine().clock().deltaTime();
        engine::Object& cell = cellAt(NowTangoWakuNumBerList.at(static_cast<std::size_t>(ntNum)));
        // The scale moves between 0.95 and 1.05. It follows the running clock, not timerV, so a
        // turn can end at any size and the cell is set back to 1 below.
        const float s = 1.0f + kBobDepth * std::sin(kBobPulsation * engine().clock().time());
        cell.transform().localScale = {s, s, 1.0f};
        if (timerV >= kBobSeconds) {
            cell.transform().localScale = kUnscaled;
            timerV = 0.0f;
            ntNum = (ntNum + 1) % static_cast<int>(count);
        }
    } else if (fuwafuwa == "ON" && count >= 1 && solved(NowTangoNumber)) {
        // Runs once after the word is solved: the scales are restored and "OFF" keeps both
        // branches idle until the next selection.
        for (int c : NowTangoWakuNumBerList) {
            cellAt(c).transform().localScale = kUnscaled;
        }
        fuwafuwa = "OFF";
    }
}

void GameController1::destroyTiles()
{
    // Entries whose tile no longer exists are skipped, and the list is emptied in any case.
    for (const ObjectRef& tile : MojiAnimeList) {
        if (tile) {
            engine().destroy(*tile);
        }
    }
    MojiAnimeList.clear();
}
