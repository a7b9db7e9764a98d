/*
 * Chooses the next move in the puzzle scene, one turn per call. actOnMain deals with an open panel
 * first and reaches actOnPuzzle when none of its three is on. From there a turn goes on with a
 * word being typed, leaves, answers the selected word or moves to another one. answer fills
 * keysToPress_ and typeNextKey spends it a letter at a time, so one word stretches over several
 * turns.
 */
#include "driver/player.h"

#include "driver/screen_search.h"
#include "engine/ui/text.h"
#include "play/game_controller1.h"
#include "play/letter_case.h"
#include "play/play_view.h"

namespace driver {
namespace {

constexpr int idle = 100;
constexpr int entry = 5;

std::string keyLetter(const engine::Object& key) { return key.child(0).getComponent<engine::Text>().text; }

}  // namespace

bool Player::actOnMain(Session& session)
{
    const engine::Engine& e = session.engine;
    engine::Object* controller = e.find("GameController");
    if (!controller) return false;
    GameController1& game = controller->getComponent<GameController1>();
    if (isOn(e, "PanelAnswer")) {
        return chance(0.75) ? press(session, "PanelAnswer", "AnswerButton", "reveals")
                            : press(session, "PanelAnswer", "AnswerNoButton");
    }
    if (isOn(e, "PanelKaisetsu")) {
        return actOnExplanation(session, {"MyTourokuButton", "OnseiButton", "PanelKaisetsuCloseButton"}, 0.6);
    }
    // Neither the answer nor the explanation panel is on here, so toggled_ starts afresh for the
    // next explanation.
    toggled_ = false;
    if (isOn(e, "PanelFinish")) {
        ++puzzlesThisVisit_;
        return press(session, "PanelFinish", "PanelFinishCloseButton", "puzzles finished");
    }
    return actOnPuzzle(session, game);
}

bool Player::actOnPuzzle(Session& session, GameController1& game)
{
    const PlayView view(game);
    const int mode = view.state();
    // Outside these two modes the rest of a half-typed word is dropped; kept, it would be typed
    // into whatever state follows.
    if (mode != idle && mode != entry) {
        keysToPress_.clear();
        return mode != 777 && mode != 888 ? true : isOn(session.engine, "PanelFinish");
    }
    // Queued letters come before every other choice, so that leaving or changing the word cannot
    // cut into one being typed.
    if (!keysToPress_.empty()) return typeNextKey(session, game);
    const bool allSolved = view.solvedWords().size() >= static_cast<std::size_t>(view.wordCount());
    // Drawn again each turn, so the player lingers a little before leaving. From the third
    // finished puzzle on, it may leave with words still unsolved.
    if ((allSolved || puzzlesThisVisit_ >= 3) && chance(0.3)) {
        if (puzzlesThisVisit_ >= 2 || !isOn(session.engine, "NextMondaiButton")) {
            return press(session, "", "BackButton", "back to the menu");
        }
        return press(session, "", "NextMondaiButton", "next puzzles");
    }
    if (!view.solved(view.selectedWord())) {
        answer(session, game);
        return true;
    }
    const std::vector<int>& done = view.solvedWords();
    if (chance(0.25)) {
        const int shown = done[std::uniform_int_distribution<std::size_t>(0, done.size() - 1)(random_)];
        if (engine::Object* cell = view.firstCellOf(shown)) {
            press(session, *cell, "explanations");
            return true;
        }
    }
    return press(session, "", chance(0.7) ? "NowNumberUpButton" : "NowNumberDnButton");
}

// Clears what is typed, then types the answer, a wrong word of its length, or asks to reveal.
void Player::answer(Session& session, GameController1& game)
{
    const PlayView view(game);
    // Old letters go first, one press a turn; the answer is queued only in a turn that finds none
    // typed.
    if (view.typedLetters() > 0) {
        press(session, "", chance(0.5) ? "AllClearButton" : "OneClearButton");
        return;
    }
    const std::string answer = lowerCased(view.selectedAnswer());
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    // If the press fails, the turn goes on to type; the roll, being under 0.1, then also picks the
    // wrong word.
    if (roll < 0.1 && press(session, "", "AnswerKakuninButton")) return;
    keysToPress_ = answer;
    count("correct answers");
    if (roll < 0.25) {
        std::string letters;
        for (const auto& key : game.ButtonMojis) letters += keyLetter(*key);
        // The first key letters in button order, cut to the answer's length: keys t, a, c, o and a
        // three-letter answer give "tac". Should that equal the answer, it stays counted as
        // correct.
        std::string wrong = letters.substr(0, answer.size());
        if (wrong != answer) {
            keysToPress_ = wrong;
            --tally_["correct answers"];
            count("wrong answers");
        }
    }
    typeNextKey(session, game);
}

bool Player::typeNextKey(Session& session, GameController1& game)
{
    // The letter leaves the queue before its key is looked for. Without an active key for it the
    // remaining letters are dropped too, as the word could no longer be completed.
    const std::string letter(1, keysToPress_.front());
    keysToPress_.erase(0, 1);
    for (const auto& key : game.ButtonMojis) {
        if (key->activeInHierarchy() && keyLetter(*key) == letter) {
            press(session, *key);
            waitFrames_ = std::uniform_int_distribution<int>(2, 12)(random_);
            return true;
        }
    }
    count("letters without a key");
    keysToPress_.clear();
    return false;
}

}  // namespace driver
