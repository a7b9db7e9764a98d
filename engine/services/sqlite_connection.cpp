/*
 * Wraps a SQLite connection and its prepared statements so that handles are released by
 * destructors and failures arrive as SqliteError. The error is built from the connection's most
 * recent failure, so it has to be read before another call on that connection replaces it. run is
 * the short path for SQL without parameters; other callers bind, step and read columns on a
 * SqliteStatement, then reset it for reuse. A statement refers to its connection and must not
 * outlive it.
 */
#include "engine/services/sqlite_connection.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {
namespace {

// Longer would stall the frame whose commit waits.
constexpr int busyTimeoutMs = 2;

void configure(sqlite3* db, int option, int value)
{
    if (sqlite3_db_config(db, option, value, nullptr) != SQLITE_OK) {
        throw SqliteError(std::string("configure the connection: ") + sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    }
}

// The settings SQLite advises for database files from elsewhere.
void distrustFile(sqlite3* db)
{
    configure(db, SQLITE_DBCONFIG_DEFENSIVE, 1);
    configure(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0);
    configure(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0);
    configure(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0);
    configure(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
}

}  // namespace

SqliteError SqliteError::damage(const std::string& message) { return SqliteError(message, SQLITE_CORRUPT); }

bool SqliteError::damage() const
{
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool SqliteError::noRoom() const
{
    if ((code_ & 0xff) == SQLITE_FULL) return true;
    // SQLITE_IOERR covers many failures, so the system's errno decides whether space, a quota or
    // the file size limit was the cause.
    const bool failedWrite = (code_ & 0xff) == SQLITE_IOERR;
    return failedWrite && (systemErrno_ == ENOSPC || systemErrno_ == EDQUOT || systemErrno_ == EFBIG);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error, so the caller must create it first.
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // Taken before the close, because the message belongs to the handle. SQLite usually
        // supplies a handle even when opening fails, and it must be closed too.
        SqliteError failure = error("open " + file.string());
        sqlite3_close(db_);
        db_ = nullptr;
        throw failure;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    try {
        distrustFile(db_);
        run("PRAGMA cell_size_check = ON");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        sqlite3_close(db_);
        throw;
    }
}

// sqlite3_close refuses while statements are unfinalized, so every SqliteStatement must be gone by
// now.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::run(std::string_view sql) { SqliteStatement(*this, sql).execute(); }

bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::keepLogOnClose()
{
    if (sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
        throw error("keep the log on close");
    }
}

void SqliteConnection::truncateLog()
{
    // Truncating has to wait for other readers and writers; if they outlast the busy timeout, this
    // throws.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        throw error("empty the write-ahead log");
    }
}

int SqliteConnection::checkpointLog()
{
    int frames = 0;
    // A passive checkpoint does not wait for others and may copy only part of the log. frames
    // receives the log's total size, not the number copied, and is -1 when the database is not in
    // WAL mode.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr) != SQLITE_OK) {
        throw error("checkpoint the write-ahead log");
    }
    return frames;
}

SqliteError SqliteConnection::error(std::string_view operation) const
{
    // A null handle means SQLite could not allocate the connection, so there is nothing to ask for
    // a message.
    if (!db_) return SqliteError(std::string(operation) + ": out of memory", SQLITE_NOMEM);
    return SqliteError(std::string(operation) + ": " + sqlite3_errmsg(db_), sqlite3_extended_errcode(db_),
                       sqlite3_system_errno(db_));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(connection)
{
    // Only the first statement in sql is compiled; text after it is ignored.
    const int rc = sqlite3_prepare_v2(connection.handle(), sql.data(), static_cast<int>(sql.size()),
                                      &statement_, nullptr);
    if (rc != SQLITE_OK) throw connection.error("prepare " + std::string(sql));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        throw connection_.error("bind");
    }
}

void SqliteStatement::bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so value may go away before step.
    if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        throw connection_.error("bind");
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw connection_.error(std::string("run ") + sqlite3_sql(statement_));
}

void SqliteStatement::reset()
{
    // The return value only repeats the error of the last step, which step has already thrown.
    // Resetting keeps bindings, hence the separate clear.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void SqliteStatement::execute()
{
    try {
        // Rows are discarded; stepping to the end lets the statement finish its work.
        while (step()) {
        }
    } catch (...) {
        reset();
        throw;
    }
    reset();
}

bool SqliteStatement::columnIsInteger(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::columnIsText(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::columnInteger(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The byte count is asked for after the conversion to text and keeps embedded zeros. A NULL
    // column gives a null pointer and so an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string{};
}

}  // namespace engine
