#pragma once

#include <exception>
#include <filesystem>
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

// What the player is told when the store could not be opened for `error`: an
// engine::StoreOpenError says why and names its file; any other error is told by its own
// message, with `file`. Its button ends the game.
Card storeRefusal(const std::exception& error, const std::filesystem::path& file);

// What the player is told in passing when saving starts failing, and when it works again.
Toast savingToast(bool failing);

}  // namespace desktop
