/*
 * Takes a complete entry to its outcome by moving GameMode on. checkAnswer sets 7, from where
 * correct and award lead to 8 and 9, or 98, from where wrong leads to 99; both paths can end in
 * 100. The timed steps add up frame time in the shared timer1. nextPoint is the coin total due and
 * changes together with the stored balance, while hyoujiPoint is the total on screen, which
 * stepCounter moves towards it.
 */
#include <string>

#include "effects/image_moji_anime.h"
#include "engine/engine.h"
#include "menu/progress_keys.h"
#include "play/game_controller1.h"
#include "play/letter_case.h"

// The answer check and what follows it: a correct word pulses, shows its letters and pays its
// current value with a shower of coins and stars; a wrong word shakes and loses 20 of its value,
// down to 20. The reveal shows a word for half a full value. The counter runs 2 coins a frame.

namespace {

constexpr float kPulseAfter = 0.7f;
constexpr float kLettersAfter = 2.2f;
constexpr float kWaitSeconds = 1.7f;
constexpr float kShakeAfter = 0.7f;
constexpr float kSettleAfter = 0.6f;
constexpr int kWrongPenalty = 20;
constexpr int kCoinsPerSpawn = 10;
constexpr float kWordSpawnGap = 0.05f;
constexpr int kCounterStep = 2;
constexpr float kBonusSpread = 100.0f;

}  // namespace

void GameController1::enterLetters()
{
    // A solved word selected over a complete entry must not be checked again.
    if (NowKaitouMojiSuu == static_cast<int>(NowTango.size()) && !solved(NowTangoNumber)) {
        GameMode = 6;
    }
}

void GameController1::checkAnswer()
{
    // Only the answer is folded here, so the typed letters must already be lower case to match.
    if (NowKaitouMoji == lowerCased(NowTango)) {
        // waitAfterAnswer takes the list's length as the number of finished words, so a word may
        // be in it only once.
        if (!solved(NowTangoNumber)) {
            SeikaiNumberList.push_back(NowTangoNumber);
        }
        GameMode = 7;
        return;
    }
    int& value = SeikaiTensuuList.at(static_cast<std::size_t>(NowTangoNumber));
    // From 100, wrong answers leave 80, 60, 40 and then 20, which is under the threshold of 21 and
    // stays.
    if (value >= kWrongPenalty + 1) {
        value -= kWrongPenalty;
    }
    timer1 = 0.0f;
    GameMode = 98;
}

void GameController1::correct()
{
    timer1 += engine().clock().deltaTime();
    // anime1 lets the pulse start only once. The timer is not reset by it, so the letters follow
    // about 1.5 seconds later.
    if (timer1 > kPulseAfter && anime1 == 0) {
        writeToTiles("Byooon");
        play(SEdededenpfb);
        anime1 = 1;
    } else if (timer1 >= kLettersAfter && anime1 == 1) {
        showWordLetters();
        destroyTiles();
        timer1 = 0.0f;
        anime1 = 0;
        GameMode = 8;
    }
}

void GameController1::award()
{
    const int value = SeikaiTensuuList.at(static_cast<std::size_t>(NowTangoNumber));
    // The delayed spawns draw their cells from this list and not from the selected word's, which
    // may be another word's by then.
    paidWakuNumList_ = NowTangoWakuNumBerList;
    if (value >= kCoinsPerSpawn) {
        // A value of 80 asks for 8 spawns, with delays from 0 to 0.35.
        for (int k = 0; k < value / kCoinsPerSpawn; ++k) {
            invoke("ImageCoinAnimeGo", static_cast<float>(k) * kWordSpawnGap);
        }
    }
    nextPoint += value;
    progress::addToBalance(engine().services().preferences, value);
    play(SEsyarannnpfb);
    GameMode = 9;
}

void GameController1::waitAfterAnswer()
{
    timer1 += engine().clock().deltaTime();
    if (timer1 <= kWaitSeconds) {
        return;
    }
    // Revealed words are in the list too, so a reveal can also end the puzzle.
    if (SeikaiNumberList.size() >= static_cast<std::size_t>(tangoAllSuu)) {
        endPuzzle();
    } else {
        GameMode = 100;
    }
    timer1 = 0.0f;
}

// The value was already lowered in checkAnswer; this step only waits and starts the shake.
void GameController1::wrong()
{
    timer1 += engine().clock().deltaTime();
    if (timer1 > kShakeAfter) {
        play(SEbooowpfb);
        writeToTiles("Buuuuu");
        timer1 = 0.0f;
        GameMode = 99;
    }
}

