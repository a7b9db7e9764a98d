#include "engine/services/seeded_random.h"

#include <cmath>

namespace engine {

int SeededRandom::rangeInt(int min, int max)
{
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float SeededRandom::rangeFloat(float min, float max)
{
    // 24 bits, as many as a float holds, over 2^24 - 1 steps: 0 and 1 both come up.
    constexpr float steps = (1u << 24) - 1;
    const float t = static_cast<float>(engine_() >> 8) / steps;
    // Exactly min at 0 and max at 1, and never outside them.
    return std::lerp(min, max, t);
}

}  // namespace engine
