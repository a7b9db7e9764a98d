#pragma once

#include "engine/engine.h"

namespace driver {

// Registers the game's two scenes, "Menu" and "Main", on the engine.
void registerGameScenes(engine::Engine& engine);

}  // namespace driver
