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

}  // namespace desktop
