#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>

#include "driver/progress_values.h"
#include "engine/services/preferences.h"

namespace driver {

// A preference store seen through: every write is checked against the progress keys' formats,
// a commit that carries writes is first told to the listener with the progress values the
// game now reads, so that whoever records them has done so before the store holds them, and a
// commit after which the store fails to save is counted.
class WatchedPreferences : public engine::Preferences {
public:
    using CommitListener = std::function<void(const ProgressValues&)>;

    explicit WatchedPreferences(engine::Preferences& store) : store_(store) {}

    void onCommit(CommitListener listener) { listener_ = std::move(listener); }

    int getInt(std::string_view key) const override { return store_.getInt(key); }
    std::string getString(std::string_view key) const override { return store_.getString(key); }
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void commit() override;
    engine::PreferenceStatus status() const override { return store_.status(); }
    bool savingFails() const override { return store_.savingFails(); }

    // The distinct faults of the writes so far (at most maxFaults of them).
    const std::set<std::string>& formatFaults() const { return faults_; }
    std::size_t writes() const { return writes_; }
    std::size_t commitsWithWrites() const { return commits_; }
    std::size_t failedCommits() const { return failedCommits_; }

    static constexpr std::size_t maxFaults = 100;

private:
    void check(std::string_view key, const engine::PreferenceValue& value);

    engine::Preferences& store_;
    CommitListener listener_;
    std::set<std::string> faults_;
    std::size_t writes_ = 0;
    std::size_t commits_ = 0;
    std::size_t failedCommits_ = 0;
    bool dirty_ = false;
};

}  // namespace driver
