#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/preference_values.h"

// The values the game may write under each of its eleven progress keys (see
// menu/progress_keys.h): one type per key, and for texts the exact form.
namespace driver {

enum class ValueType { integer, text };

struct ProgressKey {
    std::string_view key;
    ValueType type;
};

// The eleven keys in a fixed order, the order the frame record uses.
const std::array<ProgressKey, 11>& progressKeys();

// Why `value` is not one the game may write under `key`, or nullopt when it is. A key that is
// not a progress key is a fault too.
std::optional<std::string> formatFault(std::string_view key, const engine::PreferenceValue& value);

// The faults of a whole store: each value's own, and a shown destination above the completed
// ones.
std::vector<std::string> formatFaults(const engine::PreferenceValues::Map& values);

}  // namespace driver
