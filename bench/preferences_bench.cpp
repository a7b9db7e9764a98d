/*
 * Times commits of the engine's SQLite preference store in a temporary directory, once with ten
 * changes per frame and once with the write lock held by a second connection. In both, an inner
 * block ends the store's life before the directory is deleted.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path makeTempDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// One busy frame of the game: ten writes, then the end-of-frame commit.
void BM_PreferenceFrameOfTenWrites(benchmark::State& state)
{
    const fs::path dir = makeTempDirectory();
    {
        engine::RecordingLog log;
        engine::SqlitePreferences store(dir / "preferences.sqlite3", log);
        int frame = 0;
        for (auto _ : state) {
            // Five passes with one integer and one string make the ten writes. The frame number
            // changes the values each time: frame 3 stores 5 under lexiGrid_int2 and a text
            // starting with 3.
            for (int i = 0; i < 5; ++i) {
                store.setInt("lexiGrid_int" + std::to_string(i), frame + i);
                store.setString("lexiGrid_text" + std::to_string(i), std::to_string(frame) + "/0/0/0/0/0/0/0");
            }
            store.commit();
            ++frame;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PreferenceFrameOfTenWrites)->Unit(benchmark::kMicrosecond);

// A frame's commit while another program holds the database's write lock: it gives up, and the
// frame goes on.
void BM_PreferenceCommitWhileAnotherProgramWrites(benchmark::State& state)
{
    const fs::path dir = makeTempDirectory();
    const fs::path file = dir / "preferences.sqlite3";
    {
        engine::RecordingLog log;
        engine::SqlitePreferences store(file, log);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and the
        // transaction stays open for the whole timed loop. SQLite keeps connections apart even
        // within one process, so this one can play the other program.
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        int frame = 0;
        for (auto _ : state) {
            // The value grows in each iteration, so each commit follows a changed value.
            store.setInt("lexiGrid_int0", ++frame);
            store.commit();
        }
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PreferenceCommitWhileAnotherProgramWrites)->Unit(benchmark::kMillisecond);

}  // namespace
