#pragma once

#include "engine/engine.h"

// Registers the game's two scenes, "Menu" (the entry scene) and "Main".
void registerGameScenes(engine::Engine& engine);
