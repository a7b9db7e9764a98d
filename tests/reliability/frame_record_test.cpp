/*
 * Checks that progress values survive a trip through a record file, and that a wrapper around a
 * preferences store reports the commits and writes passing through it. The record tests append
 * frames to a file in a temporary directory and read it back. The wrapper tests compare what the
 * wrapper tells with what the in-memory store beneath it holds and counts.
 */
#include "driver/frame_record.h"

#include <gtest/gtest.h>

#include <fstream>

#include "driver/watched_preferences.h"
#include "engine/services/memory_preferences.h"
#include "menu/progress_keys.h"
#include "tests/engine/temp_directory.h"

namespace {

namespace key = progress::key;

driver::RecordedFrame frameWith(std::uint64_t number, const std::string& wordBook)
{
    engine::MemoryPreferences prefs;
    prefs.setInt(key::SouTensuu, -7);
    prefs.setString(key::MyTouroku, wordBook);
    return {number, driver::progressValues(prefs)};
}

TEST(FrameRecord, FramesReadBackAsWrittenWhateverTheirTexts)
{
    TempDirectory dir;
    const auto file = dir.path() / "frames";
    const driver::RecordedFrame first = frameWith(3, "12/7");
    // Tabs and line ends also give the record its structure, so a text that holds them must not
    // split its own frame into extra values or lines.
    const driver::RecordedFrame odd = frameWith(9, "a\tb\nc%41\x01");
    {
        // The recorder closes with this block, so the later append goes through a new one and
        // shows that opening an existing record keeps its frames.
        driver::FrameRecorder recorder(file);
        recorder.append(first);
    }
    driver::FrameRecorder(file).append(odd);

    const std::vector<driver::RecordedFrame> frames = driver::readFrameRecord(file);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].frame, 3u);
    EXPECT_EQ(frames[0].values, first.values);
    EXPECT_EQ(frames[1].values, odd.values);
}

TEST(FrameRecord, ALastLineCutShortIsLeftOutAndABrokenOneRefused)
{
    TempDirectory dir;
    const auto file = dir.path() / "frames";
    driver::FrameRecorder(file).append(frameWith(1, ""));
    std::ofstream(file, std::ios::app) << "2\t5\t";
    EXPECT_EQ(driver::readFrameRecord(file).size(), 1u);

    // The line end makes the same text a complete line with too few values, which is an error and
    // no longer a cut.
    std::ofstream(file, std::ios::app) << "\n";
    EXPECT_THROW(driver::readFrameRecord(file), std::runtime_error);
}

TEST(WatchedPreferences, ACommitWithWritesIsToldBeforeTheStoreCommits)
{
    engine::MemoryPreferences store;
    driver::WatchedPreferences watched(store);
    std::vector<int> toldBalances;
    std::vector<int> commitsWhenTold;
    watched.onCommit([&](const driver::ProgressValues& values) {
        commitsWhenTold.push_back(store.commits());
        toldBalances.push_back(std::get<int>(values[0]));
    });

    // Nothing has been written yet, so this commit reaches the store without being told. The store
    // therefore counts 1 when the commit of 40 is told, and 3 at the end.
    watched.commit();
    watched.setInt(key::SouTensuu, 40);
    watched.commit();
    watched.commit();

    EXPECT_EQ(toldBalances, std::vector<int>{40});
    EXPECT_EQ(commitsWhenTold, std::vector<int>{1});
    EXPECT_EQ(store.commits(), 3);
    EXPECT_TRUE(watched.formatFaults().empty());
}

TEST(WatchedPreferences, CountsTheCommitsAfterWhichTheStoreFailsToSave)
{
    engine::MemoryPreferences store;
    driver::WatchedPreferences watched(store);
    const bool failing[] = {false, true, true, false, true};
    for (bool fail : failing) {
        store.failCommits(fail);
        watched.setInt(key::SouTensuu, 40);
        watched.commit();
    }
    EXPECT_EQ(watched.failedCommits(), 3u);
}

TEST(WatchedPreferences, WritesOutOfFormatAreNotedAndStillPassedOn)
{
    engine::MemoryPreferences store;
    driver::WatchedPreferences watched(store);
    watched.setString(key::PushSE, "ON");
    // Repeating the bad write adds to the writes but not to the faults: three writes, one fault.
    watched.setString(key::PushSE, "ON");
    watched.setInt(key::GameLevel, 3);

    EXPECT_EQ(watched.formatFaults().size(), 1u);
    EXPECT_EQ(store.getString(key::PushSE), "ON");
    EXPECT_EQ(watched.writes(), 3u);
}

}  // namespace
