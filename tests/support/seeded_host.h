#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/services/seeded_random.h"
#include "engine/services/test_services.h"
#include "engine/test_host.h"

// A headless engine on the test services whose random numbers come from a seed instead of a
// script: the same seed plays the same game.
class SeededHost {
public:
    explicit SeededHost(std::uint32_t seed) : random(seed) {}

    engine::TestServices services;
    engine::SeededRandom random;
    engine::Engine engine{services.services(random)};

    void load(const std::string& name, engine::SceneBuilder builder)
    {
        engine.registerScene(name, std::move(builder));
        engine.loadScene(name);
    }
    void step(float dt = 1.0f / 60.0f) { engine.step(dt); }
    // Steps frames of dt until at least `seconds` have passed, as TestHost::run does.
    void run(float seconds, float dt = 1.0f / 60.0f)
    {
        for (int frame = engine::runFrames(seconds, dt); frame > 0; --frame) {
            engine.step(dt);
        }
    }
    void click(engine::Object& object) { engine.click(object); }
    engine::Scene& scene() const { return engine.scene(); }
    const std::vector<std::string>& logLines() const { return services.log.lines(); }
};
