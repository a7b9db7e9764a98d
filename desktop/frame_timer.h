#pragma once

#include <cstdint>

namespace desktop {

// The delta time of each frame, measured between frames. A stall longer than maxStep (a
// debugger, a suspended machine, a window being dragged) is stepped as one frame of maxStep,
// so timers and animations slow down for that frame instead of leaping ahead.
class FrameTimer {
public:
    static constexpr float maxStep = 0.1f;

    FrameTimer(std::uint64_t now, std::uint64_t ticksPerSecond) : last_(now), ticksPerSecond_(ticksPerSecond) {}

    // Seconds since the previous call (or since construction), at most maxStep.
    float next(std::uint64_t now);

private:
    std::uint64_t last_;
    std::uint64_t ticksPerSecond_;
};

}  // namespace desktop
