#include "engine/services/sqlite_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/recording_log.h"
#include "temp_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a database file directly, as another program could.
void runSql(const fs::path& file, const std::string& sql)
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

unsigned modeOf(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Ends the process at once: no destructor, no clean-up.
void dieHere() { raise(SIGKILL); }

// Runs body, which must end in dieHere(), in a child process.
void inKilledChild(const std::function<void()>& body)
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

// A database of this store holding one committed value.
void makeStoreWithCoins(const fs::path& file)
{
    RecordingLog log;
    SqlitePreferences store(file, log);
    store.setInt("coins", 1000);
    store.commit();
}

class SqlitePreferencesFile : public ::testing::Test {
protected:
    fs::path file() const { return dir_.path() / "preferences.sqlite3"; }

    std::vector<fs::path> asideFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("preferences.sqlite3.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    RecordingLog log_;

private:
    TempDirectory dir_;
};

TEST_F(SqlitePreferencesFile, AKilledProcessKeepsCommittedFramesWholeAndLosesTheFrameInFlight)
{
    inKilledChild([&] {
        SqlitePreferences store(file(), log_);
        store.setInt("coins", 1000);
        store.setString("date", "2024/3/7");
        store.commit();
        store.setInt("coins", 0);
        store.setString("book", "12/305");
        dieHere();
    });

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 1000);
    EXPECT_EQ(store.getString("date"), "2024/3/7");
    EXPECT_EQ(store.getString("book"), "");
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqlitePreferencesFile, AFrameNeverCommittedLeavesNoneOfItsWrites)
{
    inKilledChild([&] {
        SqlitePreferences store(file(), log_);
        store.setInt("coins", 1000);
        store.setString("date", "2024/3/7");
        dieHere();
    });

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getString("date"), "");
}

TEST_F(SqlitePreferencesFile, AFailedCommitKeepsItsWritesForTheNext)
{
    SqlitePreferences store(file(), log_);
    store.setInt("coins", 1000);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.commit();
    EXPECT_TRUE(log_.contains("could not save"));
    EXPECT_EQ(store.getInt("coins"), 1000);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.setString("date", "2024/3/7");
    store.commit();

    SqlitePreferences reopened(file(), log_);
    EXPECT_EQ(reopened.getInt("coins"), 1000);
    EXPECT_EQ(reopened.getString("date"), "2024/3/7");
}

TEST_F(SqlitePreferencesFile, CreatesTheFileAndMissingDirectoriesForTheOwnerAlone)
{
    const fs::path nested = file().parent_path() / "data" / "lexigrid" / "preferences.sqlite3";
    SqlitePreferences store(nested, log_);
    store.setInt("coins", 1);
    store.commit();

    EXPECT_EQ(modeOf(nested), 0600u);
    EXPECT_EQ(modeOf(nested.string() + "-wal"), 0600u);
    EXPECT_EQ(modeOf(nested.string() + "-shm"), 0600u);
    EXPECT_EQ(modeOf(nested.parent_path()), 0700u);
    EXPECT_EQ(modeOf(nested.parent_path().parent_path()), 0700u);
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDatabase : public SqlitePreferencesFile, public ::testing::WithParamInterface<Damage> {
};

TEST_P(DamagedDatabase, IsMovedAsideAndTheStoreStartsAfresh)
{
    GetParam().make(file());
    const std::string oldBytes = readBytes(file());

    {
        SqlitePreferences store(file(), log_);
        EXPECT_EQ(store.getInt("coins"), 0);
        store.setString("book", "12");
        store.commit();
    }

    const std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == oldBytes) << "the moved file differs from the damaged one";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains(file().string() + " "));
    EXPECT_TRUE(log_.contains(aside[0].string()));

    SqlitePreferences reopened(file(), log_);
    EXPECT_EQ(reopened.getString("book"), "12");
    EXPECT_EQ(asideFiles().size(), 1u);
    EXPECT_EQ(log_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedDatabase,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const fs::path& file) {
                   std::string text;
                   for (int i = 0; i < 200; ++i) text += "coins=1000\n";
                   writeBytes(file, text);
               }},
        Damage{"WrongTableLayout",
               [](const fs::path& file) {
                   runSql(file, "CREATE TABLE preferences (key TEXT, value INTEGER, changed INTEGER)");
               }},
        Damage{"AnotherProgramsTables",
               [](const fs::path& file) { runSql(file, "CREATE TABLE scores (n)"); }},
        Damage{"CorruptSchema",
               [](const fs::path& file) {
                   makeStoreWithCoins(file);
                   runSql(file, "PRAGMA writable_schema = ON; "
                                "UPDATE sqlite_master SET sql = 'CREATE TABLE preferences (' "
                                "WHERE name = 'preferences'");
               }},
        Damage{"CorruptPage",
               [](const fs::path& file) {
                   makeStoreWithCoins(file);
                   std::string bytes = readBytes(file);
                   ASSERT_GE(bytes.size(), 8192u);
                   bytes.replace(4096, 4096, std::string(4096, '\x5a'));
                   writeBytes(file, bytes);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesFile, ASecondDamagedFileNeverReplacesTheFirstMovedAside)
{
    for (const std::string& bytes : {std::string(2048, 'a'), std::string(2048, 'b')}) {
        writeBytes(file(), bytes);
        SqlitePreferences store(file(), log_);
    }

    std::vector<std::string> kept;
    for (const fs::path& aside : asideFiles()) kept.push_back(readBytes(aside));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(2048, 'a'), std::string(2048, 'b')}));
}

TEST_F(SqlitePreferencesFile, StoredValuesOfOtherKindsAreIgnoredAndNamed)
{
    makeStoreWithCoins(file());
    runSql(file(), "INSERT INTO preferences VALUES ('real', 1.5), ('blob', x'00'), ('wide', 1099511627776)");

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 1000);
    for (const char* key : {"real", "blob", "wide"}) {
        EXPECT_EQ(store.getInt(key), 0) << key;
        EXPECT_EQ(store.getString(key), "") << key;
        EXPECT_TRUE(log_.contains(std::string("of ") + key + ",")) << key;
    }
    EXPECT_TRUE(asideFiles().empty());
}

}  // namespace
}  // namespace engine
