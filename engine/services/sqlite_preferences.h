#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/instance_lock.h"
#include "engine/services/log.h"
#include "engine/services/preference_values.h"
#include "engine/services/preferences.h"

namespace engine {

class NewPaths;
class SqliteConnection;
class SqliteStatement;

// Preferences kept in a SQLite database file. Reads come from a copy loaded
// at open; writes wait in memory until commit() stores all of them in one
// transaction, so a killed process loses at most the writes since the last
// commit and never a part of one commit. Writes not committed when the store
// is destroyed are dropped.
class SqlitePreferences : public Preferences {
public:
    // Opens file, creating it (0600) and its missing directories (0700).
    // SQLite opens the file that file resolves to (symbolic links followed),
    // and "<resolved file>.lock" beside it stays locked for as long as the
    // store lives, so a second run reaching the same file by any path is
    // refused. Nothing in the file runs: triggers and views are off, and
    // objects this store did not make are named once in the log.
    // status() then tells which of these happened besides a plain open:
    // - another store holds the lock: nothing is read, nothing is ever
    //   written (lockedByAnotherInstance); the program should stop there;
    // - the file is damaged (SQLite finds it corrupt or not a database, it
    //   holds other tables only or an index on the store's table, or it is
    //   empty or missing beside a write-ahead log): the set moves aside
    //   unchanged (see moveAside), a log line names both places, and the
    //   store starts from defaults in a fresh file (damagedMovedAside); a
    //   move that an ended run left half done is finished the same way;
    // - the write-ahead log of an earlier run holds committed frames that
    //   SQLite cannot replay (see logDamage): the set is copied aside as it
    //   was, a log line names both places, and the store goes on with what
    //   SQLite reads (damagedLogCopiedAside);
    // - the file cannot be written: its values are read, a log line says so
    //   and commits do nothing (readOnly).
    // Any other failure (a path too long for SQLite, a full disk, no file
    // descriptor, no permission, a failed move) throws StoreOpenError naming
    // the cause; the files and directories it had created are removed, and
    // every other file is as it was.
    SqlitePreferences(std::filesystem::path file, Log& log);
    ~SqlitePreferences() override;

    int getInt(std::string_view key) const override { return values_.getInt(key); }
    std::string getString(std::string_view key) const override { return values_.getString(key); }
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    // A failed commit keeps its writes pending for the next one; the first
    // failure of a run of them is logged, and so is the commit that ends it.
    // The write-ahead log is kept to a few commits, and a commit that finds
    // the disk full empties it and tries once more, so saving goes on while
    // the disk has room for the database itself.
    void commit() override;
    PreferenceStatus status() const override { return status_; }
    bool savingFails() const override { return failing_; }

private:
    bool lock(NewPaths& created);
    void finishMoveAside();
    void openOrStartFresh(NewPaths& created);
    // Whether the log was damaged and its set copied aside.
    bool keepDamagedLog();
    void open(NewPaths& created);
    void startFresh(const std::string& reason, NewPaths& created);
    void closeKeepingLog() noexcept;
    void checkIntegrity();
    bool findTable();
    void load();
    void prepareStatements();
    void storePending();
    void writePending();
    void rollBack();

    std::filesystem::path file_;
    // The file SQLite opens: file_ with its symbolic links followed.
    std::filesystem::path target_;
    Log& log_;
    PreferenceStatus status_;
    std::optional<InstanceLock> lock_;
    bool failing_ = false;
    PreferenceValues values_;
    PreferenceValues pending_;
    std::unique_ptr<SqliteConnection> connection_;
    std::unique_ptr<SqliteStatement> begin_;
    std::unique_ptr<SqliteStatement> upsert_;
    std::unique_ptr<SqliteStatement> end_;
};

}  // namespace engine
