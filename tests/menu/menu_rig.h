#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/services/test_services.h"
#include "engine/ui/text.h"
#include "menu/daily_chance_controller.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"
#include "vocabulary/list_conect.h"

// Random numbers by a rule the test sets (the lowest value unless told), with every integer
// draw recorded.
class RuleRandom : public engine::Random {
public:
    std::function<int(int, int)> intRule = [](int min, int) { return min; };
    std::vector<std::pair<int, int>> draws;

    int rangeInt(int min, int max) override
    {
        draws.emplace_back(min, max);
        return intRule(min, max);
    }
    float rangeFloat(float min, float) override { return min; }
};

struct RigOptions {
    // The photo keeps its first `tiles` cover tiles; 0 keeps them all.
    int tiles = 0;
};

// The game's "Menu" scene on a headless engine, its objects found through the controllers'
// fields. A "Main" scene (empty) is registered so the level select can start it. Before the
// scene's first frame the rig sets it up so that what the controllers write stays to be read:
// - the scroll views are off, so they leave the positions the controllers give their contents;
// - the map's markers lie on a line 10 units apart and the level places 150 apart from 0;
// - the explanation's body starts scrolled down and the travel backdrops start without a sprite;
// - sparkles, coins and stars are inert copies named "Flipbook", "Coin" and "Star" that stay
//   where they are made.
// The daily bonus was last paid today unless the test stores another date.
class MenuRig {
public:
    explicit MenuRig(RigOptions options = {});

    engine::TestServices services;
    RuleRandom random;
    engine::Engine engine;

    // Loads "Menu" and runs its first frame.
    void open();
    void step(float dt = 1.0f / 60.0f) { engine.step(dt); }
    void run(float seconds, float dt = 1.0f / 60.0f);
    engine::Preferences& prefs() { return services.preferences; }
    int soundsPlayed(const std::string& name) const;

    ListConect* lookup = nullptr;
    MenuController* menu = nullptr;
    PhotoController* photo = nullptr;
    DailyChanceController* daily = nullptr;

    // Menu.
    engine::Object *title = nullptr, *travel = nullptr, *settings = nullptr, *instructions = nullptr;
    engine::Object *go1 = nullptr, *go2 = nullptr;
    engine::Object *toshiBox = nullptr, *mapHere = nullptr, *mapContent = nullptr;
    engine::Text* volumeLabel = nullptr;

    // Word book.
    engine::Object *bookPanel = nullptr, *nothingNotice = nullptr, *bookContent = nullptr;
    engine::Object *explanation = nullptr, *tick = nullptr, *bodyObject = nullptr;
    engine::Text *explanationTitle = nullptr, *explanationBody = nullptr, *pageLabel = nullptr;

    // Travel.
    engine::Object *photoImage = nullptr, *backdrop1 = nullptr, *backdrop2 = nullptr;
    std::vector<engine::Object*> tiles;
    engine::Object *huukei = nullptr, *tsuika = nullptr, *firstHint = nullptr, *noBuy = nullptr, *openZumi = nullptr;
    engine::Object *travelBack = nullptr, *destinations = nullptr, *flipbooks = nullptr;
    engine::Text *winText = nullptr, *worldName = nullptr, *coinLabel = nullptr, *tileCounter = nullptr;

    // Slot machine and level select.
    engine::Object* slotPanel = nullptr;
    std::vector<engine::Text*> reelTexts;
    std::vector<engine::Object*> levelButtons, levelLabels;
    engine::Object *levelPanel = nullptr, *strip = nullptr;

    // Daily bonus.
    engine::Object *dailyPanel = nullptr, *dailyClose = nullptr;
    engine::Text* dailyPoints = nullptr;

private:
    void findControllers(engine::Scene& scene);
    void setUp(engine::Scene& scene);
    void findMenu();
    void findWordBook();
    void findTravel();
    void findSlotAndLevels();
    void findDaily();

    RigOptions options_;
};

// Text of a destination row or a word-book row.
std::string rowText(const engine::Object& row, std::size_t child = 0);
