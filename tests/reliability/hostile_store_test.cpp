/*
 * Runs the real command against stores that are damaged, read-only, out of disk space or already
 * in use, and checks its exit code, its messages and the files it leaves. Most tests first fill a
 * store with a normal run, then spoil the file or the child process's surroundings and run again
 * on the same data directory. Exit code 1 stands for a refused start and 2 for a run with failed
 * commits. Afterwards the tests open the store in their own process, once the child has ended.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "driver/frame_record.h"
#include "driver/key_formats.h"
#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"
#include "lexigrid_process.h"
#include "run_watch.h"
#include "stored_values.h"
#include "tests/engine/store_files.h"
#include "tests/engine/temp_directory.h"

namespace {

namespace fs = std::filesystem;

class HostileStore : public ::testing::Test {
protected:
    fs::path data() const { return dir_.path() / "data"; }
    fs::path file() const { return data() / "preferences.sqlite3"; }

    // Runs the command to its end on the fixture's data directory. inChild takes effect in the
    // forked process only, so limits, mounts and user changes made there do not touch the test
    // itself.
    LexigridProcess::Ended drive(int frames, const std::function<void()>& inChild = {},
                                 const std::vector<std::string>& more = {})
    {
        std::vector<std::string> args{"--drive", "9", "--frames", std::to_string(frames),
                                      "--data-dir", data().string()};
        args.insert(args.end(), more.begin(), more.end());
        return LexigridProcess(args, dir_.path(), inChild).wait();
    }

    // A store that a run of the game has filled.
    void playedStore()
    {
        const LexigridProcess::Ended ended = drive(30000);
        ASSERT_EQ(ended.code, 0) << ended.err;
    }

    std::vector<fs::path> asideFiles() const { return damagedSets(data()); }

    // The store opens cleanly and every value is in its format.
    void expectSoundStore()
    {
        engine::RecordingLog log;
        engine::SqlitePreferences store(file(), log);
        EXPECT_EQ(store.status().kind, engine::PreferenceStatus::Kind::opened);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const std::vector<std::string> faults = driver::formatFaults(storedValues(file()));
        EXPECT_TRUE(faults.empty()) << faults.front();
    }

    TempDirectory dir_;
};

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// Directory iteration has no fixed order, so the paths are sorted to let two listings be compared
// with ==.
std::vector<fs::path> filesIn(const fs::path& directory)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(HostileStore, ADamagedFileIsKeptAsideWithAMessageAndTheGamePlaysFromDefaults)
{
    // Cutting to half plus 100 bytes leaves a partial page: 40960 bytes become 20580, which is no
    // multiple of any SQLite page size. The header case passes the length 16 because the
    // constructor would otherwise stop at the zero byte that ends SQLite's header string.
    const Damage damages[] = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 + 100); }},
        {"random bytes",
         [](const fs::path& f) {
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             writeBytes(f, bytes);
         }},
        {"another schema",
         [](const fs::path& f) {
             fs::remove(f);
             runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 3);");
         }},
        {"a header and nothing after", [](const fs::path& f) { writeBytes(f, std::string("SQLite format 3\0", 16)); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Starting from an empty directory keeps the file set aside for the previous damage out of
        // this one's count of exactly one.
        fs::remove_all(data());
        playedStore();
        damage.apply(file());
        // Read before the next run, which moves this file aside and starts a new one under the
        // same name.
        const std::string damaged = readBytes(file());

        const LexigridProcess::Ended ended = drive(3000);
        EXPECT_EQ(ended.code, 0) << ended.err;
        const std::vector<fs::path> aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u) << ended.err;
        EXPECT_EQ(readBytes(aside.front()), damaged) << "the damaged file was changed";
        EXPECT_NE(ended.err.find(aside.front().parent_path().string()), std::string::npos) << ended.err;
        expectSoundStore();
    }
}

TEST_F(HostileStore, AReadOnlyDataDirectoryIsNamedInAMessageAndNothingInItChanges)
{
    constexpr int kCommandOutOfReach = 123;
    playedStore();
    const std::string before = readBytes(file());
    // This sets mode 0711: another user may pass through the temporary directory to reach the data
    // directory, but may not list it.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The modes are changed first, while the process still has the rights to do so. Access to the
    // command is tested last, because it must hold for the unprivileged user. Codes 122 and 123
    // keep a failed setup apart from the command's own exit codes.
    const auto asNobody = [this] {
        chmod(file().c_str(), 0444);
        chmod(data().c_str(), 0555);
        if (!becomeUnprivileged(data())) _exit(122);
        if (access(LEXIGRID_COMMAND, X_OK) != 0) _exit(kCommandOutOfReach);
    };
    const LexigridProcess::Ended ended = drive(3000, asNobody);
    // Restored before the test can be skipped, since files in a directory without write permission
    // cannot be removed by an ordinary user.
    chmod(data().c_str(), 0700);
    // A checkout under a private home directory (root's, for one) is closed to the unprivileged user.
    if (ended.exited && ended.code == kCommandOutOfReach) GTEST_SKIP() << "nobody cannot run " << LEXIGRID_COMMAND;
    EXPECT_TRUE(ended.exited) << ended.err;
    // Both playing without saving and refusing to start are accepted here; just the code for a run
    // with failed commits is ruled out.
    EXPECT_NE(ended.code, 2) << ended.out;
    EXPECT_NE(ended.err.find(file().string()), std::string::npos) << "no message names the store: " << ended.err;
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_TRUE(asideFiles().empty());
}

// A file size limit stands for a full disk: every write past it fails.
std::function<void()> fileSizeLimit(rlim_t bytes)
{
    // By default SIGXFSZ kills a process that writes past the limit; when it is ignored, the write
    // fails with an error the command can handle. The ignored signal and the limit both outlast
    // execv, so they hold for the command. The size is captured by value because the function runs
    // after fileSizeLimit has returned.
    return [bytes] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

TEST_F(HostileStore, ADiskWithNoRoomToOpenTheStoreStopsTheGameAndChangesNothing)
{
    playedStore();
    const std::string before = readBytes(file());
    const std::vector<fs::path> files = filesIn(data());
    const LexigridProcess::Ended ended = drive(3000, fileSizeLimit(16 * 1024));
    EXPECT_EQ(ended.code, 1);
    EXPECT_TRUE(ended.err.starts_with("lexigrid: cannot open " + file().string() + ": the disk is full")) << ended.err;
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(filesIn(data()), files) << "the refused start left files";
    EXPECT_TRUE(asideFiles().empty());
    expectSoundStore();
}

// Each file may grow to 128 KB: room for the save, not for the log SQLite would keep by default.
TEST_F(HostileStore, ADiskThatFillsUpWhilePlayingKeepsEveryFrameWhileTheSaveFits)
{
    playedStore();
    const fs::path record = dir_.path() / "frames";
    const LexigridProcess::Ended ended = drive(60000, fileSizeLimit(128 * 1024), {"--record", record.string()});
    EXPECT_EQ(ended.code, 0) << ended.err;
    // The leading space matters: "10 failed commits" contains "0 failed commits" but not " 0
    // failed commits".
    EXPECT_NE(ended.out.find(" 0 failed commits"), std::string::npos) << ended.out;
    EXPECT_EQ(ended.err.find("could not save"), std::string::npos) << ended.err;
    const std::vector<driver::RecordedFrame> frames = driver::readFrameRecord(record);
    ASSERT_FALSE(frames.empty());
    {
        // The block closes this store before expectSoundStore opens the same file again.
        engine::RecordingLog log;
        engine::SqlitePreferences store(file(), log);
        EXPECT_EQ(driver::progressValues(store), frames.back().values) << "the last frames were lost";
    }
    EXPECT_TRUE(asideFiles().empty());
    expectSoundStore();
}

// The played save on a disk of its own that has room for SQLite's index of the log and less than
// one frame of the log.
TEST_F(HostileStore, ADiskWithNoRoomForTheSaveLosesTheFramesAndSaysSo)
{
    constexpr int kCannotMount = 124;
    playedStore();
    const std::string saved = readBytes(file());
    const auto onFullDisk = [&] {
        if (!mountSmallDisk(data(), "256k")) _exit(kCannotMount);
        // The new mount hides the played save, so its bytes, read beforehand, are written back
        // first. The filler then takes all remaining space and gives back 36 KB. SQLite's log
        // index takes 32 KB of that, and the 4 KB left cannot hold a 4096-byte page together with
        // its frame header.
        writeBytes(file(), saved);
        fillDisk(data() / "filler");
        fs::resize_file(data() / "filler", fs::file_size(data() / "filler") - 36 * 1024);
    };
    const LexigridProcess::Ended ended = drive(60000, onFullDisk);
    if (ended.exited && ended.code == kCannotMount) GTEST_SKIP() << "cannot mount a small file system (it needs root)";
    EXPECT_EQ(ended.code, 2) << "a failed commit is not counted as a fault: " << ended.out << ended.err;
    EXPECT_EQ(ended.out.find(" 0 failed commits"), std::string::npos) << ended.out;
    // The failed commits must be the sole reason for exit code 2, so the other counts have to stay
    // at zero.
    EXPECT_NE(ended.out.find(" 0 faults, 0 writes out of format"), std::string::npos) << ended.out;
    EXPECT_NE(ended.err.find("could not save to " + file().string()), std::string::npos) << ended.err;
}

TEST_F(HostileStore, ASecondRunOnTheSameStoreIsRefusedAndTheFirstPlaysOn)
{
    const fs::path record = dir_.path() / "frames";
    const FileGrowth recording(record);
    LexigridProcess first({"--drive", "3", "--data-dir", data().string(), "--record", record.string()}, dir_.path());
    // A recorded frame proves that the first run has its store open; starting the second run
    // earlier could let it win the store.
    ASSERT_TRUE(waitUntil(first, [&] { return recording.lines() > 0; })) << "the first run saved nothing";
    const LexigridProcess::Ended second = drive(600);
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("another run of the game is using " + file().string()), std::string::npos) << second.err;

    // Counted after the second run has ended, so that a further line can only come from play after
    // the refusal.
    const std::size_t beforeSecond = recording.lines();
    ASSERT_TRUE(waitUntil(first, [&] { return recording.lines() > beforeSecond; }))
        << "the first run saved nothing after the second was refused";
    // The first run was given no frame count, so it is interrupted; it must still end with code 0
    // and its last recorded frame saved.
    first.interrupt();
    const LexigridProcess::Ended ended = first.wait();
    EXPECT_EQ(ended.code, 0) << ended.err;
    const std::vector<driver::RecordedFrame> frames = driver::readFrameRecord(record);
    ASSERT_FALSE(frames.empty());
    engine::RecordingLog log;
    engine::SqlitePreferences store(file(), log);
    EXPECT_EQ(driver::progressValues(store), frames.back().values) << "the first run's last frame is not what is saved";
}

}  // namespace
