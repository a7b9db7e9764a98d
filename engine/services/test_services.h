#pragma once

#include "engine/services/fake_ad_client.h"
#include "engine/services/fake_text_metrics.h"
#include "engine/services/fixed_calendar.h"
#include "engine/services/fixed_network.h"
#include "engine/services/memory_preferences.h"
#include "engine/services/recording_audio.h"
#include "engine/services/recording_log.h"
#include "engine/services/recording_quit.h"
#include "engine/services/scripted_random.h"
#include "engine/services/services.h"

namespace engine {

// One test double of every service, for a headless engine in tests.
struct TestServices {
    MainThreadQueue mainThread;
    MemoryPreferences preferences;
    ScriptedRandom random;
    FixedCalendar calendar;
    FixedNetwork network;
    RecordingAudio audio;
    FakeAdClient ads{mainThread};
    RecordingLog log;
    RecordingQuit quit;
    FakeTextMetrics textMetrics;

    Services services() { return services(random); }
    // The same doubles with another source of random numbers, such as a seeded one.
    Services services(Random& source)
    {
        return {preferences, source, calendar, network, audio, ads, log, quit, mainThread, textMetrics};
    }
};

}  // namespace engine
