#include "engine/services/sqlite_preferences.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/services/preference_file.h"
#include "engine/services/sqlite_connection.h"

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

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file, Log& log) : file_(std::move(file)), log_(log)
{
    if (!fs::exists(file_)) createPrivateFile(file_);
    try {
        open();
    } catch (const SqliteError& error) {
        if (error.transient()) throw;
        startFresh(error.what());
    }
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
    if (pending_.empty()) return;
    try {
        writePending();
        pending_.clear();
    } catch (const SqliteError& error) {
        rollBack();
        log_.write("preferences: could not save to " + file_.string() + " (" + error.what() +
                   "); trying again at the next commit");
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

void SqlitePreferences::open()
{
    values_.clear();
    connection_ = std::make_unique<SqliteConnection>(file_);
    checkIntegrity();
    prepareTable();
    // Only once the file is known to be ours. A write-ahead log commits
    // without waiting for the disk, so a frame with writes does not stall;
    // a commit stays all or nothing.
    connection_->run("PRAGMA journal_mode = WAL");
    connection_->run("PRAGMA synchronous = NORMAL");
    load();
    prepareStatements();
}

void SqlitePreferences::startFresh(const std::string& reason)
{
    close();
    const fs::path aside = moveAside(file_);
    log_.write("preferences: " + file_.string() + " is not a usable preference database (" + reason +
               "); moved it to " + aside.string() + " and starting from defaults");
    createPrivateFile(file_);
    open();
}

void SqlitePreferences::close()
{
    begin_.reset();
    upsert_.reset();
    end_.reset();
    connection_.reset();
}

void SqlitePreferences::checkIntegrity()
{
    SqliteStatement check(*connection_, "PRAGMA quick_check");
    if (!check.step() || check.columnText(0) != "ok") {
        throw SqliteError("integrity check failed");
    }
}

void SqlitePreferences::prepareTable()
{
    SqliteStatement schema(*connection_, "SELECT name, sql FROM sqlite_master");
    bool empty = true;
    while (schema.step()) {
        empty = false;
        if (schema.columnText(0) == "preferences" && schema.columnText(1) == createTableSql) return;
    }
    if (!empty) throw SqliteError("no preferences table of the expected layout");
    connection_->run(createTableSql);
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
