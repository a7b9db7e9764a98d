#include "engine/services/sqlite_preferences.h"

#include <array>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/services/log_damage.h"
#include "engine/services/preference_file.h"
#include "engine/services/sqlite_connection.h"
#include "engine/services/store_open_error.h"
#include "engine/services/store_refusal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Compared as stored by SQLite: any other layout is not this store's table.
constexpr std::string_view createTableSql =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

bool fitsInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

fs::path companion(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

bool nonEmptyFile(const fs::path& file) { return fs::exists(file) && fs::file_size(file) > 0; }

bool startsWithDatabaseHeader(const fs::path& file)
{
    constexpr std::string_view header("SQLite format 3\0", 16);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::array<char, header.size()> start{};
    in.read(start.data(), start.size());
    return std::string_view(start.data(), static_cast<std::size_t>(in.gcount())) == header;
}

// Damage that shows before SQLite opens the file. SQLite itself would take a
// file shorter than its header for an empty database, and an empty or missing
// one for a new database that a log left beside it does not belong to.
std::optional<std::string> damageSeenFromOutside(const fs::path& file)
{
    const bool withLog = nonEmptyFile(companion(file, "-wal"));
    if (!fs::exists(file)) {
        return withLog ? std::optional<std::string>("a write-ahead log without its database") : std::nullopt;
    }
    if (fs::file_size(file) == 0) {
        return withLog ? std::optional<std::string>("empty beside a write-ahead log") : std::nullopt;
    }
    if (!startsWithDatabaseHeader(file)) return "not a database";
    return std::nullopt;
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file, Log& log) : file_(std::move(file)), log_(log)
{
    status_.file = file_;
    NewPaths created;
    try {
        target_ = resolvedPath(file_);
        refuseTooLongPath(file_, target_);
        createPrivateDirectories(target_.parent_path(), created);
        if (!lock(created)) return;
        finishMoveAside();
        openOrStartFresh(created);
    } catch (const StoreOpenError&) {
        closeKeepingLog();
        throw;
    } catch (const std::exception& failure) {
        closeKeepingLog();
        throw refusal(file_, failure);
    }
    created.keep();
}

// Locks the file SQLite opens, by whatever path a run reaches it.
bool SqlitePreferences::lock(NewPaths& created)
{
    const fs::path lockFile = companion(target_, ".lock");
    created.addMissing({lockFile});
    lock_ = InstanceLock::tryAcquire(lockFile);
    if (lock_) return true;
    status_.kind = PreferenceStatus::Kind::lockedByAnotherInstance;
    log_.write("preferences: " + file_.string() + " is locked by another running instance; nothing is read or saved");
    return false;
}

// A run that found the file damaged and ended while moving it aside.
void SqlitePreferences::finishMoveAside()
{
    const std::optional<fs::path> finished = finishMovesAside(target_);
    if (!finished) return;
    status_.movedTo = *finished;
    log_.write("preferences: " + file_.string() + " is not a usable preference database; finished moving it " +
               "with its log into " + finished->parent_path().string() + " and starting from defaults");
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::setInt(std::string_view key, int value)
{
    values_.set(key, value);
    pending_.set(key, value);
}

void SqlitePreferences::setString(std::string_view key, std::string_view value)
{
    values_.set(key, std::string(value));
    pending_.set(key, std::string(value));
}

void SqlitePreferences::commit()
{
    // Locked by another store or read-only: nothing is ever saved.
    if (!begin_) pending_.clear();
    if (pending_.empty()) return;
    try {
        storePending();
        pending_.clear();
        if (failing_) log_.write("preferences: saving to " + file_.string() + " works again");
        failing_ = false;
    } catch (const SqliteError& error) {
        rollBack();
        if (!failing_) {
            log_.write("preferences: could not save to " + file_.string() + " (" + error.what() +
                       "); trying again at each commit");
        }
        failing_ = true;
    }
}

void SqlitePreferences::storePending()
{
    try {
        writePending();
    } catch (const SqliteError& error) {
        if (!error.noRoom()) throw;
        rollBack();
        // Something else filled the disk: emptying the log frees its room for the commit.
        connection_->truncateLog();
        writePending();
    }
}

void SqlitePreferences::writePending()
{
    begin_->execute();
    for (const auto& [key, value] : pending_.all()) {
        upsert_->bind(1, key);
        std::visit([this](const auto& v) { upsert_->bind(2, v); }, value);
        upsert_->execute();
    }
    end_->execute();
}

void SqlitePreferences::rollBack()
{
    if (!connection_->inTransaction()) return;
    try {
        connection_->run("ROLLBACK");
    } catch (const SqliteError&) {
        // The commit's own failure is what gets logged.
    }
}

void SqlitePreferences::openOrStartFresh(NewPaths& created)
{
    std::optional<std::string> damage = damageSeenFromOutside(target_);
    if (!damage) {
        try {
            const bool logKeptAside = keepDamagedLog();
            open(created);
            if (logKeptAside) {
                status_.kind = PreferenceStatus::Kind::damagedLogCopiedAside;
            } else if (!status_.movedTo.empty()) {
                status_.kind = PreferenceStatus::Kind::damagedMovedAside;
            }
            return;
        } catch (const SqliteError& error) {
            if (!error.damage()) throw;
            damage = error.what();
        }
    }
    startFresh(*damage, created);
}

// Before anything may write the log: SQLite would overwrite what it did not replay.
bool SqlitePreferences::keepDamagedLog()
{
    std::optional<std::string> damage;
    try {
        damage = logDamage(target_);
    } catch (const std::system_error& error) {
        log_.write("preferences: could not check the write-ahead log of " + file_.string() + " (" + error.what() +
                   "); opening it as it is");
        return false;
    }
    if (!damage) return false;
    status_.movedTo = copyAside(target_);
    log_.write("preferences: the write-ahead log of " + file_.string() + " is damaged (" + *damage +
               "); kept the set as it was in " + status_.movedTo.parent_path().string() +
               " and going on with what SQLite could read");
    return true;
}

void SqlitePreferences::open(NewPaths& created)
{
    values_.clear();
    created.addMissing({target_, companion(target_, "-wal"), companion(target_, "-shm")});
    if (!fs::exists(target_)) createPrivateFile(target_);
    connection_ = std::make_unique<SqliteConnection>(target_);
    checkIntegrity();
    const bool hasTable = findTable();
    if (connection_->readOnly()) {
        if (hasTable) load();
        status_.kind = PreferenceStatus::Kind::readOnly;
        log_.write("preferences: " + file_.string() + " cannot be written; nothing will be saved");
        return;
    }
    if (!hasTable) connection_->run(createTableSql);
    // Only once the file is known to be ours. A write-ahead log commits
    // without waiting for the disk, so a frame with writes does not stall;
    // a commit stays all or nothing.
    connection_->run("PRAGMA journal_mode = WAL");
    connection_->run("PRAGMA synchronous = NORMAL");
    // A log left to SQLite's default checkpoint grows to 4 MB and takes the room a nearly full
    // disk has for the database to grow into. Folding it back every 16 pages costs a few tens of
    // microseconds a commit more (bench/log_size_bench.cpp).
    connection_->run("PRAGMA wal_autocheckpoint = 16");
    connection_->run("PRAGMA journal_size_limit = 65536");
    load();
    prepareStatements();
    status_.kind = hasTable ? PreferenceStatus::Kind::opened : PreferenceStatus::Kind::fresh;
}

void SqlitePreferences::startFresh(const std::string& reason, NewPaths& created)
{
    closeKeepingLog();
    status_.movedTo = moveAside(target_);
    log_.write("preferences: " + file_.string() + " is not a usable preference database (" + reason +
               "); moved it with its log into " + status_.movedTo.parent_path().string() +
               " and starting from defaults");
    open(created);
    status_.kind = PreferenceStatus::Kind::damagedMovedAside;
}

// Copying the log into the file would change a damaged file, or one the store refuses.
void SqlitePreferences::closeKeepingLog() noexcept
{
    begin_.reset();
    upsert_.reset();
    end_.reset();
    try {
        if (connection_) connection_->keepLogOnClose();
    } catch (const SqliteError&) {
        // Closed all the same; the log then goes into the file as SQLite does at any close.
    }
    connection_.reset();
}

void SqlitePreferences::checkIntegrity()
{
    SqliteStatement check(*connection_, "PRAGMA quick_check");
    if (!check.step() || check.columnText(0) != "ok") {
        throw SqliteError::damage("integrity check failed");
    }
}

// Whether the file holds this store's table; throws for a file holding others only, or an index
// on the table, which would act on every commit. Anything else is logged once; it never runs.
bool SqlitePreferences::findTable()
{
    SqliteStatement schema(*connection_, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    bool found = false;
    std::string foreign;
    while (schema.step()) {
        const std::string type = schema.columnText(0);
        if (type == "table" && schema.columnText(1) == "preferences" && schema.columnText(3) == createTableSql) {
            found = true;
        } else if (type == "index" && schema.columnText(2) == "preferences") {
            throw SqliteError::damage("an index on the preferences table");
        } else {
            foreign += (foreign.empty() ? "" : ", ") + type + " " + schema.columnText(1);
        }
    }
    if (!found && !foreign.empty()) throw SqliteError::damage("no preferences table of the expected layout");
    if (!foreign.empty()) {
        log_.write("preferences: " + file_.string() + " holds objects this store did not make (" + foreign +
                   "); none of them is ever run");
    }
    return found;
}

void SqlitePreferences::load()
{
    SqliteStatement rows(*connection_, "SELECT key, value FROM preferences");
    while (rows.step()) {
        const std::string key = rows.columnText(0);
        if (rows.columnIsText(1)) {
            values_.set(key, rows.columnText(1));
        } else if (rows.columnIsInteger(1) && fitsInt(rows.columnInteger(1))) {
            values_.set(key, static_cast<int>(rows.columnInteger(1)));
        } else {
            log_.write("preferences: ignoring the stored value of " + key +
                       ", which is neither a text nor an integer of 32 bits");
        }
    }
}

void SqlitePreferences::prepareStatements()
{
    begin_ = std::make_unique<SqliteStatement>(*connection_, "BEGIN IMMEDIATE");
    upsert_ = std::make_unique<SqliteStatement>(
        *connection_,
        "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    end_ = std::make_unique<SqliteStatement>(*connection_, "COMMIT");
}

}  // namespace engine
