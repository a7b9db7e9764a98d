/*
 * Acts at most once per call: it waits out the reaction time, hands the screen to the routine for
 * its scene, and counts the calls in which nothing could be pressed. Successful actions end in
 * press(), which sets the next wait.
 */
#include "driver/player.h"

#include "driver/screen_search.h"

namespace driver {

void Player::act(Session& session)
{
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (!session.engine.hasScene()) return;
    const bool acted = session.engine.scene().name() == "Main" ? actOnMain(session) : actOnMenu(session);
    if (acted) {
        idleFrames_ = 0;
        return;
    }
    // Tested for equality, so a stuck stretch is noted once and not again until some action resets
    // the count.
    if (++idleFrames_ == static_cast<int>(stuckSeconds / Session::frameTime)) noteStuck(session);
}

bool Player::press(Session& session, std::string_view under, std::string_view name, const char* counted)
{
    engine::Object* button = buttonNamed(session.engine, under, name);
    if (!button) return false;
    press(session, *button, counted);
    return true;
}

void Player::press(Session& session, engine::Object& button, const char* counted)
{
    const engine::Vector3 middle = button.transform().position();
    count("taps");
    // press() returns what it hit; anything but this button is a miss.
    if (session.engine.press({middle.x, middle.y}) != &button) {
        count("taps missed");
        // Asked after the missed press, which may have changed the screen.
        if (pressable(button)) session.engine.click(button);
    }
    if (counted) count(counted);
    waitFrames_ = std::uniform_int_distribution<int>(8, 40)(random_);
}

bool Player::actOnExplanation(Session& session, const ExplanationButtons& buttons, double registerChance)
{
    // Once toggled_ is set, the chance is no longer drawn.
    if (!toggled_ && chance(registerChance)) {
        toggled_ = true;
        return press(session, "PanelKaisetsu", buttons.wordBook, "word-book toggles");
    }
    if (chance(0.2)) return press(session, "PanelKaisetsu", buttons.speak, "pronunciations");
    return press(session, "PanelKaisetsu", buttons.close);
}

void Player::noteStuck(Session& session)
{
    count("stuck screens");
    session.log.write("driver: nothing to press on \"" + session.engine.scene().name() + "\" for " +
                      std::to_string(static_cast<int>(stuckSeconds)) + " s");
}

}  // namespace driver
