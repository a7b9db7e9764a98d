/*
 * Kills the running game a hundred times on one data directory and checks after each kill that the
 * store opens without complaint and holds a state the game had recorded. Store and frame record
 * both carry over from one run to the next, so each run continues from what the last kill left.
 * The index of the frame found in the store is carried along too, which shows any step backwards.
 * The number of recorded frames missing from the store is measured for each kill and limited at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <random>
#include <thread>

#include "driver/frame_record.h"
#include "driver/key_formats.h"
#include "engine/services/memory_preferences.h"
#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"
#include "lexigrid_process.h"
#include "run_watch.h"
#include "stored_values.h"
#include "tests/engine/temp_directory.h"

namespace {

using driver::ProgressValues;

// The progress values of a store that was never written.
ProgressValues neverWritten()
{
    engine::MemoryPreferences empty;
    return driver::progressValues(empty);
}

// The latest recorded frame at or after `from` whose values are `values`; -1 for the state
// before the first record, -2 when none matches.
long matchingFrame(const std::vector<driver::RecordedFrame>& frames, const ProgressValues& values, long from)
{
    // Searching from the newest frame matters when several frames hold equal values: the latest
    // match keeps the count of lost frames from being overstated. A start of -1 is raised to 0,
    // the first valid index.
    for (long i = static_cast<long>(frames.size()) - 1; i >= std::max(from, 0L); --i) {
        if (frames[static_cast<std::size_t>(i)].values == values) return i;
    }
    // An empty store is accepted only until some frame has been matched. Once `from` is 0 or more,
    // a store back at its unwritten state gives -2, as lost progress.
    return from <= -1 && values == neverWritten() ? -1 : -2;
}

TEST(KillTest, AHundredKillsOfTheDrivenGameLeaveACommittedFrameEachTime)
{
    TempDirectory dir;
    const auto data = dir.path() / "data";
    const auto file = data / "preferences.sqlite3";
    const auto lock = data / "preferences.sqlite3.lock";
    const auto record = dir.path() / "frames";
    std::mt19937 random(20240611);
    long matched = -1;
    long mostLost = 0;
    long recordedBefore = 0;
    for (int kill = 1; kill <= 100; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            const std::vector<std::string> args{"--drive", std::to_string(kill), "--data-dir", data.string(),
                                                "--record", record.string()};
            const FileGrowth recording(record);
            LexigridProcess run(args, dir.path());
            // Now and then as the run opens its store; mostly once it has recorded some frames of
            // play. The extra delay puts the kill anywhere in the open or in a frame.
            const bool inTheOpen = kill % 10 == 0;
            // Waiting for 1 to 10 recorded lines varies how far the run gets before its kill.
            const std::size_t frames = std::uniform_int_distribution<std::size_t>(1, 10)(random);
            const bool reached = inTheOpen ? waitUntil(run, [&] { return run.holdsOpen(lock); })
                                           : waitUntil(run, [&] { return recording.lines() >= frames; });
            const int extra = std::uniform_int_distribution<int>(0, inTheOpen ? 3000 : 20000)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(extra));
            run.kill();
            const LexigridProcess::Ended ended = run.wait();
            // Checked before `reached`, so a run that ended by itself is reported with its error
            // output and not as one that got stuck.
            ASSERT_EQ(ended.signal, SIGKILL) << "it ended before its kill: " << ended.err;
            ASSERT_TRUE(reached) << "the run got nowhere in " << kStuckAfter.count() << " minutes";
            EXPECT_EQ(ended.err, "");
        }
        engine::RecordingLog log;
        {
            engine::SqlitePreferences store(file, log);
            const auto kind = store.status().kind;
            using Kind = engine::PreferenceStatus::Kind;
            // A kill while the store is first being opened may leave nothing to open, so a fresh
            // store is accepted besides an opened one.
            EXPECT_TRUE(kind == Kind::opened || kind == Kind::fresh);
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            const std::vector<driver::RecordedFrame> frames = std::filesystem::exists(record)
                                                                   ? driver::readFrameRecord(record)
                                                                   : std::vector<driver::RecordedFrame>{};
            // The search starts at the frame matched after the previous kill, so a store that fell
            // back to an older state is not accepted.
            const long now = matchingFrame(frames, driver::progressValues(store), matched);
            ASSERT_NE(now, -2) << "the store holds no frame the runs reached";
            // The frames this run recorded after the one the store holds.
            const long lost = static_cast<long>(frames.size()) - 1 - std::max(now, recordedBefore - 1);
            // With 12 frames now, 9 before this run and index 10 in the store, 11 - max(10, 8)
            // gives 1 lost. If the run recorded nothing and the store holds index 7 of 9 frames, 8
            // - max(7, 8) gives 0, so an earlier loss is not counted twice.
            mostLost = std::max(mostLost, lost);
            recordedBefore = static_cast<long>(frames.size());
            matched = now;
        }
        if (std::filesystem::exists(file)) {
            const std::vector<std::string> faults = driver::formatFaults(storedValues(file));
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
    }
    const std::size_t recorded = driver::readFrameRecord(record).size();
    std::cout << "100 kills survived; " << recorded << " frames with writes committed; at most " << mostLost
              << " of them lost to a kill\n";
    // One frame may be missing because a commit is told before the store carries it out, so a kill
    // between the two leaves the record one frame ahead.
    EXPECT_LE(mostLost, 1);
    EXPECT_GE(recorded, 300u) << "the runs committed too little to mean anything";
}

}  // namespace
