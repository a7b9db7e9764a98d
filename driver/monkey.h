#pragma once

#include <cstdint>
#include <random>

#include "engine/engine.h"

namespace driver {

// Presses random points of the canvas through the pointer, as a child handed the game would:
// mostly taps, anywhere or on something drawn, now and then a drag or a wheel turn.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // One gesture.
    void act(engine::Engine& engine);

private:
    engine::Vector2 anywhere();
    engine::Vector2 onSomethingDrawn(const engine::Engine& engine);
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    std::mt19937 random_;
};

}  // namespace driver
