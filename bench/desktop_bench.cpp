#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/frame_timer.h"
#include "desktop/game.h"
#include "desktop/headless.h"
#include "desktop/japanese_font.h"
#include "tests/screens/screens.h"

namespace {

desktop::PangoText& text()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

// A drawn frame of a screen of the game, reached as the screen checks reach it.
void drawScreen(benchmark::State& state, const char* scene, const char* screen)
{
    desktop::Headless game(text());
    prepareGame(game);
    screenState(scene, screen).reach(game);
    game.draw();
    for (auto _ : state) {
        game.draw();
    }
}
BENCHMARK_CAPTURE(drawScreen, PlayLevel18, "Main", "level-18")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, TravelPanel, "Menu", "travel")->Unit(benchmark::kMillisecond);

// Process start to the first drawn frame, as main does it: window, store, sound, font, engine,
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

}  // namespace
