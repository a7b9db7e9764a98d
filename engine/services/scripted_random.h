#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/services/random.h"

namespace engine {

// Random numbers a test lays down in advance. Each call must match the next
// expectation in kind and range and returns its value; a call that does not,
// or one with nothing left to return, throws std::logic_error naming what was
// expected and what was asked.
class ScriptedRandom : public Random {
public:
    // Throw std::logic_error when value lies outside the range itself.
    void expectInt(int min, int max, int value);
    void expectFloat(float min, float max, float value);

    int rangeInt(int min, int max) override;
    float rangeFloat(float min, float max) override;

    std::size_t pending() const { return expected_.size(); }

private:
    // Doubles hold every int and every float exactly.
    struct Call {
        bool isInt;
        double min;
        double max;
        double value;
    };

    double take(const Call& asked);
    static std::string describe(const Call& call, bool withValue);

    std::deque<Call> expected_;
};

}  // namespace engine
