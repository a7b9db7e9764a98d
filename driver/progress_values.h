#pragma once

#include <array>

#include "engine/services/preference_values.h"
#include "engine/services/preferences.h"

namespace driver {

// The eleven progress values as the game reads them, each by its key's type, in the order of
// progressKeys().
using ProgressValues = std::array<engine::PreferenceValue, 11>;

ProgressValues progressValues(const engine::Preferences& prefs);

}  // namespace driver
