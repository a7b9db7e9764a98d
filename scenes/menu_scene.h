#pragma once

#include "engine/engine.h"
#include "engine/scene.h"

// The entry scene "Menu" as a scene editor would have made it: the title with the world map and
// the menu buttons, the travel panel with the slot machine and the level select, the word book,
// settings with both resets, the instructions, the daily bonus, and the services behind them.
inline constexpr const char* kMenuScene = "Menu";

void buildMenuScene(engine::Scene& scene);

void registerMenuScene(engine::Engine& engine);
