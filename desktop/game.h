#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "desktop/flag_quit.h"
#include "desktop/front_end.h"
#include "desktop/local_ad_client.h"
#include "desktop/opened_store.h"
#include "desktop/painter.h"
#include "desktop/pango_text.h"
#include "desktop/sdl_audio.h"
#include "desktop/sprite_catalogue.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/services/interface_network.h"
#include "engine/services/local_calendar.h"
#include "engine/services/seeded_random.h"
#include "engine/services/stderr_log.h"

namespace desktop {

// One run of the game in a window: the real services, the engine with the scenes registered and
// the entry scene asked for, and what draws and takes input. When the saved progress needs
// telling about, a notice is up; when it cannot be opened or another run holds it, only that
// notice is (see startGame), and its button quits.
struct Game {
    // storeArgs: the command-line arguments that choose the data directory. Throws
    // std::runtime_error when no data directory is known, or the font or the window cannot be had.
    explicit Game(std::span<const std::string> storeArgs);

    engine::Preferences& preferences() { return *store.preferences; }

    // First, so that with no display the run ends before it touches the store or the sound.
    Window window;
    engine::StderrLog log;
    std::filesystem::path storeFile;
    OpenedStore store;
    engine::SeededRandom random;
    engine::LocalCalendar calendar;
    engine::InterfaceNetwork network;
    engine::MainThreadQueue mainThread;
    SdlAudio audio;
    LocalAdClient ads;
    FlagQuit quit;
    PangoText text;
    engine::Engine engine;
    SpriteCatalogue sprites;
    Painter painter;
    FrontEnd frontEnd;

    // One frame's time passed in the interstitial, the engine and the front end.
    void step(float dt);
};

}  // namespace desktop
