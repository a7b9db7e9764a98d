#include <SDL.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/events.h"
#include "desktop/flag_quit.h"
#include "desktop/frame_timer.h"
#include "desktop/front_end.h"
#include "desktop/japanese_font.h"
#include "desktop/local_ad_client.h"
#include "desktop/painter.h"
#include "desktop/pango_text.h"
#include "desktop/sdl_audio.h"
#include "desktop/sprite_catalogue.h"
#include "desktop/store_notice.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/services/interface_network.h"
#include "engine/services/local_calendar.h"
#include "engine/services/preferences_path.h"
#include "engine/services/seeded_random.h"
#include "engine/services/sqlite_preferences.h"
#include "engine/services/stderr_log.h"

namespace {

int play(const desktop::CommandLine& line)
{
    engine::StderrLog log;
    engine::SqlitePreferences preferences(engine::preferencesPath(line.storeArgs, engine::processEnvironment), log);
    engine::SeededRandom random(std::random_device{}());
    engine::LocalCalendar calendar;
    engine::InterfaceNetwork network;
    engine::MainThreadQueue mainThread;
    desktop::SdlAudio audio(log);
    desktop::LocalAdClient ads(mainThread, network);
    desktop::FlagQuit quit;
    desktop::PangoText text(desktop::japaneseFontFamily());
    engine::Engine engine({preferences, random, calendar, network, audio, ads, log, quit, mainThread, text});

    desktop::Window window("LexiGrid");
    desktop::SpriteCatalogue sprites(LEXIGRID_ASSETS_DIR, log);
    desktop::Painter painter(window.renderer(), sprites, text);
    desktop::FrontEnd frontEnd(engine, ads, painter);
    const engine::PreferenceStatus status = preferences.status();
    if (desktop::refusesToRun(status)) {
        std::cerr << "lexigrid: another run of the game is using " << status.file.string() << "\n";
    }
    if (const auto notice = desktop::storeNotice(status)) {
        frontEnd.showNotice(*notice, [&] {
            if (desktop::refusesToRun(status)) quit.quit();
        });
    }

    desktop::FrameTimer timer(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
    while (!quit.requested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) desktop::dispatch(event, window, frontEnd, quit);
        const float dt = timer.next(SDL_GetPerformanceCounter());
        ads.advance(dt);
        engine.step(dt);
        frontEnd.draw(window.letterbox());
        SDL_RenderPresent(window.renderer());
    }
    preferences.commit();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const desktop::CommandLine line = desktop::parseCommandLine(args);
        if (line.help) {
            std::cout << desktop::usage();
            return 0;
        }
        return play(line);
    } catch (const std::exception& e) {
        std::cerr << "lexigrid: " << e.what() << "\n";
        return 1;
    }
}
