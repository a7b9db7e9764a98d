/*
 * Chooses the next move in the menu scene. actOnMenu finds the open panel and passes the turn to
 * the method for it, or to the title when no panel is on. Each method draws weighted chances one
 * after another, so a later weight applies only to what the earlier ones left over. The visit
 * counters outlast a turn: spinsThisVisit_ limits the spins here, and puzzlesThisVisit_, cleared
 * when a level starts, decides in the puzzle scene when to go back.
 */
#include "driver/player.h"

#include "driver/screen_search.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

namespace driver {
namespace {

// The lowest balance at which the player spins or presses ButtonBuy.
constexpr int spinCost = 1000;

}  // namespace

// The topmost panel first: each one covers those below it.
bool Player::actOnMenu(Session& session)
{
    const engine::Engine& e = session.engine;
    if (isOn(e, "PanelDailyChance")) return press(session, "PanelDailyChance", "ButtonClose", "daily bonuses closed");
    if (isOn(e, "PanelGo1")) {
        return chance(0.3) ? press(session, "PanelGo1", "ButtonGo", "progress resets")
                           : press(session, "PanelGo1", "ButtonClose");
    }
    if (isOn(e, "PanelGo2")) {
        return chance(0.2) ? press(session, "PanelGo2", "ButtonGo", "word-book resets")
                           : press(session, "PanelGo2", "ButtonClose");
    }
    if (isOn(e, "PanelSetting")) return actOnSettings(session);
    if (isOn(e, "PanelSetsumei")) return press(session, "PanelSetsumei", "ButtonBack", "instructions read");
    if (isOn(e, "PanelMyList")) return actOnWordBook(session);
    if (isOn(e, "PanelTravel")) return actOnTravel(session);
    return actOnTitle(session);
}

// The chances chain: 0.4 closes, 0.6 * 0.4 = 0.24 switches the sound, and the remaining 0.36 is
// split evenly between the two Go buttons.
bool Player::actOnSettings(Session& session)
{
    if (chance(0.4)) return press(session, "PanelSetting", "ButtonClose");
    if (chance(0.4)) return press(session, "PanelSetting", "ButtonVolume", "sound switches");
    return press(session, "PanelSetting", chance(0.5) ? "ButtonGo1" : "ButtonGo2");
}

bool Player::actOnWordBook(Session& session)
{
    if (isOn(session.engine, "PanelKaisetsu")) {
        return actOnExplanation(session, {"ButtonMyTouroku", "ButtonOnsei", "ButtonClose"}, 0.3);
    }
    // No explanation is open, so the next one starts with toggled_ cleared.
    toggled_ = false;
    if (chance(0.4)) {
        // An empty page offers no row; the turn then falls through to paging or going back.
        if (engine::Object* row = pick(buttonsNamed(session.engine, "PanelMyList", "ButtonKaisetsu"))) {
            press(session, *row, "word-book explanations");
            return true;
        }
    }
    if (chance(0.5)) {
        return press(session, "PanelMyList", chance(0.5) ? "ButtonPageUp" : "ButtonPageDn", "pages turned");
    }
    return press(session, "PanelMyList", "ButtonBack");
}

bool Player::actOnTravel(Session& session)
{
    const engine::Engine& e = session.engine;
    const engine::Object* controller = e.find("PhotoController");
    if (!controller) return false;
    const PhotoController& photo = controller->getComponent<PhotoController>();
    if (isOn(e, "PanelSrotto")) {
        // A non-empty GoMode means wait: true is returned without a press, so the turn counts as
        // handled.
        if (!photo.GoMode.empty()) return true;  // the reels turn or the tiles come off: watch
        // After three spins, or with too little balance, the panel is closed, which keeps one
        // visit from spending everything on spins.
        if (progress::balance(e.services().preferences) >= spinCost && spinsThisVisit_ < 3) {
            ++spinsThisVisit_;
            return press(session, "PanelSrotto", "ButtonSrottoGo", "spins");
        }
        return press(session, "PanelSrotto", "ButtonClose");
    }
    if (isOn(e, "PanelGame")) {
        const std::vector<engine::Object*> levels = buttonsNamed(e, "PanelGame", "Button");
        if (levels.empty() || chance(0.35)) return press(session, "PanelGame", "ButtonClose");
        // Cleared before the press, so that the puzzle scene counts its finished puzzles from
        // zero.
        puzzlesThisVisit_ = 0;
        // The last level is favoured: with four buttons it is chosen with 0.6 + 0.4 / 4 = 0.7,
        // each other with 0.1.
        press(session, chance(0.6) ? *levels.back() : *pick(levels), "levels started");
        return true;
    }
    if (!photo.GoMode.empty()) return true;
    // Reached only with the spin and level panels off and GoMode empty, which is where a new visit
    // to the reels begins.
    spinsThisVisit_ = 0;
    if (chance(0.2)) {
        if (engine::Object* row = pick(buttonsNamed(e, "WorldNameList", "Button"))) {
            press(session, *row, "destination rows");
            return true;
        }
    }
    if (chance(0.4) && progress::balance(e.services().preferences) >= spinCost) {
        return press(session, "PanelTravel", "ButtonBuy");
    }
    if (chance(0.3)) return press(session, "PanelTravel", "ButtonBack");
    return press(session, "PanelTravel", "ButtonGame");
}

bool Player::actOnTitle(Session& session)
{
    // One roll against rising bounds, so each weight is the gap between two of them: 0.5, 0.22,
    // 0.18, 0.08 and 0.02 for ButtonExit.
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (roll < 0.5) return press(session, "PanelTitle", "ButtonStart");
    if (roll < 0.72) return press(session, "PanelTitle", "ButtonMyList", "word books opened");
    if (roll < 0.9) return press(session, "PanelTitle", "ButtonSetting");
    if (roll < 0.98) return press(session, "PanelTitle", "ButtonSetsumei");
    return press(session, "PanelTitle", "ButtonExit", "quits");
}

}  // namespace driver
