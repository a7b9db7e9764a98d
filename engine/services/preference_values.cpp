/*
 * Keeps int and text values in one map, where the variant's current alternative is the key's type.
 */
#include "engine/services/preference_values.h"

#include <utility>

namespace engine {

int PreferenceValues::getInt(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : 0;
}

std::string PreferenceValues::getString(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string{};
}

void PreferenceValues::set(std::string_view key, PreferenceValue value)
{
    // The map's transparent comparator accepts a string_view, so a std::string key is built only
    // for a new entry.
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the variant replaces the type too: after 5, "x" makes getInt return 0.
        found->second = std::move(value);
    }
}

}  // namespace engine
