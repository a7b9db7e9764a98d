/*
 * Times two queries over the same synthetic scene: asking the engine for its draw list, and
 * finding the topmost raycast target under a point. Each benchmark loads the scene into a host of
 * its own and steps it once before the timed loop, so the work of the first frame stays out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

// About 1,000 objects, as on the play screen: a 20 × 20 grid of cells with an image and a letter,
// 26 keys, and a scrolled list of 100 rows of three parts.
void buildPlayLikeScene(engine::Scene& scene)
{
    engine::Object& grid = scene.createObject("Grid");
    for (int i = 0; i < 400; ++i) {
        engine::Object& cell = grid.createChild("Cell");
        // Column i % 20 and row i / 20 at a pitch of 32: cell 0 lies at x -304 and cell 19 at 304,
        // so the columns are centred on 0, while the rows run from y 0 to 608.
        cell.transform().localPosition = {static_cast<float>(i % 20) * 32 - 304, static_cast<float>(i / 20) * 32, 0};
        cell.transform().size = {30, 30};
        cell.addComponent<engine::Image>().sprite = "cell";
        cell.createChild("Letter").addComponent<engine::Text>().text = "A";
    }
    for (int k = 0; k < 26; ++k) {
        engine::Object& key = scene.createObject("Key");
        // Nine keys to a row, 70 apart: key 25 falls in column 7 of row 2, at x 210 and y -540.
        key.transform().localPosition = {static_cast<float>(k % 9) * 70 - 280, -400 - static_cast<float>(k / 9) * 70, 0};
        key.addComponent<engine::Image>();
        key.createChild("Label").addComponent<engine::Text>().text = "K";
    }
    engine::Object& list = scene.createObject("List");
    list.transform().size = {600, 300};
    list.addComponent<engine::Image>();
    engine::Object& content = list.createChild("Content");
    content.transform().size = {600, 6000};
    list.addComponent<engine::ScrollView>().content = content;
    for (int r = 0; r < 100; ++r) {
        engine::Object& row = content.createChild("Row");
        // A hundred rows at a pitch of 60 fill the 6,000 units of the content, of which the 300
        // units of the list can show about five at a time.
        row.transform().localPosition = {0, 3000 - static_cast<float>(r) * 60, 0};
        row.addComponent<engine::Image>();
        row.createChild("Word").addComponent<engine::Text>().text = "word";
        row.createChild("Meaning").addComponent<engine::Text>().text = "意味";
    }
}

void BM_DrawList(benchmark::State& state)
{
    engine::TestHost host;
    host.load("Play", buildPlayLikeScene);
    host.step();
    for (auto _ : state) {
        // DoNotOptimize makes the result count as used, so the compiler cannot drop the call being
        // timed.
        benchmark::DoNotOptimize(host.engine.drawList());
    }
}
BENCHMARK(BM_DrawList);

void BM_HitTest(benchmark::State& state)
{
    engine::TestHost host;
    host.load("Play", buildPlayLikeScene);
    host.step();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::topmostRaycastTarget(host.scene(), {0, 100}));
    }
}
BENCHMARK(BM_HitTest);

}  // namespace
