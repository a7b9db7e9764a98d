#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/game.h"
#include "desktop/headless.h"
#include "desktop/japanese_font.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

desktop::PangoText& text()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

engine::Object& placed(engine::Scene& s, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                       engine::Object* parent = nullptr)
{
    engine::Object& o = s.createObject(name, parent);
    o.transform().localPosition = at;
    o.transform().size = size;
    return o;
}

// A screen as busy as the largest puzzle: a background, a 12 x 12 grid of lettered cells, a clue,
// twelve keys and a row of buttons.
void buildGrid(engine::Scene& s)
{
    placed(s, "Back", {}, {720, 1280}).addComponent<engine::Image>().sprite = "bg_main";
    engine::Object& panel = placed(s, "Panel", {0, 160, 0}, {700, 700});
    panel.addComponent<engine::Image>().sprite = "panel";
    panel.getComponent<engine::Image>().sliced = true;
    for (int i = 0; i < 144; ++i) {
        engine::Object& cell = placed(s, "Cell", {-297.0f + 54.0f * (i % 12), 297.0f - 54.0f * (i / 12), 0}, {52, 52}, &panel);
        cell.addComponent<engine::Image>().sprite = "cell";
        engine::Object& letter = placed(s, "Letter", {}, {52, 52}, &cell);
        engine::Text& t = letter.addComponent<engine::Text>();
        t.text = std::string(1, static_cast<char>('a' + i % 26));
        t.fontSize = 36;
        t.bold = true;
        t.alignment = engine::TextAlignment::MiddleCenter;
    }
    engine::Text& clue = placed(s, "Clue", {0, -260, 0}, {680, 90}).addComponent<engine::Text>();
    clue.text = "（名詞）国際的な組織、団体";
    clue.fontSize = 34;
    for (int k = 0; k < 12; ++k) {
        engine::Object& key = placed(s, "Key", {-300.0f + 110.0f * (k % 6), -400.0f - 110.0f * (k / 6), 0}, {100, 100});
        key.addComponent<engine::Image>().sprite = "key";
        key.getComponent<engine::Image>().sliced = true;
        engine::Text& t = placed(s, "KeyLetter", {}, {100, 100}, &key).addComponent<engine::Text>();
        t.text = std::string(1, static_cast<char>('A' + k));
        t.fontSize = 56;
        t.alignment = engine::TextAlignment::MiddleCenter;
    }
}

void BM_DrawBusyGrid(benchmark::State& state)
{
    desktop::Headless game(text());
    game.engine.registerScene("Grid", buildGrid);
    game.engine.loadScene("Grid");
    game.step();
    game.draw();
    for (auto _ : state) {
        game.draw();
    }
}
BENCHMARK(BM_DrawBusyGrid)->Unit(benchmark::kMillisecond);

}  // namespace

// Process start to the first drawn frame, as main does it: store, sound, font, engine, window,
// one step, one drawing, presented. Run it alone in a fresh process for a cold start:
// --benchmark_filter=StartToFirstFrame.
void BM_StartToFirstFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = "/tmp/lexigrid-bench-" + std::to_string(getpid());
    const std::vector<std::string> args{"--data-dir", dir};
    for (auto _ : state) {
        desktop::Game game(args);
        game.engine.step(desktop::FrameTimer::maxStep);
        game.frontEnd.draw(game.window.letterbox());
        SDL_RenderPresent(game.window.renderer());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
