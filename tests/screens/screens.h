#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/headless.h"

// The game's screens as a player meets them, each reached headless from a fresh start on the
// Headless services (progress in memory, seeded random numbers, a fixed date): for screenshots
// and for the checks that every screen draws and shows its texts whole.
struct ScreenState {
    std::string scene;
    std::string state;
    // From a fresh game with the scenes registered and none loaded, to the screen.
    std::function<void(desktop::Headless&)> reach;
};

const std::vector<ScreenState>& screenStates();

// The state of that scene and name; throws std::invalid_argument listing them for another.
const ScreenState& screenState(const std::string& scene, const std::string& state);

// A fresh game with both scenes registered, its progress as a player well into the game has it.
void prepareGame(desktop::Headless& game);
