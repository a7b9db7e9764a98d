#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "driver/session.h"

class GameController1;

namespace driver {

// Plays the real "Menu" and "Main" scenes as a learner would, choosing by its seed among what
// the screen offers: the daily bonus, the word book (pages, explanations, register and remove),
// settings (sound switch, both resets, often called off), the travel collection (destination
// rows, slot spins and their reveals), the level select, and puzzles answered from the letter
// keys (mostly right, sometimes wrong, sometimes revealed) with explanations opened and words
// registered. Every press goes through the pointer at the button's middle; a button the pointer
// cannot reach there (scrolled away, covered) is clicked directly and counted as missed.
class Player {
public:
    explicit Player(std::uint32_t seed) : random_(seed) {}

    // Looks at the screen and does at most one thing, after a reaction time.
    void act(Session& session);

    // What it has done so far, by name ("taps", "correct answers", "spins", ...).
    const std::map<std::string, long>& tally() const { return tally_; }

    // Game time without anything it knows how to press after which the screen counts as stuck.
    static constexpr float stuckSeconds = 120.0f;

private:
    // The buttons of an explanation panel ("PanelKaisetsu"), which each scene names its own way.
    struct ExplanationButtons {
        std::string_view wordBook;
        std::string_view speak;
        std::string_view close;
    };
    // Registers or removes the word once at most, sometimes hears it, then closes the panel.
    bool actOnExplanation(Session& session, const ExplanationButtons& buttons, double registerChance);
    bool actOnMenu(Session& session);
    bool actOnSettings(Session& session);
    bool actOnWordBook(Session& session);
    bool actOnTravel(Session& session);
    bool actOnTitle(Session& session);
    bool actOnMain(Session& session);
    bool actOnPuzzle(Session& session, GameController1& game);
    void answer(Session& session, GameController1& game);
    bool typeNextKey(Session& session, GameController1& game);

    // Presses the first button of that name under `under` that is on; false when there is none.
    bool press(Session& session, std::string_view under, std::string_view name, const char* counted = nullptr);
    void press(Session& session, engine::Object& button, const char* counted = nullptr);
    void noteStuck(Session& session);

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class T>
    T* pick(const std::vector<T*>& items)
    {
        if (items.empty()) return nullptr;
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }
    void count(const char* what) { ++tally_[what]; }

    std::mt19937 random_;
    std::map<std::string, long> tally_;
    int waitFrames_ = 0;
    int idleFrames_ = 0;
    std::string keysToPress_;
    int puzzlesThisVisit_ = 0;
    int spinsThisVisit_ = 0;
    // The word-book button of the explanation on screen was pressed (once is enough).
    bool toggled_ = false;
};

}  // namespace driver
