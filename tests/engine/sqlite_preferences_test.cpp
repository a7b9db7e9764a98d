/*
 * Checks what the store keeps, moves aside or ignores after a killed run, a blocked commit, damage
 * to its file or values of the wrong kind. Killed runs happen in a forked child, so the parent
 * opens the files just as the kill left them. The damage cases share one parameterized test: a
 * Damage makes a bad file, opening the store must move it and its log into a folder of their own,
 * and the new store must then save and reopen normally. Results are checked through the getters,
 * the status, the recorded log and the raw bytes.
 */
#include "engine/services/sqlite_preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST_F(SqlitePreferencesFile, AKilledProcessKeepsCommittedFramesWholeAndLosesTheFrameInFlight)
{
    inKilledChild([&] {
        SqlitePreferences store(file(), log_);
        store.setInt("coins", 1000);
        store.setString("date", "2024/3/7");
        store.commit();
        // The frame in flight changes a saved key and adds a new one. After the kill, coins must
        // read 1000 again and book must be missing, which getString answers with an empty string.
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

// Nothing was committed here, so both keys must read as missing: 0 for a number, empty for a
// string.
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

TEST_F(SqlitePreferencesFile, AFailedCommitKeepsItsWritesForTheNextAndIsLoggedOnce)
{
    {
        SqlitePreferences store(file(), log_);
        store.setInt("coins", 1000);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's single write lock at once, so the store's commits fail
        // until the ROLLBACK below.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        // Three failures in a row may add only one line to the log, and the unsaved value must
        // stay readable.
        for (int frame = 0; frame < 3; ++frame) store.commit();
        EXPECT_EQ(log_.lines().size(), 1u);
        EXPECT_TRUE(log_.contains("could not save"));
        EXPECT_EQ(store.getInt("coins"), 1000);

        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Only date is set anew; coins has to come along from the failed frames. The reopened
        // store below shows that both reached the file.
        store.setString("date", "2024/3/7");
        store.commit();
        EXPECT_EQ(log_.lines().size(), 2u);
        EXPECT_TRUE(log_.contains("works again"));
    }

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

    // SQLite removes the -wal and -shm files when the last connection closes, so the modes are
    // read while the store is still open.
    EXPECT_EQ(modeOf(nested), 0600u);
    EXPECT_EQ(modeOf(nested.string() + "-wal"), 0600u);
    EXPECT_EQ(modeOf(nested.string() + "-shm"), 0600u);
    EXPECT_EQ(modeOf(nested.parent_path()), 0700u);
    EXPECT_EQ(modeOf(nested.parent_path().parent_path()), 0700u);
}

struct Damage {
    const char* name;
    // Starts from an empty directory, so it has to create the file as well as spoil it.
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDatabase : public SqlitePreferencesFile, public ::testing::WithParamInterface<Damage> {
};

TEST_P(DamagedDatabase, IsMovedAsideWithItsLogAndTheStoreStartsAfresh)
{
    GetParam().make(file());
    // Both files are read before the store opens, since opening moves them away.
    const std::string oldBytes = readBytes(file());
    // Read as empty when missing: opening may leave an empty log beside a file that had none.
    const std::string oldLog = readBytes(withSuffix(file(), "-wal"));

    {
        SqlitePreferences store(file(), log_);
        EXPECT_EQ(store.getInt("coins"), 0);
        EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::damagedMovedAside);
        // A write and a commit show that the new store works, not merely that it opened; the block
        // then closes it before the files are examined.
        store.setString("book", "12");
        store.commit();
    }

    const std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files, as EXPECT_EQ
    // would.
    EXPECT_TRUE(readBytes(aside[0]) == oldBytes) << "the moved file differs from the damaged one";
    EXPECT_TRUE(readBytes(withSuffix(aside[0], "-wal")) == oldLog) << "the log did not move unchanged";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains(file().string() + " "));
    EXPECT_TRUE(log_.contains(aside[0].parent_path().string()));

    // A second opening must find a normal store: the same single set aside and no further log
    // line.
    SqlitePreferences reopened(file(), log_);
    EXPECT_EQ(reopened.getString("book"), "12");
    EXPECT_EQ(reopened.status().kind, PreferenceStatus::Kind::opened);
    EXPECT_EQ(asideFiles().size(), 1u);
    EXPECT_EQ(log_.lines().size(), 1u);
}

// Replaces bytes in place and keeps the file's length. A range past the end is a test failure: a
// page of 4096 bytes at offset 4096 needs a file of at least 8192. ASSERT_GE returns from this
// function only, so the caller carries on.
void overwrite(const fs::path& file, std::size_t at, const std::string& bytes)
{
    std::string content = readBytes(file);
    ASSERT_GE(content.size(), at + bytes.size());
    content.replace(at, bytes.size(), bytes);
    writeBytes(file, content);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedDatabase,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const fs::path& file) {
                   std::string text;
                   // 200 lines of 11 bytes make 2200, well over SQLite's 100-byte header, so the
                   // content is at fault and not the length.
                   for (int i = 0; i < 200; ++i) text += "coins=1000\n";
                   writeBytes(file, text);
               }},
        Damage{"OneByte", [](const fs::path& file) { writeBytes(file, "S"); }},
        Damage{"EmptyBesideALog",
               [](const fs::path& file) {
                   leaveLogOfKilledRun(file, 1234);
                   // SQLite takes a zero-length file for a new, empty database, so only the log
                   // shows that values were stored.
                   fs::resize_file(file, 0);
               }},
        Damage{"HeaderOverwrittenBesideALog",
               [](const fs::path& file) {
                   leaveLogOfKilledRun(file, 777);
                   // The first 16 bytes of a database hold the text by which SQLite recognises its
                   // format.
                   overwrite(file, 0, std::string(16, '\x5a'));
               }},
        Damage{"WrongTableLayout",
               [](const fs::path& file) {
                   // The table has the right name but a column too many, so a check of the name
                   // alone would accept it.
                   runSql(file, "CREATE TABLE preferences (key TEXT, value INTEGER, changed INTEGER)");
               }},
        Damage{"AnIndexOnItsTable",
               [](const fs::path& file) {
                   // It would act on every commit: a unique one fails any two equal values.
                   makeStoreWithCoins(file);
                   runSql(file, "CREATE UNIQUE INDEX planted ON preferences (value)");
               }},
        Damage{"AnotherProgramsTables",
               [](const fs::path& file) { runSql(file, "CREATE TABLE scores (n)"); }},
        Damage{"CorruptSchema",
               [](const fs::path& file) {
                   makeStoreWithCoins(file);
                   // writable_schema lets plain SQL edit sqlite_master. The statement put there
                   // breaks off after its bracket, so the next connection cannot parse the schema.
                   runSql(file, "PRAGMA writable_schema = ON; "
                                "UPDATE sqlite_master SET sql = 'CREATE TABLE preferences (' "
                                "WHERE name = 'preferences'");
               }},
        Damage{"CorruptPage",
               [](const fs::path& file) {
                   makeStoreWithCoins(file);
                   // With pages of 4096 bytes this is the second page. The header and the schema
                   // on the first stay readable, so the damage shows only when the second is read.
                   overwrite(file, 4096, std::string(4096, '\x5a'));
               }},
        Damage{"CorruptPageBesideALog",
               [](const fs::path& file) {
                   // Rows enough for many pages; the log then holds the page of coins only.
                   makeStoreWithCoins(file);
                   // 400 values of 200 characters take 80000 bytes, about twenty pages of 4096.
                   runSql(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                "INSERT INTO preferences SELECT 'word' || i, printf('%.200c', 'x') FROM n");
                   leaveLogOfKilledRun(file, 777);
                   // A page held in the log hides its copy in the file, so the damage goes to the
                   // last page, away from the one with coins.
                   overwrite(file, fs::file_size(file) - 4096, std::string(4096, '\x5a'));
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesFile, TheMovedSetStillHoldsTheLastFramesOfTheLog)
{
    leaveLogOfKilledRun(file(), 777);
    const std::string header = readBytes(file()).substr(0, 16);
    overwrite(file(), 0, std::string(16, '\x5a'));

    // The store is a temporary: its path is copied out and the store closes before the moved file
    // is touched.
    const fs::path movedTo = SqlitePreferences(file(), log_).status().movedTo;

    // With its first 16 bytes back, SQLite can open the moved database and read 777 from the log
    // beside it, which works only if the two were moved together under matching names.
    overwrite(movedTo, 0, header);
    EXPECT_EQ(storedInt(movedTo, "coins"), 777);
}

TEST_F(SqlitePreferencesFile, ALogWithoutItsDatabaseIsMovedAsideToo)
{
    leaveLogOfKilledRun(file(), 1234);
    const std::string log = readBytes(withSuffix(file(), "-wal"));
    fs::remove(file());

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::damagedMovedAside);
    EXPECT_EQ(store.getInt("coins"), 0);
    // movedTo gives the database's place even though no database was there to move; the log is
    // found by adding its suffix.
    EXPECT_TRUE(readBytes(withSuffix(store.status().movedTo, "-wal")) == log);
    EXPECT_TRUE(log_.contains("without its database"));
}

TEST_F(SqlitePreferencesFile, ASecondDamagedFileNeverReplacesTheFirstMovedAside)
{
    for (const std::string& bytes : {std::string(2048, 'a'), std::string(2048, 'b')}) {
        writeBytes(file(), bytes);
        // Opening does the moving, and the store closes at the end of each round, before the next
        // bytes overwrite its new file.
        SqlitePreferences store(file(), log_);
    }

    std::vector<std::string> kept;
    for (const fs::path& aside : asideFiles()) kept.push_back(readBytes(aside));
    // Directory order is unspecified, so the contents are sorted before the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(2048, 'a'), std::string(2048, 'b')}));
}

TEST_F(SqlitePreferencesFile, StoredValuesOfOtherKindsAreIgnoredAndNamed)
{
    makeStoreWithCoins(file());
    // 1099511627776 is 2 to the power of 40, beyond a 32-bit int, so it must be ignored and not
    // cut down to its low bits.
    runSql(file(), "INSERT INTO preferences VALUES ('real', 1.5), ('blob', x'00'), ('wide', 1099511627776)");

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 1000);
    for (const char* key : {"real", "blob", "wide"}) {
        EXPECT_EQ(store.getInt(key), 0) << key;
        EXPECT_EQ(store.getString(key), "") << key;
        EXPECT_TRUE(log_.contains(std::string("of ") + key + ",")) << key;
    }
    // Values of a wrong kind do not count as damage: the file stays, and coins beside them still
    // reads 1000.
    EXPECT_TRUE(asideFiles().empty());
}

}  // namespace
}  // namespace engine
