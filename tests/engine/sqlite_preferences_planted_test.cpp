/*
 * Plants triggers, a view and extra tables in a preferences database and checks that the store
 * neither sets them off nor stops saving. Each Planted row supplies SQL that runSql applies to a
 * store already holding coins; the one parameterized test then opens the store, commits fifteen
 * frames and inspects the file from outside. Comparing foreignRows before and after shows whether
 * a trigger wrote, and bytesOnDisk bounds the growth. The log must end with a single line that
 * names the object, and the file must stay in its place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sqlite3.h>
#include <string>

#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Rows in every table of a database file but the store's own, read as another program would.
long foreignRows(const fs::path& file)
{
    sqlite3* db = nullptr;
    long rows = 0;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* tables = nullptr;
    // Views have type 'view' in sqlite_master and so are not counted. A count through the view
    // "everything" would rise when the test adds book, though no planted object had written.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'preferences'", -1,
                       &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const std::string count = "SELECT count(*) FROM \"" + std::string(reinterpret_cast<const char*>(
                                                                    sqlite3_column_text(tables, 0))) + "\"";
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, count.c_str(), -1, &query, nullptr);
        if (sqlite3_step(query) == SQLITE_ROW) rows += sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    // Statements go before the connection, as sqlite3_close refuses to close while one is
    // unfinalized.
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return rows;
}

// Committed pages can wait in the write-ahead log before they reach the database file, so both are
// added; a missing log counts as nothing.
std::uintmax_t bytesOnDisk(const fs::path& file)
{
    std::uintmax_t total = fs::file_size(file);
    if (fs::exists(withSuffix(file, "-wal"))) total += fs::file_size(withSuffix(file, "-wal"));
    return total;
}

struct Planted {
    const char* name;  // the object the log must name
    const char* sql;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

class PlantedObject : public SqlitePreferencesFile, public ::testing::WithParamInterface<Planted> {
};

TEST_P(PlantedObject, NeverRunsAndIsNamedOnce)
{
    makeStoreWithCoins(file(), 1950);
    runSql(file(), GetParam().sql);
    // Taken after the planting and before the store opens, so the planted tables are there to be
    // counted.
    const long rowsBefore = foreignRows(file());

    {
        SqlitePreferences store(file(), log_);
        EXPECT_EQ(store.getInt("coins"), 1950);
        // coins exists before the loop and book does not, so the first commit must add a row as
        // well as change one.
        for (int frame = 1; frame <= 15; ++frame) {
            store.setInt("coins", frame);
            store.setString("book", std::to_string(frame));
            store.commit();
            EXPECT_FALSE(store.savingFails()) << "frame " << frame;
        }
        // One zeroblob(800000) alone passes this limit of 262144 bytes, so a single firing shows.
        // It is measured with the store open, before closing can remove the log.
        EXPECT_LT(bytesOnDisk(file()), 256u * 1024) << "the file grew";
    }

    // The rewriting trigger would have left -999999 here.
    EXPECT_EQ(storedInt(file(), "coins"), 15);
    EXPECT_EQ(foreignRows(file()), rowsBefore) << "a planted object wrote";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("objects this store did not make"));
    EXPECT_TRUE(log_.contains(GetParam().name));
    EXPECT_TRUE(asideFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlantedObject,
    ::testing::Values(
        Planted{"spying", "CREATE TABLE copies (key, value); "
                          "CREATE TRIGGER spying AFTER UPDATE ON preferences "
                          "BEGIN INSERT INTO copies VALUES (new.key, new.value); END; "
                          "CREATE TRIGGER spyingNew AFTER INSERT ON preferences "
                          "BEGIN INSERT INTO copies VALUES (new.key, new.value); END"},
        Planted{"refusing", "CREATE TRIGGER refusing BEFORE UPDATE ON preferences "
                            "BEGIN SELECT RAISE(ABORT, 'no'); END; "
                            "CREATE TRIGGER refusingNew BEFORE INSERT ON preferences "
                            "BEGIN SELECT RAISE(ABORT, 'no'); END"},
        Planted{"rewriting", "CREATE TRIGGER rewriting AFTER UPDATE ON preferences WHEN new.key = 'coins' "
                             "BEGIN UPDATE preferences SET value = -999999 WHERE key = 'coins'; END"},
        Planted{"growing", "CREATE TABLE ballast (b); "
                           "CREATE TRIGGER growing AFTER UPDATE ON preferences "
                           "BEGIN INSERT INTO ballast VALUES (zeroblob(800000)); END"},
        Planted{"everything", "CREATE TABLE ballast (b); "
                              "CREATE VIEW everything AS SELECT * FROM preferences; "
                              "CREATE TRIGGER growingView INSTEAD OF INSERT ON everything "
                              "BEGIN INSERT INTO ballast VALUES (zeroblob(800000)); END"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
