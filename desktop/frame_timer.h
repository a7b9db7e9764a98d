#pragma once

#include <cstdint>

namespace desktop {

// The delta time of each frame, measured between frames, and the wait that keeps frames to the
// display's rate when presenting does not wait for the display (software rendering, no vsync).
// A stall longer than maxStep (a debugger, a suspended machine, a window being dragged) is
// stepped as one frame of maxStep, so timers and animations slow down for that frame instead of
// leaping ahead.
class FrameTimer {
public:
    static constexpr float maxStep = 0.1f;

    FrameTimer(std::uint64_t now, std::uint64_t ticksPerSecond, int framesPerSecond = 60)
        : last_(now), ticksPerSecond_(ticksPerSecond), period_(ticksPerSecond / framesPerSecond)
    {
    }

    // Seconds since the previous call (or since construction), at most maxStep.
    float next(std::uint64_t now);

    // Ticks to wait, once the frame begun at the last next() is presented, before the next one:
    // the rest of the frame period when the frame took less than three quarters of it, else
    // none (presenting waited for the display, or the frame ran late), so a display that paces
    // the frames is never waited for twice.
    std::uint64_t untilNextFrame(std::uint64_t now) const;

private:
    std::uint64_t last_;
    std::uint64_t ticksPerSecond_;
    std::uint64_t period_;
};

}  // namespace desktop
