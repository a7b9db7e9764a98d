#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/log.h"
#include "engine/services/preference_values.h"
#include "engine/services/preferences.h"

namespace engine {

class SqliteConnection;
class SqliteStatement;

// Preferences kept in a SQLite database file. Reads come from a copy loaded
// at open; writes wait in memory until commit() stores all of them in one
// transaction, so a killed process loses at most the writes since the last
// commit and never a part of one commit. Writes not committed when the store
// is destroyed are dropped.
class SqlitePreferences : public Preferences {
public:
    // Opens file, creating it (0600) and its missing directories (0700). A
    // file that is not a readable database of this store is moved aside,
    // never overwritten, with a log line naming both paths, and the store
    // starts from defaults in a fresh file. Throws std::runtime_error when
    // no usable database can be had.
    SqlitePreferences(std::filesystem::path file, Log& log);
    ~SqlitePreferences() override;

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    std::string getString(std::string_view key) const override { return values_.getString(key); }
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    // A failed commit is logged and its writes stay pending for the next one.
    void commit() override;

private:
    void open();
    void startFresh(const std::string& reason);
    void close();
    void checkIntegrity();
    void prepareTable();
    void load();
    void prepareStatements();
    void writePending();
    void rollBack();

    std::filesystem::path file_;
    Log& log_;
    PreferenceValues values_;
    PreferenceValues pending_;
    std::unique_ptr<SqliteConnection> connection_;
    std::unique_ptr<SqliteStatement> begin_;
    std::unique_ptr<SqliteStatement> upsert_;
    std::unique_ptr<SqliteStatement> end_;
};

}  // namespace engine
