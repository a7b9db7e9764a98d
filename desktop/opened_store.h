#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "desktop/card.h"
#include "engine/services/preferences.h"

namespace desktop {

// The store the game plays on: the saved progress, or, when that could not be opened, an empty
// store in memory that keeps nothing, and the card that tells the player why.
struct OpenedStore {
    std::unique_ptr<engine::Preferences> preferences;
    std::optional<Card> refusal;
};

using StoreOpener = std::function<std::unique_ptr<engine::Preferences>()>;

// The store `open` gives. When it throws, the error is also written to `err` in one line, and
// the refusal names `file` unless the error names its own.
OpenedStore openStore(const StoreOpener& open, const std::filesystem::path& file, std::ostream& err);

}  // namespace desktop
