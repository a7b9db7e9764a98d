/*
 * Runs an engine on the test services and advances it in explicit steps. A test calls load, then
 * steps at least once before find can see the scene's objects.
 */
#include "engine/test_host.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// services is declared before engine in the class, so it is already constructed when the engine
// takes it.
TestHost::TestHost() : engine(services.services()) {}

void TestHost::load(const std::string& name, SceneBuilder builder)
{
    engine.registerScene(name, std::move(builder));
    engine.loadScene(name);
}

void TestHost::step(float dt)
{
    engine.step(dt);
}

// Zero seconds gives ceil(-0.001), which is 0 frames; 0.06 s at 1/60 s is 3.6 frames and rounds up
// to 4.
int runFrames(float seconds, float dt)
{
    // 1.0f / (1.0f / 60) is a little over 60; a thousandth of a frame is rounding, not time.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-3));
}

void TestHost::run(float seconds, float dt)
{
    for (int frame = runFrames(seconds, dt); frame > 0; --frame) {
        engine.step(dt);
    }
}

Object& TestHost::find(std::string_view name) const
{
    Object* found = engine.find(name);
    if (!found) {
        throw std::logic_error("no active object named \"" + std::string(name) + "\"");
    }
    return *found;
}

std::vector<std::string> TestHost::pendingCallNames() const
{
    std::vector<std::string> names;
    for (const auto& call : engine.pendingCalls()) {
        names.push_back(call.method);
    }
    return names;
}

}  // namespace engine
