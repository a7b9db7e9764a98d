#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "desktop/frame_loop.h"
#include "desktop/headless.h"
#include "desktop/japanese_font.h"
#include "tests/screens/screens.h"

namespace {

desktop::PangoText& text()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct LoopLoad {
    double cpuPerWall = 0.0;  // the process's CPU seconds (all its threads) per wall second
    double framesPerSecond = 0.0;
};

// A game reached on the headless services (as the screen checks reach its screens) in the
// game's window, drawn by the renderer the window chose, through the front end's own loop.
struct WindowedGame {
    explicit WindowedGame(desktop::Window& window)
        : window(window), painter(window.renderer(), game.sprites, text()), frontEnd(game.engine, game.ads, painter)
    {
        prepareGame(game);
    }

    LoopLoad run(int frames)
    {
        desktop::FlagQuit quit;
        int left = frames;
        const double cpu = processCpuSeconds();
        const double wall = wallSeconds();
        desktop::runFrames(window, frontEnd, quit, [&](float dt) {
            if (left-- == 0) quit.quit();
            game.step(dt);
            frontEnd.advance(dt);
        });
        const double seconds = wallSeconds() - wall;
        return {(processCpuSeconds() - cpu) / seconds, frames / seconds};
    }

    desktop::Window& window;
    desktop::Headless game{text()};
    desktop::Painter painter;
    desktop::FrontEnd frontEnd;
};

std::unique_ptr<desktop::Window> openWindow(benchmark::State& state)
{
    try {
        auto window = std::make_unique<desktop::Window>("LexiGrid");
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window->renderer(), &info);
        state.SetLabel(info.name);
        return window;
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

constexpr int measuredFrames = 300;

// A screen of the game held for five seconds at the loop's own frame rate. Needs a display
// (bench/frame_loop.sh runs each in a virtual one, in a process of its own).
void frameLoop(benchmark::State& state, const char* scene, const char* screen)
{
    const auto window = openWindow(state);
    if (!window) return;
    WindowedGame windowed(*window);
    screenState(scene, screen).reach(windowed.game);
    LoopLoad load;
    for (auto _ : state) load = windowed.run(measuredFrames);
    state.counters["cpu_per_wall"] = load.cpuPerWall;
    state.counters["frames_per_s"] = load.framesPerSecond;
    state.counters["resident_mb"] = residentMegabytes();
}
BENCHMARK_CAPTURE(frameLoop, Title, "Menu", "title")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frameLoop, PlayLevel18, "Main", "level-18")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frameLoop, TravelPanel, "Menu", "travel")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Every screen in turn in one window, each reached in a fresh game and shown for a second: the
// resident memory after them all, and at most.
void BM_FrameLoopEveryScreen(benchmark::State& state)
{
    const auto window = openWindow(state);
    if (!window) return;
    for (auto _ : state) {
        for (const ScreenState& each : screenStates()) {
            WindowedGame windowed(*window);
            each.reach(windowed.game);
            windowed.run(60);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["resident_mb"] = residentMegabytes();
    state.counters["peak_resident_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FrameLoopEveryScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
