#pragma once

#include "engine/services/preference_values.h"
#include "engine/services/preferences.h"

namespace engine {

// Preferences held in memory only, for tests and for a game with no store to play on; counts
// the commits asked for. Always fresh. failCommits(true) makes commits fail, as on a full disk,
// until failCommits(false).
class MemoryPreferences : public Preferences {
public:
    int getInt(std::string_view key) const override { return values_.getInt(key); }
    std::string getString(std::string_view key) const override { return values_.getString(key); }
    void setInt(std::string_view key, int value) override { values_.set(key, value); }
    void setString(std::string_view key, std::string_view value) override
    {
        values_.set(key, std::string(value));
    }
    void commit() override
    {
        ++commits_;
        savingFails_ = failCommits_;
    }
    PreferenceStatus status() const override { return {}; }
    bool savingFails() const override { return savingFails_; }

    void failCommits(bool fail) { failCommits_ = fail; }
    int commits() const { return commits_; }

private:
    PreferenceValues values_;
    int commits_ = 0;
    bool failCommits_ = false;
    bool savingFails_ = false;
};

}  // namespace engine
