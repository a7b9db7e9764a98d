#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/preference_file.h"
#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"
#include "temp_directory.h"

// Files, child processes and a temporary store directory for the tests of the SQLite store.

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix)
{
    return file.string() + std::string(suffix);
}

// Runs SQL on a database file directly, as another program could.
inline void runSql(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

inline unsigned modeOf(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Ends the process at once: no destructor, no clean-up.
inline void dieHere() { raise(SIGKILL); }

// Runs body, which must end in dieHere(), in a child process.
inline void inKilledChild(const std::function<void()>& body)
{
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            _exit(2);
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed before its kill";
}

// Runs body in a child process and returns its result (0 to 255), or -1 when the child did not
// exit normally.
inline int inChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == -1) return -1;
    if (pid == 0) {
        int result = 255;
        try {
            result = body();
        } catch (...) {
        }
        _exit(result);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// In a child process: gives up root, which ignores file modes, after handing the directory and
// its contents to an unprivileged user. Returns false when that is not possible.
inline bool becomeUnprivileged(const std::filesystem::path& directory)
{
    if (geteuid() != 0) return true;
    constexpr uid_t nobody = 65534;
    if (::chown(directory.c_str(), nobody, nobody) != 0) return false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (::chown(entry.path().c_str(), nobody, nobody) != 0) return false;
    }
    return setgid(nobody) == 0 && setuid(nobody) == 0;
}

// In a child process: puts a small file system of its own over directory, seen by this process
// alone (it needs root). Returns false when that is not possible.
inline bool mountSmallDisk(const std::filesystem::path& directory, const std::string& size, unsigned long flags = 0)
{
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", directory.c_str(), "tmpfs", flags, ("size=" + size + ",mode=0700").c_str()) == 0;
}

// Writes to file until the disk is full.
inline void fillDisk(const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

// A database of this store holding one committed value.
inline void makeStoreWithCoins(const std::filesystem::path& file, int coins = 1000)
{
    engine::RecordingLog log;
    engine::SqlitePreferences store(file, log);
    store.setInt("coins", coins);
    store.commit();
}

// A killed run that committed coins last: the value lies in the write-ahead log only.
inline void leaveLogOfKilledRun(const std::filesystem::path& file, int coins)
{
    inKilledChild([&] {
        engine::RecordingLog log;
        engine::SqlitePreferences store(file, log);
        store.setInt("coins", coins);
        store.commit();
        dieHere();
    });
}

// The integer value stored under key, read directly from a database file and its log.
inline int storedInt(const std::filesystem::path& file, const std::string& key)
{
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

// The database files of the damaged sets kept in directory.
inline std::vector<std::filesystem::path> damagedSets(const std::filesystem::path& directory)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.sqlite3.damaged-")) found.push_back(entry.path() / "preferences.sqlite3");
    }
    return found;
}

class SqlitePreferencesFile : public ::testing::Test {
protected:
    std::filesystem::path directory() const { return dir_.path(); }
    std::filesystem::path file() const { return dir_.path() / "preferences.sqlite3"; }

    // The damaged files moved or copied aside, each in its folder (where its companions lie).
    std::vector<std::filesystem::path> asideFiles() const { return damagedSets(dir_.path()); }

    engine::RecordingLog log_;

private:
    TempDirectory dir_;
};
