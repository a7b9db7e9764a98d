#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failed SQLite call, or a database that is not what was expected; what()
// names the operation and the reason.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& message, int code = 0, int systemErrno = 0)
        : std::runtime_error(message), code_(code), systemErrno_(systemErrno)
    {
    }

    // An error for a database found damaged by a check of its own.
    static SqliteError damage(const std::string& message);

    // SQLite found the file corrupt or not a database. Every other failure
    // (no file descriptors, no permission, busy, out of memory) says nothing
    // about the file's content.
    bool damage() const;
    // The disk, or the process's file size limit, left no room for a write.
    bool noRoom() const;
    // The error number of the system call that failed, or 0.
    int systemErrno() const { return systemErrno_; }

private:
    int code_;
    int systemErrno_;
};

// One open database file. Everything runs through prepared statements.
class SqliteConnection {
public:
    // Opens an existing file for reading and writing, or for reading only
    // when the file cannot be written; never creates one. A statement waits
    // a few milliseconds at most for another program's lock, then fails.
    // The file may come from anywhere: nothing stored in it runs (triggers
    // and views are off, the schema is not trusted, SQLite checks the file
    // defensively).
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return db_; }
    // Prepares and runs a statement without parameters or results.
    void run(std::string_view sql);
    bool inTransaction() const;
    bool readOnly() const;
    // Closing will leave the write-ahead log as it is, not copy it into the
    // database file.
    void keepLogOnClose();
    // Copies the write-ahead log into the database file and empties the log,
    // which frees the disk space the log held.
    void truncateLog();
    // Copies what it can of the write-ahead log into the database file and
    // returns how many frames of the log SQLite holds valid.
    int checkpointLog();
    SqliteError error(std::string_view operation) const;

private:
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in SQL.
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);
    // Returns true while a result row is available.
    bool step();
    // Makes the statement ready to bind and run again.
    void reset();
    // Runs to the end, ignoring result rows, and resets, also when it fails.
    void execute();

    bool columnIsInteger(int column) const;
    bool columnIsText(int column) const;
    std::int64_t columnInteger(int column) const;
    std::string columnText(int column) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
