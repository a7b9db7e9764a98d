/*
 * Wires the services into the engine and drives it frame by frame, starting over after a quit.
 */
#include "driver/session.h"

#include "scenes/game_scenes.h"

namespace driver {

Session::Session(engine::Preferences& store, std::uint32_t seed, double secondsPerDay, std::string firstScene)
    : preferences(store),
      random(seed),
      calendar(secondsPerDay),
      engine({preferences, random, calendar, network, audio, ads, log, quit, mainThread, textMetrics}),
      firstScene_(std::move(firstScene))
{
    registerGameScenes(engine);
    engine.loadScene(firstScene_);
}

void Session::step(float dt)
{
    if (quit.requested()) {
        // Reset in place, because the engine was given this very object; left set, the request
        // would restart the game every frame.
        quit = engine::RecordingQuit();
        ++restarts_;
        engine.loadScene(firstScene_);
    }
    // Set before the step, so the frame sees the current date.
    calendar.setTime(engine.clock().preciseTime());
    engine.step(dt);
    ++frames_;
}

}  // namespace driver
