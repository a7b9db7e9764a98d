#pragma once

namespace engine {

// The frame clock: the current frame's delta time and the time since start, in seconds.
// It survives scene loads.
class Clock {
public:
    float deltaTime() const { return deltaTime_; }
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }

    void advance(float dt)
    {
        deltaTime_ = dt;
        time_ += dt;
    }

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
};

}  // namespace engine
