#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/services/test_services.h"

namespace engine {

// Frames of dt that make at least `seconds`, counted rather than added up in floats:
// runFrames(1.0f, 1.0f / 60) is 60.
int runFrames(float seconds, float dt);

// A headless engine on the test services, for tests of scenes and components.
class TestHost {
public:
    TestHost();

    TestServices services;
    Engine engine;

    // Registers the scene and asks for it; it loads at the next step.
    void load(const std::string& name, SceneBuilder builder);

    void step(float dt = 1.0f / 60.0f);
    // Steps frames of dt until at least `seconds` have passed, counting frames rather than adding
    // up floats: run(1.0f) is 60 frames of 1/60 s.
    void run(float seconds, float dt = 1.0f / 60.0f);
    // Presses the object's button; refuses an object that is not active.
    void click(Object& object) { engine.click(object); }

    Scene& scene() const { return engine.scene(); }
    Object& find(std::string_view name) const;

    std::vector<Engine::PendingCallInfo> pendingCalls() const { return engine.pendingCalls(); }
    std::vector<std::string> pendingCallNames() const;
    const std::vector<std::string>& logLines() const { return services.log.lines(); }
};

}  // namespace engine
