#pragma once

#include <optional>

#include "desktop/card.h"
#include "desktop/front_end.h"
#include "engine/engine.h"

namespace desktop {

// Starts the game, its scenes registered, on the store its engine was given: the menu, under a
// notice when the saved progress needs telling about. When the store was refused (`refusal`)
// or another run holds it, no scene loads and only the notice is up; its button quits.
void startGame(engine::Engine& engine, FrontEnd& frontEnd, const std::optional<Card>& refusal);

}  // namespace desktop
