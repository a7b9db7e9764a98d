/*
 * Brings a headless game to any one of a table of named screens, by calling the handlers behind
 * the buttons or clicking them and then stepping frames until the screen has settled. The helpers
 * build on one another: a panel is opened from the loaded menu, a spin from the travel panel, a
 * solved puzzle from a started level. prepareGame has to run first, since it registers scenes that
 * the table's functions load by name and stores the progress that those scenes read. When an
 * object is absent or a wait runs out, the helpers throw, so a screen that was not reached is not
 * taken for the one asked for.
 */
#include "tests/screens/screens.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "desktop/game_start.h"
#include "desktop/store_notice.h"
#include "engine/services/store_open_error.h"
#include "engine/ui/text.h"
#include "menu/admob_script.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"
#include "play/game_controller1.h"
#include "play/letter_case.h"
#include "scenes/game_scenes.h"
#include "scenes/menu_scene.h"
#include "tests/support/play_probe.h"

namespace {

using desktop::Headless;

// Game seconds to run after a screen or panel is opened, so that what the opening sets moving can
// come to rest before the next step or the drawing.
constexpr float settle = 1.5f;

// Returns the first T met, going root by root. The `true` takes in inactive objects, so a
// controller on a closed panel is found too. The search covers the scene loaded at the moment of
// the call, so call it after loadScene.
template <class T>
T& component(Headless& game)
{
    for (engine::Object* root : game.engine.scene().roots()) {
        if (T* found = root->tryGetComponentInChildren<T>(true)) return *found;
    }
    throw std::logic_error("the scene holds no such component");
}

// Goes through the engine's click, unlike the panel helpers, which call a controller's handler
// directly. The name must be that of an object in the loaded scene.
void press(Headless& game, const std::string& name)
{
    engine::Object* button = game.engine.find(name);
    if (!button) throw std::logic_error(name + " is not on screen");
    game.engine.click(*button);
}

void openMenu(Headless& game)
{
    game.engine.loadScene(kMenuScene);
    game.run(settle);
}

// The handler comes as a pointer to member, so one helper serves all the menu's panels. The menu
// is loaded anew each time, which means that no panel is left open from an earlier call.
void openMenuPanel(Headless& game, void (MenuController::*open)())
{
    openMenu(game);
    (component<MenuController>(game).*open)();
    game.run(settle);
}

// The travel panel lies behind the menu's start button. A null `open` stops there; any other
// handler is called after the panel has settled and leads one panel further.
void openTravelPanel(Headless& game, void (PhotoController::*open)())
{
    openMenuPanel(game, &MenuController::StartButtonOnClick);
    if (open) {
        (component<PhotoController>(game).*open)();
        game.run(settle);
    }
}

// Steps until the play screen's state is one of the modes, for at most `seconds`.
void waitForMode(Headless& game, GameController1& controller, std::initializer_list<int> modes, float seconds = 20.0f)
{
    // The limit counts simulated frames, not clock time, so a slow machine gets as many steps as a
    // fast one.
    for (float passed = 0.0f; passed < seconds; passed += Headless::frameTime) {
        // The mode is read before the step, so a mode already reached costs no frame. A mode that
        // comes and goes within one step is not seen, which is why callers list each mode they may
        // find.
        const int mode = GameController1Probe(controller).GameMode();
        if (std::find(modes.begin(), modes.end(), mode) != modes.end()) return;
        game.step();
    }
    throw std::logic_error("the play screen did not reach the state it was waited for");
}

// Spins the slot machine from the travel panel and steps until the travel state is `mode`.
PhotoController& spinUntil(Headless& game, const std::string& mode)
{
    openTravelPanel(game, &PhotoController::BuyButtonOnClick);
    PhotoController& photo = component<PhotoController>(game);
    photo.SrottoGoButtonOnClick();
    // GoMode is compared between frames, so `mode` has to be a state that still stands when a step
    // ends. The limit inside the loop turns a spin that never gets there into an error after 20
    // game seconds.
    for (float passed = 0.0f; photo.GoMode != mode; passed += Headless::frameTime) {
        if (passed > 20.0f) throw std::logic_error("the spin did not reach " + mode);
        game.step();
    }
    return photo;
}

// Values of the play screen's GameMode that the helpers below wait for. They repeat numbers set by
// the controller and must change together with them.
constexpr int waitingForLetters = 5;
constexpr int answered = 100;
constexpr int allAnswered = 777;
constexpr int finished = 888;

// Levels count from 0 here and from 1 in the state names: 0 gives "level-1" and 17 gives
// "level-18". It returns when the puzzle is built and takes letters.
GameController1& playLevel(Headless& game, int level)
{
    // Stored before the scene loads, so that the play screen finds the level when it starts.
    game.preferences.setInt(progress::key::GameLevel, level);
    game.engine.loadScene("Main");
    game.step();
    GameController1& controller = component<GameController1>(game);
    waitForMode(game, controller, {waitingForLetters});
    game.run(settle);
    return controller;
}

// The label is the Text on the key's first child, so the order of a key's children matters here.
std::string keyLetter(const engine::Object& key) { return key.child(0).getComponent<engine::Text>().text; }

// Types the selected word's answer on the letter keys; the answer check starts on the next frame.
void typeAnswer(Headless& game, GameController1& controller)
{
    // Put in lower case to be compared with the labels: a capital in the answer would otherwise
    // match no lower-case key.
    const std::string answer = lowerCased(GameController1Probe(controller).NowTango());
    for (char letter : answer) {
        for (const auto& key : controller.ButtonMojis) {
            // Asked afresh for each letter, because a click can change which keys are active. A
            // letter that no active key carries clicks nothing.
            if (key->activeSelf() && keyLetter(*key) == std::string(1, letter)) {
                game.engine.click(*key);
                // One key for one letter: without this, the first "e" of "meet" would click all
                // the active "e" keys at once.
                break;
            }
        }
    }
    game.step();
}

// Expects a puzzle that is waiting for letters, as playLevel leaves it, and ends with the result
// settled on screen.
void solveEveryWord(Headless& game, GameController1& controller)
{
    GameController1Probe probe(controller);
    // The up button is pressed until word number `word` is selected, wherever the selection stood
    // before, so the words are answered in the order of their numbers.
    for (int word = 0; word < probe.tangoAllSuu(); ++word) {
        while (probe.NowTangoNumber() != word) controller.NowNumberUpButtonOnClick();
        typeAnswer(game, controller);
        // Both states are accepted because the last answer can take the play on to allAnswered,
        // while the earlier ones stop at answered.
        waitForMode(game, controller, {answered, allAnswered});
    }
    waitForMode(game, controller, {finished});
    game.run(settle);
}

// Plays level 1 with commits failing for `failing` seconds, then working for `working`.
void failSaving(Headless& game, float failing, float working)
{
    // The level is reached while commits still work, so the failures begin on a running puzzle and
    // not during the loading.
    playLevel(game, 0);
    game.preferences.failCommits(true);
    game.run(failing);
    game.preferences.failCommits(false);
    game.run(working);
}

// Made on first use, so that code running before main (a benchmark's registration) finds them.
std::vector<ScreenState> everyState()
{
    // A scene and state together name a test and a screenshot file. Pairs must differ in their
    // letters and digits, since caseName turns the rest into '_': "Main" and "level-1" become
    // "Main_level_1", as "level_1" would.
    return {
    {"Start", "store-refused", [](Headless& g) {
         // The error is made by hand, so the refusal screen is shown without a store on disk that
         // fails to open.
         const engine::StoreOpenError error(engine::StoreOpenError::Cause::readOnlyPlace,
                                            "/home/a-learner/.local/share/lexigrid/preferences.sqlite3",
                                            "cannot create the store's file: read-only directory");
         desktop::startGame(g.engine, g.frontEnd, desktop::storeRefusal(error, {}));
         g.step();
     }},
    {"Menu", "title", openMenu},
    {"Menu", "travel", [](Headless& g) { openTravelPanel(g, nullptr); }},
    {"Menu", "slot-spinning", [](Headless& g) {
         openTravelPanel(g, &PhotoController::BuyButtonOnClick);
         component<PhotoController>(g).SrottoGoButtonOnClick();
         // A fixed time instead of a wait for a state, to stop while the reels still turn.
         g.run(2.5f);
     }},
    {"Menu", "slot-win", [](Headless& g) {
         spinUntil(g, "WinNum2");
         g.run(1.0f);
     }},
    // The first tile has just come off; the roulette runs over the others.
    {"Menu", "photo-reveal", [](Headless& g) {
         // The counter's text begins with "0/" until a tile has been counted, so the loop below
         // ends on the frame that counts the first one.
         PhotoController& photo = spinUntil(g, "PhotoGo");
         while (photo.TextMekuriSuu->text.starts_with("0/")) g.step();
         g.run(0.3f);
     }},
    {"Menu", "level-select", [](Headless& g) { openTravelPanel(g, &PhotoController::GameButtonOnClick); }},
    {"Menu", "word-book", [](Headless& g) { openMenuPanel(g, &MenuController::PanelMyListButtonOnClick); }},
    {"Menu", "explanation", [](Headless& g) {
         openMenuPanel(g, &MenuController::PanelMyListButtonOnClick);
         press(g, "ButtonKaisetsu");
         g.run(settle);
     }},
    {"Menu", "settings", [](Headless& g) { openMenuPanel(g, &MenuController::PanelSettingButtonOnClick); }},
    {"Menu", "instructions", [](Headless& g) { openMenuPanel(g, &MenuController::PanelSetsumeiButtonOnClick); }},
    {"Menu", "daily-bonus", [](Headless& g) {
         // Overwrites today's date, which prepareGame stored as that of the last bonus. It comes
         // before the load because the menu has to find the changed date when it starts.
         progress::setLastBonusDate(g.preferences, "");
         g.engine.loadScene(kMenuScene);
         g.run(2.5f);
     }},
    {"Main", "level-1", [](Headless& g) { playLevel(g, 0); }},
    {"Main", "level-18", [](Headless& g) { playLevel(g, 17); }},
    {"Main", "solved-word", [](Headless& g) {
         typeAnswer(g, playLevel(g, 0));
         g.run(2.0f);
     }},
    {"Main", "explanation", [](Headless& g) {
         GameController1& controller = playLevel(g, 0);
         // Taken before the answer is typed, as the number of the selected word may be another one
         // afterwards.
         const int word = GameController1Probe(controller).NowTangoNumber();
         typeAnswer(g, controller);
         waitForMode(g, controller, {answered});
         controller.CrossButtonOnClick(word);
         g.run(settle);
     }},
    // A letter key held down, not yet let go.
    {"Main", "key-held", [](Headless& g) {
         GameController1& controller = playLevel(g, 0);
         // The key's own position is used as the pointer's. No release follows, so the key is
         // still held when the screen is drawn.
         const engine::Vector3 key = controller.ButtonMojis.at(0)->transform().position();
         g.engine.pointerDown({key.x, key.y});
         g.step();
     }},
    {"Main", "reveal-question", [](Headless& g) {
         playLevel(g, 0).AnswerKakuninButtonOnClick();
         g.run(settle);
     }},
    {"Main", "finish", [](Headless& g) { solveEveryWord(g, playLevel(g, 0)); }},
    {"Main", "saving-fails", [](Headless& g) { failSaving(g, 1.0f, 0.0f); }},
    {"Main", "saving-works-again", [](Headless& g) { failSaving(g, 30.0f, 1.0f); }},
    // The next puzzle asked for while the result is still open.
    {"Main", "next-puzzle", [](Headless& g) {
         GameController1& controller = playLevel(g, 0);
         solveEveryWord(g, controller);
         // solveEveryWord returns after state 888; the button is pressed once the play has gone
         // back from there to 100.
         waitForMode(g, controller, {answered});
         press(g, "NextMondaiButton");
         g.step();
         // The ad card is closed a frame after the press, and the wait that follows covers the
         // time until the new puzzle takes letters.
         g.ads.closeCard();
         waitForMode(g, controller, {waitingForLetters});
         g.run(settle);
     }},
    {"Main", "interstitial", [](Headless& g) {
         playLevel(g, 0);
         component<AdmobScript>(g).showInterstitial();
         g.step();
     }},
    };
}

}  // namespace

