/*
 * Passes writes and commits on to the store while checking and counting them. Writes reach the
 * store at once, which is why the listener in commit can already read the new values.
 */
#include "driver/watched_preferences.h"

#include "driver/key_formats.h"

namespace driver {

void WatchedPreferences::setInt(std::string_view key, int value)
{
    check(key, value);
    store_.setInt(key, value);
}

void WatchedPreferences::setString(std::string_view key, std::string_view value)
{
    check(key, std::string(value));
    store_.setString(key, value);
}

void WatchedPreferences::commit()
{
    if (dirty_) {
        ++commits_;
        if (listener_) listener_(progressValues(store_));
    }
    dirty_ = false;
    store_.commit();
    if (store_.savingFails()) ++failedCommits_;
}

void WatchedPreferences::check(std::string_view key, const engine::PreferenceValue& value)
{
    ++writes_;
    dirty_ = true;
    // A full fault list ends the format checks, but writes are still counted.
    if (faults_.size() >= maxFaults) return;
    if (std::optional<std::string> fault = formatFault(key, value)) faults_.insert(std::move(*fault));
}

}  // namespace driver
