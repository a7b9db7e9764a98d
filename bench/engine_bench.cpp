/*
 * Measures engine costs on large synthetic scenes: a whole frame step, a component lookup by type,
 * and the frame that follows the destruction of many objects. The first two run on one busy scene
 * that stays loaded, while the third uses its scene up and so builds a new host in each iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

class Spinner : public engine::Component {
protected:
    // Scaling by the frame's delta time keeps the turning speed independent of the frame length: a
    // frame of 0.1 s turns by 9.
    void update() override { object().transform().rotate({0, 0, 90.0f * engine().clock().deltaTime()}); }
};

class Idle : public engine::Component {};

// 2,000 objects in 100 panels of 19 children each; 500 of them turn every frame.
void buildBusyScene(engine::Scene& scene)
{
    int spinners = 0;
    for (int p = 0; p < 100; ++p) {
        engine::Object& panel = scene.createObject("Panel");
        panel.addComponent<engine::Image>();
        for (int c = 0; c < 19; ++c) {
            engine::Object& child = panel.createChild("Cell");
            child.addComponent<engine::Text>();
            child.addComponent<Idle>();
            // Children 0, 4, 8, 12 and 16 qualify, five per panel, so 100 panels give exactly 500
            // and the cap is reached only in the last one.
            if (spinners < 500 && c % 4 == 0) {
                child.addComponent<Spinner>();
                ++spinners;
            }
        }
    }
}

void BM_FrameStep(benchmark::State& state)
{
    engine::TestHost host;
    host.load("Busy", buildBusyScene);
    host.step();
    for (auto _ : state) {
        host.step();
    }
}
BENCHMARK(BM_FrameStep);

void BM_ComponentLookupByType(benchmark::State& state)
{
    engine::TestHost host;
    host.load("Busy", buildBusyScene);
    host.step();
    // Child 0 meets c % 4 == 0, so it carries a Spinner, added after its Text and Idle: the lookup
    // measured is one that finds its component.
    const engine::Object& cell = host.scene().root(0).child(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cell.tryGetComponent<Spinner>());
    }
}
BENCHMARK(BM_ComponentLookupByType);

// A page of the menu rebuilt: range(0) rows, each an object with a component, are removed in one
// frame from among 3,000 objects that stay.
void BM_RemoveRowsAmongOthers(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    std::unique_ptr<engine::TestHost> host;
    for (auto _ : state) {
        state.PauseTiming();
        // Assigning the new host also destroys the one from the previous iteration, which is why
        // this too happens while the timer is paused.
        host = std::make_unique<engine::TestHost>();
        host->load("Page", [&](engine::Scene& scene) {
            for (int i = 0; i < 3000; ++i) scene.createObject("Other").addComponent<Idle>();
            for (int i = 0; i < rows; ++i) scene.createObject("Row").addComponent<Idle>();
        });
        host->step();
        for (engine::Object* root : host->scene().roots()) {
            if (root->name() == "Row") host->engine.destroy(*root);
        }
        // The destroy calls above are not timed; only the step below is.
        state.ResumeTiming();
        host->step();
    }
}
BENCHMARK(BM_RemoveRowsAmongOthers)->Arg(400)->Arg(1200)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