const std::vector<ScreenState>& screenStates()
{
    // Built once, at the first call, and not changed afterwards, so references to its elements
    // stay valid while the program runs.
    static const std::vector<ScreenState> states = everyState();
    return states;
}

const ScreenState& screenState(const std::string& scene, const std::string& state)
{
    // Collects the names passed over during the search; when nothing matches, it holds the whole
    // table for the error's message.
    std::string known;
    for (const ScreenState& each : screenStates()) {
        if (each.scene == scene && each.state == state) return each;
        known += "\n  " + each.scene + " " + each.state;
    }
    throw std::invalid_argument("no screen \"" + scene + " " + state + "\"; there are:" + known);
}

void prepareGame(Headless& game)
{
    registerGameScenes(game.engine);
    engine::Preferences& p = game.preferences;
    // With today as the last bonus date, the daily bonus does not open over the menu screens. It
    // is taken from the game's own calendar, which is fixed, and not from the machine's clock.
    progress::setLastBonusDate(p, progress::dateText(game.calendar.today()));
    p.setInt(progress::key::SouTensuu, 2400);
    p.setString(progress::key::LvClearNum, "50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/12");
    p.setInt(progress::key::GenWorldNum, 10);
    p.setInt(progress::key::NowWorldNum, 10);
    p.setString(progress::key::GenWorldMekuri, "0/2/3/5/7/8/9/11");
    p.setString(progress::key::MyTouroku, "0/15/120/305/1210/2999/42/777");
}