void GameController1::wrongSettling()
{
    timer1 += engine().clock().deltaTime();
    if (timer1 > kSettleAfter) {
        writeToTiles("Buuuuu3");
        GameMode = 100;
        timer1 = 0.0f;
    }
}

// Steps of 2 need an even gap: 0 to 80 takes 40 calls. While the total falls, FinishTenSuu takes
// the amount from before the step and catches up on the call after the last one.
void GameController1::stepCounter()
{
    if (hyoujiPoint < nextPoint) {
        hyoujiPoint += kCounterStep;
        setCounterText();
    } else {
        FinishTenSuu = hyoujiPoint;
    }
    if (hyoujiPoint > nextPoint) {
        hyoujiPoint -= kCounterStep;
        setCounterText();
    } else {
        FinishTenSuu = hyoujiPoint;
    }
}

void GameController1::setCounterText()
{
    TextPoin->text = std::to_string(hyoujiPoint) + "coin";
}

void GameController1::AnswerKakuninButtonOnClick()
{
    if (building() || solved(NowTangoNumber)) {
        return;
    }
    zoom(PanelAnswerObj, "ZoomUP");
    // Asks whether to really show the answer and names the cost: half the full value, 50 for 100,
    // whatever wrong answers have already taken off.
    TextPanelAnswer->text = "本当に正解を表示しますか？\n(減点 " + std::to_string(saikouTensuu / 2) + "coin です)";
}

void GameController1::AnswerButtonOnClick()
{
    // Checked again because the state can change while the panel is open. After the first press
    // the word counts as solved, so a second press charges nothing.
    if (building() || solved(NowTangoNumber)) {
        return;
    }
    showWordLetters();
    SeikaiNumberList.push_back(NowTangoNumber);
    destroyTiles();
    timer1 = 0.0f;
    anime1 = 0;
    nextPoint -= saikouTensuu / 2;
    progress::addToBalance(engine().services().preferences, -(saikouTensuu / 2));
    zoom(PanelAnswerObj, "ZoomDN");
    engine::Object& sparkle = engine().instantiate(*ImageEfect2Obj);
    sparkle.setParent(&*TextPointObj, false);
    sparkle.transform().setPosition(TextPointObj->transform().position());
    play(SEdnsoundpfb);
    // The state that award also leaves behind: the reveal skips award, so the word pays nothing.
    GameMode = 9;
}

void GameController1::AnswerNoButtonOnClick()
{
    zoom(PanelAnswerObj, "ZoomDN");
}

// award must have filled paidWakuNumList_ first, as at() throws on an empty list.
void GameController1::ImageCoinAnimeGo()
{
    engine::Object& spawned = spawnCoinOrStar();
    const int drawn = engine().services().random.rangeInt(0, static_cast<int>(paidWakuNumList_.size()));
    spawned.transform().setPosition(cellAt(paidWakuNumList_.at(static_cast<std::size_t>(drawn))).transform().position());
}

void GameController1::ImageCoinBounasAnimeGo()
{
    engine::Object& spawned = spawnCoinOrStar();
    engine::Vector3 from = TextBounasObj->transform().position();
    // Shifts the start sideways by up to 100 either way; the height stays that of the bonus text.
    from.x += engine().services().random.rangeFloat(-kBonusSpread, kBonusSpread);
    spawned.transform().setPosition(from);
}

// One coin in three, otherwise a star, under PanelObj; the caller puts it at its start point.
engine::Object& GameController1::spawnCoinOrStar()
{
    const bool coin = engine().services().random.rangeInt(0, 3) == 0;
    engine::Object& spawned = engine().instantiate(coin ? *ImageCoinAnimePfb : *ImageStarAnimePfb);
    spawned.setParent(&*PanelObj, false);
    return spawned;
}

void GameController1::writeToTiles(const char* mode)
{
    for (const ObjectRef& tile : MojiAnimeList) {
        tile->getComponent<ImageMojiAnime>().moveOnOff = mode;
    }
}

void GameController1::showWordLetters()
{
    // Child 0 of a cell has to be its letter. A crossing cell may already be showing, and is then
    // just set active again.
    for (int cell : NowTangoWakuNumBerList) {
        cellAt(cell).child(0).setActive(true);
    }
}
