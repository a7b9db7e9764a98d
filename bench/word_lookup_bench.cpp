/*
 * Measures the time and heap allocations of looking up each word number in turn. The number goes
 * in through one field of the lookup object and the result is left in another, so the calls share
 * state and each overwrites the last.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/vocabulary_setup.h"

namespace {

// One scan of the crossword builder: every word number through the lookup.
void BM_PickUpTangoGetScan(benchmark::State& state)
{
    engine::TestHost host;
    ListConect* lookup = nullptr;
    host.load("Words", [&](engine::Scene& s) { lookup = &addVocabulary(s); });
    host.step();
    const int words = lookup->listAllSuu;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount();
        for (int n = 0; n < words; ++n) {
            lookup->pickupNum = n;
            lookup->PickUpTangoGet();
            benchmark::DoNotOptimize(lookup->pickupTangos);
        }
        allocations += allocationCount() - before;
    }
    state.counters["words"] = words;
    // kIsRate divides the lookups by the elapsed time and kInvert turns that into seconds per
    // lookup: 1,000 scans of 2,000 words in 4 s give 2 µs.
    state.counters["time_per_lookup"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * words, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_scan"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PickUpTangoGetScan);

}  // namespace
