#pragma once

#include <optional>

#include "desktop/card.h"
#include "engine/services/preference_status.h"

namespace desktop {

// What the player is told about the saved progress when the game starts, or nothing when it
// opened as it should (fresh or read).
std::optional<Card> storeNotice(const engine::PreferenceStatus& status);

// Whether the game must not run on the store (another run holds it): the notice's button then
// ends the game.
bool refusesToRun(const engine::PreferenceStatus& status);

}  // namespace desktop
