#include <benchmark/benchmark.h>

#include <string>

#include "scenes/game_scenes.h"
#include "tests/support/seeded_host.h"

namespace {

const char* const kScenes[] = {"Menu", "Main"};

// One iteration is one scene switch: the scene loaded again (the old one unloaded) and its first
// frame, as when the player goes between the menu and a puzzle.
void BM_SceneSwitch(benchmark::State& state)
{
    const std::string name = kScenes[state.range(0)];
    state.SetLabel(name);
    SeededHost host(5);
    registerGameScenes(host.engine);
    for (auto _ : state) {
        host.engine.loadScene(name);
        host.step();
    }
}
BENCHMARK(BM_SceneSwitch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
