/*
 * Compares what different SQLite checkpoint settings cost per commit. Each run takes one policy by
 * its index, creates a database in a temporary directory of its own, applies the policy's opening
 * SQL, and then times transactions of ten upserts through one prepared statement.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Ways to keep the store's write-ahead log small on a nearly full disk, as SQL run around the
// frame's commit, to compare what each costs per commit.
struct LogPolicy {
    const char* name;
    const char* atOpen;
    // Run inside the timed loop after each COMMIT, so its cost counts towards the frame.
    const char* afterCommit;
};

// The position in this array is the benchmark's argument. At SQLite's default page size of 4,096
// bytes, 64 pages make 262,144 bytes and 16 pages make 65,536, so each size limit matches its
// checkpoint threshold.
constexpr LogPolicy policies[] = {
    {"automatic checkpoint at 1000 pages (checkpoint only when full)", "", ""},
    {"passive checkpoint after every commit", "", "PRAGMA wal_checkpoint(PASSIVE)"},
    {"truncating checkpoint after every commit", "", "PRAGMA wal_checkpoint(TRUNCATE)"},
    {"automatic checkpoint at 64 pages, log cut to 256 KB",
     "PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144", ""},
    {"automatic checkpoint at 16 pages, log cut to 64 KB",
     "PRAGMA wal_autocheckpoint = 16; PRAGMA journal_size_limit = 65536", ""},
};

void exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

// One busy frame of the game (ten writes in one transaction) under each policy.
void BM_LogPolicyFrameCommit(benchmark::State& state)
{
    const LogPolicy& policy = policies[state.range(0)];
    std::string pattern = (fs::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer;
    // afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const fs::path dir = pattern;
    sqlite3* db = nullptr;
    sqlite3_open((dir / "preferences.sqlite3").c_str(), &db);
    // In WAL mode with synchronous = NORMAL, an ordinary commit does not sync the log; syncing is
    // left to checkpoints, so their frequency weighs heavily in the result.
    exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
             "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    exec(db, policy.atOpen);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    int frame = 0;
    for (auto _ : state) {
        exec(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < 10; ++i) {
            // The same ten keys come back each frame, so after the first frame the upserts update
            // rows and the table stays at ten.
            const std::string key = "lexiGrid_key" + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the key, which is destroyed at the end of this
            // pass.
            sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert, 2, frame + i);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        exec(db, "COMMIT");
        exec(db, policy.afterCommit);
        ++frame;
    }
    // The statement must go first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(dir);
    state.SetLabel(policy.name);
}
// DenseRange includes its upper end, hence the - 1; a policy added to the array gets its own run.
BENCHMARK(BM_LogPolicyFrameCommit)->DenseRange(0, std::size(policies) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
