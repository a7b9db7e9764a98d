#pragma once

#include <cstdint>
#include <random>

#include "engine/services/random.h"

namespace engine {

// Pseudo-random numbers from a seed: the same seed gives the same sequence.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    int rangeInt(int min, int max) override;
    // One of 2^24 evenly spaced values from min to max, both included, each as likely. Also
    // defined when max < min: the result then lies in [max, min].
    float rangeFloat(float min, float max) override;

private:
    std::mt19937 engine_;
};

}  // namespace engine
