#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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

// A screen of the game reached as the screen checks reach it, and drawn once.
struct ReachedScreen {
    explicit ReachedScreen(const ScreenState& screen)
    {
        prepareGame(game);
        screen.reach(game);
        game.draw();
    }
    desktop::Headless game{text()};
};

// The screen drawn again and again with nothing on it changing.
void steadyFrame(benchmark::State& state, const ScreenState* screen)
{
    ReachedScreen reached(*screen);
    for (auto _ : state) reached.game.draw();
}

// Each frame after a step of the game, as the game plays it; the step itself is not timed.
void steppedFrame(benchmark::State& state, const ScreenState* screen)
{
    ReachedScreen reached(*screen);
    for (auto _ : state) {
        state.PauseTiming();
        reached.game.step();
        state.ResumeTiming();
        reached.game.draw();
    }
}

// Every pixel drawn again each frame, as after the output changed size or lost what it showed.
void wholeFrame(benchmark::State& state, const ScreenState* screen)
{
    ReachedScreen reached(*screen);
    for (auto _ : state) {
        reached.game.painter.redrawAll();
        reached.game.draw();
    }
}

const bool registered = [] {
    for (const ScreenState& screen : screenStates()) {
        const std::string name = "/" + screen.scene + "/" + screen.state;
        benchmark::RegisterBenchmark(("SteadyFrame" + name).c_str(), steadyFrame, &screen)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SteppedFrame" + name).c_str(), steppedFrame, &screen)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WholeFrame" + name).c_str(), wholeFrame, &screen)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// Process start to the first drawn frame, as main does it: window, store, sound, font, engine,
// one step, one drawing, presented. Run it alone in a fresh process for a cold start:
// --benchmark_filter=StartToFirstFrame.
void BM_StartToFirstFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = "/tmp/lexigrid-bench-" + std::to_string(getpid());
    const std::vector<std::string> args{"--data-dir", dir};
    std::unique_ptr<desktop::Game> game;
    for (auto _ : state) {
        game = std::make_unique<desktop::Game>(args);
        game->engine.step(desktop::FrameTimer::maxStep);
        game->frontEnd.draw(game->window.letterbox());
        SDL_RenderPresent(game->window.renderer());
    }
    // Shutting down is not part of starting.
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
