/*
 * Checks what a preferences store does when its file cannot be used normally: no free descriptors,
 * a read-only directory or file, another store holding the lock, a killed holder, or a missing or
 * empty file. Cases that change process limits or privileges run in a child, which reports through
 * its exit result, and the parent then compares the files on disk. The stores built in the parent
 * show whether the values survived and which status was reported.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/store_open_error.h"
#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = PreferenceStatus::Kind;

// Opens /dev/null until the process runs out of descriptors, then frees `count` of them.
void leaveFreeDescriptors(int count)
{
    // The limit and the opened descriptors last as long as the process, so this belongs in a child
    // that ends afterwards. The low limit also keeps the loop below short, as it runs until open
    // fails.
    const rlimit few{128, 128};
    setrlimit(RLIMIT_NOFILE, &few);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
    for (int i = 0; i < count && !taken.empty(); ++i) {
        ::close(taken.back());
        taken.pop_back();
    }
}

// Child results: what a store opened in a child saw.
constexpr int refusedOpen = 10;
constexpr int openedWithLastFrame = 11;
constexpr int wrongCause = 12;

TEST_F(SqlitePreferencesFile, WantOfFileDescriptorsIsReportedAndTouchesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks fail without a free file descriptor";
#endif
    // The two values tell the sources apart: 1000 was saved first and 1234 comes from the killed
    // run's log, so a store that ignored the log would not read 1234.
    makeStoreWithCoins(file(), 1000);
    leaveLogOfKilledRun(file(), 1234);
    const std::string database = readBytes(file());
    const std::string log = readBytes(withSuffix(file(), "-wal"));

    // With no free descriptor the open must be refused. With one to four, either a refusal for
    // want of descriptors or a full open passes, but nothing in between. The rounds share the same
    // files, so these are compared after each one.
    for (int free = 0; free <= 4; ++free) {
        const int result = inChild([&] {
            leaveFreeDescriptors(free);
            RecordingLog childLog;
            try {
                // Never closed: a clean close would fold the log into the file.
                auto* store = new SqlitePreferences(file(), childLog);
                return store->getInt("coins") == 1234 && childLog.lines().empty() ? openedWithLastFrame : 1;
            } catch (const StoreOpenError& error) {
                return error.cause() == StoreOpenError::Cause::noDescriptors ? refusedOpen : wrongCause;
            }
        });
        EXPECT_TRUE(result == refusedOpen || result == openedWithLastFrame) << free << " free: " << result;
        if (free == 0) {
            EXPECT_EQ(result, refusedOpen);
        }
        EXPECT_TRUE(readBytes(file()) == database) << free << " free";
        EXPECT_TRUE(readBytes(withSuffix(file(), "-wal")) == log) << free << " free";
        EXPECT_TRUE(asideFiles().empty()) << free << " free";
    }

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 1234);
    EXPECT_EQ(store.status().kind, Kind::opened);
}

TEST_F(SqlitePreferencesFile, AReadOnlyDirectoryIsReportedAndTouchesNothing)
{
    makeStoreWithCoins(file(), 1000);
    leaveLogOfKilledRun(file(), 1234);
    // SQLite normally reads a log through this index file, and with it gone a new one would have
    // to be made in a directory that accepts no new files.
    fs::remove(withSuffix(file(), "-shm"));
    const std::string database = readBytes(file());

    const int result = inChild([&] {
        // Permission bits do not hold back root, so privileges go before the directory is closed
        // to writing. Failing that, the child returns 1, which the parent does not accept.
        if (!becomeUnprivileged(directory())) return 1;
        ::chmod(directory().c_str(), 0500);
        RecordingLog childLog;
        try {
            SqlitePreferences store(file(), childLog);
            return store.getInt("coins") == 1234 ? openedWithLastFrame : 2;
        } catch (const std::runtime_error& error) {
            // The failure itself, not a failed attempt to move the file, and the file it concerns.
            const std::string message = error.what();
            if (message.find(file().string()) == std::string::npos) return 4;
            return message.find("rename") == std::string::npos ? refusedOpen : 3;
        }
    });
    ::chmod(directory().c_str(), 0700);

    EXPECT_TRUE(result == refusedOpen || result == openedWithLastFrame) << result;
    EXPECT_TRUE(readBytes(file()) == database);
    EXPECT_TRUE(asideFiles().empty());
    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.getInt("coins"), 1234);
}

// Child results of the read-only file test, one bit per failed expectation.
constexpr int wrongStatus = 1;
constexpr int lostValues = 2;
constexpr int loggedEachFrame = 4;

TEST_F(SqlitePreferencesFile, AReadOnlyFileIsReadAndSaysOnceThatNothingWillBeSaved)
{
    makeStoreWithCoins(file(), 1000);

    const int result = inChild([&] {
        // The bits 1, 2 and 4 add up to 7 at most, so 64 cannot be mistaken for a mix of failed
        // expectations.
        if (!becomeUnprivileged(directory())) return 64;
        ::chmod(file().c_str(), 0400);
        RecordingLog childLog;
        SqlitePreferences store(file(), childLog);
        int failed = store.status().kind == Kind::readOnly ? 0 : wrongStatus;
        if (store.getInt("coins") != 1000) failed |= lostValues;
        // Each frame stores its own number, so the store ends at 4 in memory while the file keeps
        // 1000. Five commits that cannot be written must still leave just one log line.
        for (int frame = 0; frame < 5; ++frame) {
            store.setInt("coins", frame);
            store.commit();
        }
        if (store.getInt("coins") != 4) failed |= lostValues;
        if (childLog.lines().size() != 1 || !childLog.contains("cannot be written")) failed |= loggedEachFrame;
        return failed;
    });

    ASSERT_NE(result, 64) << "could not give up root";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(storedInt(file(), "coins"), 1000);
}

TEST_F(SqlitePreferencesFile, ASecondStoreOnTheSameFileIsRefusedAndWritesNothing)
{
    {
        SqlitePreferences first(file(), log_);
        first.setInt("coins", 100);
        first.commit();

        // The first store is still open here, so this one is refused, and it starts without
        // values: it reads 0, not the 100 already committed.
        SqlitePreferences second(file(), log_);
        EXPECT_EQ(second.status().kind, Kind::lockedByAnotherInstance);
        EXPECT_EQ(second.status().file, file());
        EXPECT_EQ(second.getInt("coins"), 0);
        EXPECT_TRUE(log_.contains("another running instance"));
        second.setInt("coins", second.getInt("coins") + 1);
        second.commit();

        first.setInt("coins", 101);
        first.commit();
    }

    // Both stores were destroyed at the closing brace, which frees the lock. The file then holds
    // the first store's last commit, 101, and not the 1 that the refused store counted to.
    SqlitePreferences reopened(file(), log_);
    EXPECT_EQ(reopened.status().kind, Kind::opened);
    EXPECT_EQ(reopened.getInt("coins"), 101);
}

TEST_F(SqlitePreferencesFile, AKilledHolderLeavesTheStoreFree)
{
    leaveLogOfKilledRun(file(), 5);

    // A killed process runs no destructors, so the lock has to end with the process itself. A mark
    // that stayed on disk would get this store refused.
    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.status().kind, Kind::opened);
    EXPECT_EQ(store.getInt("coins"), 5);
}

TEST_F(SqlitePreferencesFile, ANewOrEmptyFileIsReportedFresh)
{
    {
        SqlitePreferences created(file(), log_);
        EXPECT_EQ(created.status().kind, Kind::fresh);
        EXPECT_EQ(created.status().file, file());
    }
    {
        SqlitePreferences reopened(file(), log_);
        EXPECT_EQ(reopened.status().kind, Kind::opened);
    }
    fs::remove(file());
    // A file of zero bytes exists but holds no database. It counts as fresh, not as damaged, so
    // nothing is set aside or logged.
    writeBytes(file(), "");
    SqlitePreferences empty(file(), log_);
    EXPECT_EQ(empty.status().kind, Kind::fresh);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
}  // namespace engine
