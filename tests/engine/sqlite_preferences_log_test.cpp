#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "store_files.h"
#include "temp_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The log's layout as SQLite documents it, for pages of 4096 bytes.
constexpr std::size_t frameSize = 24 + 4096;
std::size_t frameAt(std::size_t index) { return 32 + index * frameSize; }

// A killed run that committed coins = 1, 2, ... frames; each commit is one frame of the log, which
// SQLite folds back into the database and begins anew every 16 frames.
void leaveLogOfFrames(const fs::path& file, int frames)
{
    inKilledChild([&] {
        RecordingLog log;
        SqlitePreferences store(file, log);
        for (int coins = 1; coins <= frames; ++coins) {
            store.setInt("coins", coins);
            store.commit();
        }
        dieHere();
    });
}

void flip(const fs::path& file, std::size_t at, unsigned char bits)
{
    std::string bytes = readBytes(file);
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ bits);
    writeBytes(file, bytes);
}

// What SQLite itself reads from a database and its log, on a copy.
int recoveredCoins(const fs::path& file)
{
    TempDirectory copy;
    fs::copy_file(file, copy.path() / "copy");
    fs::copy_file(withSuffix(file, "-wal"), copy.path() / "copy-wal");
    return storedInt(copy.path() / "copy", "coins");
}

struct LogCase {
    const char* name;
    std::function<void(const fs::path& log)> hurt;
};

void PrintTo(const LogCase& c, std::ostream* out) { *out << c.name; }

// 26 commits: the log's second use holds 10 frames, followed by 5 of its first use (the file is cut to 64 KB).
constexpr int committed = 26;

class DamagedLog : public SqlitePreferencesFile, public ::testing::WithParamInterface<LogCase> {
};

TEST_P(DamagedLog, IsKeptAsItWasAndTheStoreGoesOnWithWhatSqliteReads)
{
    leaveLogOfFrames(file(), committed);
    GetParam().hurt(withSuffix(file(), "-wal"));
    const std::string database = readBytes(file());
    const std::string log = readBytes(withSuffix(file(), "-wal"));
    const int recovered = recoveredCoins(file());
    ASSERT_LT(recovered, committed - 2) << "the damage drops too little to tell";

    {
        SqlitePreferences store(file(), log_);
        EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::damagedLogCopiedAside);
        EXPECT_EQ(store.getInt("coins"), recovered);
        store.setInt("book", 12);
        store.commit();
        EXPECT_FALSE(store.savingFails());
    }

    const std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == database) << "the kept database differs";
    EXPECT_TRUE(readBytes(withSuffix(aside[0], "-wal")) == log) << "the kept log differs";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains(aside[0].parent_path().string()));

    SqlitePreferences reopened(file(), log_);
    EXPECT_EQ(reopened.status().kind, PreferenceStatus::Kind::opened);
    EXPECT_EQ(reopened.getInt("coins"), recovered);
    EXPECT_EQ(reopened.getInt("book"), 12);
    EXPECT_EQ(asideFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedLog,
    ::testing::Values(LogCase{"ABitOfTheHeaderSalt", [](const fs::path& log) { flip(log, 19, 0x01); }},
                      LogCase{"ABitOfTheHeaderChecksum", [](const fs::path& log) { flip(log, 31, 0x80); }},
                      LogCase{"AByteOfAFramesPage", [](const fs::path& log) { flip(log, frameAt(3) + 24 + 100, 0xff); }},
                      LogCase{"AByteOfAFramesSalt", [](const fs::path& log) { flip(log, frameAt(3) + 8, 0xff); }},
                      LogCase{"AByteOfTheFirstFrame", [](const fs::path& log) { flip(log, frameAt(0) + 2000, 0x10); }}),
    [](const auto& info) { return std::string(info.param.name); });

class SoundLog : public SqlitePreferencesFile, public ::testing::WithParamInterface<LogCase> {
};

TEST_P(SoundLog, IsReadWithoutACopyOrAWord)
{
    leaveLogOfFrames(file(), committed);
    GetParam().hurt(withSuffix(file(), "-wal"));
    const int recovered = recoveredCoins(file());
    ASSERT_GE(recovered, committed - 1);

    SqlitePreferences store(file(), log_);
    EXPECT_EQ(store.status().kind, PreferenceStatus::Kind::opened);
    EXPECT_EQ(store.getInt("coins"), recovered);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(log_.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundLog,
    ::testing::Values(
        // Frames of the log's first use follow the last commit, with their own commits.
        LogCase{"AsLeftByTheKill", [](const fs::path&) {}},
        // A kill in the middle of writing the last frame, at the end of the file or over an old one.
        LogCase{"ALastFrameCutShort", [](const fs::path& log) { fs::resize_file(log, frameAt(9) + 1000); }},
        LogCase{"ALastFrameHalfWritten", [](const fs::path& log) { flip(log, frameAt(9) + 24 + 100, 0xff); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
