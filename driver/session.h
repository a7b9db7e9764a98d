#pragma once

#include <cstdint>
#include <string>

#include "driver/quiet_services.h"
#include "driver/watched_preferences.h"
#include "engine/engine.h"
#include "engine/services/fake_text_metrics.h"
#include "engine/services/fixed_network.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/recording_quit.h"
#include "engine/services/seeded_random.h"
#include "scenes/menu_scene.h"

namespace driver {

// The game (its two scenes) without a window on a given preference store, watched (see WatchedPreferences), on
// quiet seeded services: the same seed and the same input play the same game. A day of the
// calendar passes every secondsPerDay of game time.
class Session {
public:
    static constexpr float frameTime = 1.0f / 60.0f;

    Session(engine::Preferences& store, std::uint32_t seed, double secondsPerDay = 600.0,
            std::string firstScene = kMenuScene);

    WatchedPreferences preferences;
    engine::SeededRandom random;
    GameCalendar calendar;
    engine::FixedNetwork network;
    SilentAudio audio;
    engine::MainThreadQueue mainThread;
    InstantAdClient ads{mainThread};
    FaultLog log;
    engine::RecordingQuit quit;
    engine::FakeTextMetrics textMetrics;
    engine::Engine engine;

    // One frame. A quit asked for starts the game again at its first scene, as a player would.
    void step(float dt = frameTime);
    // The object of that name that is on, or nullptr.
    engine::Object* find(std::string_view name) const { return engine.find(name); }

    std::uint64_t frames() const { return frames_; }
    int restarts() const { return restarts_; }

private:
    std::string firstScene_;
    std::uint64_t frames_ = 0;
    int restarts_ = 0;
};

}  // namespace driver
