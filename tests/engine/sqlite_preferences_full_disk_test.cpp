#include <gtest/gtest.h>

#include <string>

#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Child results, one bit per failed expectation.
constexpr int noSmallDisk = 64;
constexpr int lostACommit = 1;
constexpr int neverFailed = 2;
constexpr int wrongValues = 4;
constexpr int wrongLog = 8;

// One busy frame: several values, all changed.
void commitFrame(SqlitePreferences& store, int frame)
{
    for (int i = 0; i < 5; ++i) {
        store.setInt("count" + std::to_string(i), frame + i);
        store.setString("text" + std::to_string(i), std::to_string(frame) + "/0/0/0/0/0/0/0");
    }
    store.commit();
}

bool holdsFrame(const SqlitePreferences& store, int frame)
{
    return store.getInt("count4") == frame + 4 && store.getString("text0") == std::to_string(frame) + "/0/0/0/0/0/0/0";
}

// Far more frames than the write-ahead log would hold on the disk before SQLite folds it back.
constexpr int manyFrames = 2000;

class SmallDisk : public SqlitePreferencesFile {
protected:
    // Commits many frames on a 256 KB disk, another program filling what is free after
    // `fillAfter` of them (never for 0); expects every commit kept and nothing logged.
    void expectEveryCommitKept(int fillAfter);
};

void SmallDisk::expectEveryCommitKept(int fillAfter)
{
    const int result = inChild([&] {
        if (!mountSmallDisk(directory(), "256k")) return noSmallDisk;
        int failed = 0;
        {
            SqlitePreferences store(file(), log_);
            for (int frame = 1; frame <= manyFrames; ++frame) {
                if (frame == fillAfter + 1 && fillAfter > 0) fillDisk(directory() / "filler");
                commitFrame(store, frame);
                if (store.savingFails()) failed |= lostACommit;
            }
        }
        SqlitePreferences reopened(file(), log_);
        if (!holdsFrame(reopened, manyFrames)) failed |= wrongValues;
        if (!log_.lines().empty()) failed |= wrongLog;
        return failed;
    });
    if (result == noSmallDisk) GTEST_SKIP() << "cannot mount a small file system here (it needs root)";
    EXPECT_EQ(result, 0);
}

TEST_F(SmallDisk, WithRoomForTheSaveLosesNoCommit) { expectEveryCommitKept(0); }

TEST_F(SmallDisk, ThatAnotherProgramFillsTakesCommitsInTheRoomOfTheLog) { expectEveryCommitKept(3); }

TEST_F(SqlitePreferencesFile, EveryCommitAfterAFullDiskFreesUpIsKept)
{
    const int result = inChild([&] {
        if (!mountSmallDisk(directory(), "256k")) return noSmallDisk;
        const fs::path filler = directory() / "filler";
        int failed = 0;
        {
            SqlitePreferences store(file(), log_);
            commitFrame(store, 1);
            fillDisk(filler);
            // Pages more than the log held: no room for them even in an emptied log.
            store.setString("letters", std::string(64 * 1024, 'a'));
            commitFrame(store, 2);
            if (!store.savingFails()) failed |= neverFailed;
            fs::remove(filler);
            for (int frame = 3; frame <= manyFrames; ++frame) {
                commitFrame(store, frame);
                if (store.savingFails()) failed |= lostACommit;
            }
        }
        SqlitePreferences reopened(file(), log_);
        if (!holdsFrame(reopened, manyFrames) || reopened.getString("letters").size() != 64 * 1024) {
            failed |= wrongValues;
        }
        const bool loggedOnce = log_.lines().size() == 2 && log_.contains("could not save") && log_.contains("works again");
        if (!loggedOnce) failed |= wrongLog;
        return failed;
    });
    if (result == noSmallDisk) GTEST_SKIP() << "cannot mount a small file system here (it needs root)";
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace engine
