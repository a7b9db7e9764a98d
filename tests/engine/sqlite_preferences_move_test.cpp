/*
 * Checks that a store finishes or discards the work of an earlier start that was killed while
 * setting files aside, and that its lock follows the real file through links. The tests lay out by
 * hand the folders such a kill leaves behind, open a store on the directory, and compare its
 * status and the files with what was there before.
 */
#include <gtest/gtest.h>

#include <string>

#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A damaged set of three files: a database whose header is overwritten, its log and its index.
std::vector<std::string> damagedSet(const fs::path& file)
{
    leaveLogOfKilledRun(file, 777);
    // SQLite recognises a database by its first 16 bytes, so replacing just these spoils the file
    // while its length, log and index stay as they were.
    writeBytes(file, std::string(16, '\x5a') + readBytes(file).substr(16));
    return {readBytes(file), readBytes(withSuffix(file, "-wal")), readBytes(withSuffix(file, "-shm"))};
}

// The order matters twice: it matches the byte strings that damagedSet returns, and a move cut
// short has taken a leading part of it, so with one file moved only the database is in the folder.
const std::vector<std::string> setNames = {"preferences.sqlite3", "preferences.sqlite3-wal", "preferences.sqlite3-shm"};

// A start killed while it moved the set into its folder: the first `moved` files are in it.
TEST_F(SqlitePreferencesFile, AMoveAsideCutShortByAKillIsFinishedUnderItsName)
{
    // Both ends are covered: at 0 the folder is still empty, and at 3 all files are in it and only
    // its final name is lacking.
    for (std::size_t moved = 0; moved <= setNames.size(); ++moved) {
        SCOPED_TRACE(std::to_string(moved) + " moved");
        const std::vector<std::string> bytes = damagedSet(file());
        const fs::path folder = directory() / "preferences.sqlite3.damaged-20240307T101500Z";
        fs::create_directory(folder.string() + ".moving");
        for (std::size_t i = 0; i < moved; ++i) fs::rename(directory() / setNames[i], folder.string() + ".moving/" + setNames[i]);

        {
            SqlitePreferences store(file(), log_);
            EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::damagedMovedAside);
            EXPECT_EQ(store.status().movedTo, folder / "preferences.sqlite3");
            EXPECT_EQ(store.getInt("coins"), 0);
        }
        EXPECT_EQ(asideFiles(), std::vector<fs::path>{folder / "preferences.sqlite3"});
        for (std::size_t i = 0; i < setNames.size(); ++i) {
            EXPECT_TRUE(readBytes(folder / setNames[i]) == bytes[i]) << setNames[i] << " differs";
        }
        EXPECT_TRUE(log_.contains(folder.string()));
        fs::remove_all(folder);
        // The store opened above made new files under the old names, and these must go too before
        // the next round builds its damaged set.
        for (const std::string& name : setNames) fs::remove(directory() / name);
    }
}

TEST_F(SqlitePreferencesFile, AnUnfinishedCopyAsideIsDroppedAndTheSetLeftInPlace)
{
    makeStoreWithCoins(file(), 5);
    // Unlike a move, a copy leaves the originals in place, so a half-made one can be deleted
    // without losing data.
    const fs::path copying = directory() / "preferences.sqlite3.damaged-20240307T101500Z.copying";
    fs::create_directory(copying);
    fs::copy_file(file(), copying / "preferences.sqlite3");

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::opened);
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_FALSE(fs::exists(copying));
    EXPECT_TRUE(asideFiles().empty());
}

// Two data directories that reach one save: whichever opens second is refused.
TEST_F(SqlitePreferencesFile, TheLockHoldsForTheFileSqliteOpensByAnyPath)
{
    struct Link {
        const char* name;
        bool directory;
    };
    for (const Link link : {Link{"the file", false}, Link{"the directory", true}}) {
        SCOPED_TRACE(link.name);
        const fs::path first = directory() / "first" / "preferences.sqlite3";
        const fs::path second = directory() / "second" / "preferences.sqlite3";
        fs::remove_all(first.parent_path());
        fs::remove_all(second.parent_path());
        makeStoreWithCoins(first, 10);
        if (link.directory) {
            fs::create_directory_symlink(first.parent_path(), second.parent_path());
        } else {
            fs::create_directory(second.parent_path());
            fs::create_symlink(first, second);
        }
        // Each path takes a turn at opening first. The two differ as text, so a lock tied to the
        // path as given would let both in. Both stores end with each pass, which frees the lock
        // for the next.
        for (const auto& [opened, refused] : {std::pair{first, second}, std::pair{second, first}}) {
            SqlitePreferences running(opened, log_);
            SqlitePreferences other(refused, log_);
            EXPECT_EQ(running.status().kind, PreferenceStatus::Kind::opened);
            EXPECT_EQ(other.status().kind, PreferenceStatus::Kind::lockedByAnotherInstance);
        }
    }
}

}  // namespace
}  // namespace engine
