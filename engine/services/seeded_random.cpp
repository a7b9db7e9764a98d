#include "engine/services/seeded_random.h"

namespace engine {

int SeededRandom::rangeInt(int min, int max)
{
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float SeededRandom::rangeFloat(float min, float max)
{
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
    return min + (max - min) * t;
}

}  // namespace engine
