#pragma once

#include "desktop/front_end.h"
#include "desktop/local_ad_client.h"
#include "desktop/offscreen.h"
#include "desktop/painter.h"
#include "desktop/pango_text.h"
#include "desktop/sprite_catalogue.h"
#include "engine/engine.h"
#include "engine/services/fixed_calendar.h"
#include "engine/services/fixed_network.h"
#include "engine/services/memory_preferences.h"
#include "engine/services/recording_audio.h"
#include "engine/services/recording_log.h"
#include "engine/services/recording_quit.h"
#include "engine/services/seeded_random.h"

namespace desktop {

// The game with no window and no sound, on services fixed for repeatable frames (progress in
// memory, a seeded random, a fixed date, a reachable network), drawn by the real renderer into
// a 720 x 1280 offscreen frame. The scenes are registered by the caller.
class Headless {
public:
    explicit Headless(PangoText& text, unsigned seed = 1);

    engine::MemoryPreferences preferences;
    engine::SeededRandom random;
    engine::FixedCalendar calendar;
    engine::FixedNetwork network;
    engine::RecordingAudio audio;
    engine::MainThreadQueue mainThread;
    LocalAdClient ads;
    engine::RecordingLog log;
    engine::RecordingQuit quit;
    engine::Engine engine;
    Offscreen frame;
    SpriteCatalogue sprites;
    Painter painter;
    FrontEnd frontEnd;

    static constexpr float frameTime = 1.0f / 60.0f;

    void step(float dt = frameTime);
    // Frames of frameTime until at least `seconds` have passed.
    void run(float seconds);
    void draw();
};

}  // namespace desktop
