/*
 * Measures frame times in counter ticks; a clock that stands still or runs backwards counts as
 * zero elapsed time.
 */
#include "desktop/frame_timer.h"

#include <algorithm>

namespace desktop {

float FrameTimer::next(std::uint64_t now)
{
    const std::uint64_t elapsed = now > last_ ? now - last_ : 0;
    last_ = now;
    const double seconds = static_cast<double>(elapsed) / static_cast<double>(ticksPerSecond_);
    return static_cast<float>(std::min<double>(seconds, maxStep));
}

std::uint64_t FrameTimer::untilNextFrame(std::uint64_t now) const
{
    const std::uint64_t elapsed = now > last_ ? now - last_ : 0;
    // At 60 frames and 1,000,000,000 ticks a second the period is 16,666,666: 5,000,000 elapsed
    // leaves 11,666,666, and 13,000,000 leaves 0.
    return elapsed < period_ * 3 / 4 ? period_ - elapsed : 0;
}

}  // namespace desktop
