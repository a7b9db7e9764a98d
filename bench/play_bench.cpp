#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "allocation_counter.h"
#include "play/game_controller1.h"
#include "scenes/main_scene.h"
#include "tests/support/play_probe.h"
#include "tests/support/seeded_host.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The "Main" scene at a level, its first puzzle shown.
struct PlayScene {
    explicit PlayScene(int level, std::uint32_t seed = 99) : host(seed)
    {
        host.services.preferences.setInt("lexiGrid_GameLevel", level);
        host.services.preferences.setString("lexiGrid_LvClearNum", "10/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
        host.load("Main", [this](engine::Scene& s) { controller = &buildMainScene(s); });
        host.step();
        while (probe().GameMode() != 5) {
            host.step();
        }
    }
    GameController1Probe probe() const { return GameController1Probe(*controller); }

    SeededHost host;
    GameController1* controller = nullptr;
};

double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    return samples[at];
}

double mean(const std::vector<double>& samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// One iteration builds one puzzle, attempt after attempt until one places every word. Counters:
// the time of an attempt (mean, p99), attempts per puzzle (mean, p99), lookups and heap
// allocations per attempt.
void BM_BuildAttempts(benchmark::State& state)
{
    PlayScene scene(static_cast<int>(state.range(0)));
    GameController1Probe p = scene.probe();
    std::vector<double> attemptMicros;
    std::vector<double> attemptsPerPuzzle;
    long long lookups = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        int attempts = 0;
        bool built = false;
        while (!built) {
            const long long lookupsBefore = p.lookupCount();
            const std::size_t allocationsBefore = allocationCount();
            const auto start = std::chrono::steady_clock::now();
            built = p.attempt();
            const auto end = std::chrono::steady_clock::now();
            allocations += allocationCount() - allocationsBefore;
            lookups += p.lookupCount() - lookupsBefore;
            attemptMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            ++attempts;
        }
        attemptsPerPuzzle.push_back(attempts);
    }
    const auto count = static_cast<double>(attemptMicros.size());
    state.counters["attempt_us_mean"] = mean(attemptMicros);
    state.counters["attempt_us_p99"] = percentile(attemptMicros, 0.99);
    state.counters["attempts_mean"] = mean(attemptsPerPuzzle);
    state.counters["attempts_p99"] = percentile(attemptsPerPuzzle, 0.99);
    state.counters["lookups_per_attempt"] = static_cast<double>(lookups) / count;
    state.counters["allocs_per_attempt"] = static_cast<double>(allocations) / count;
}
BENCHMARK(BM_BuildAttempts)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

// The full-list scan of a crossing word: every word number through the lookup, no allocation.
void BM_CandidateScan(benchmark::State& state)
{
    PlayScene scene(17);
    GameController1Probe p = scene.probe();
    p.setCrossing(p.InWakuNumList().back());
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount();
        p.scanCandidates(1);
        allocations += allocationCount() - before;
        benchmark::DoNotOptimize(p.candidateCount());
    }
    state.counters["allocs_per_scan"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CandidateScan)->Unit(benchmark::kMicrosecond);

// A frame of the play scene, engine only, while the player thinks.
void BM_PlayFrameIdle(benchmark::State& state)
{
    PlayScene scene(17);
    scene.host.run(2.0f);
    for (auto _ : state) {
        scene.host.step(kFrame);
    }
}
BENCHMARK(BM_PlayFrameIdle)->Unit(benchmark::kMicrosecond);

// A frame during the finish: the grid pulses, bonus coins fly, the panel zooms in and the star
// fountain plays; the finish is entered again whenever it ends.
void BM_PlayFrameFinish(benchmark::State& state)
{
    PlayScene scene(17);
    GameController1Probe p = scene.probe();
    const auto enterFinish = [&] {
        p.SeikaiNumberList() = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        p.nextPoint() = 2000;
        p.GameMode() = 9;
        p.timer1() = 1.7f;
    };
    enterFinish();
    for (auto _ : state) {
        scene.host.step(kFrame);
        if (p.GameMode() == 100) {
            state.PauseTiming();
            enterFinish();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayFrameFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
