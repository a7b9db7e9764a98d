/*
 * Replays a queue of expected calls: the expect methods check and append, and both range methods
 * go through take, which compares the request with the front entry. Order therefore matters across
 * both kinds, since ints and floats share one queue.
 */
#include "engine/services/scripted_random.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

std::string number(double value, bool isInt)
{
    if (isInt) return std::to_string(static_cast<long long>(value));
    std::array<char, 32> text{};
    // Converting back to float gives the shortest digits that identify it: 0.1f prints as 0.1, not
    // as its longer double expansion.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value)).ptr;
    return std::string(text.data(), end);
}

}  // namespace

void ScriptedRandom::expectInt(int min, int max, int value)
{
    // The upper end is excluded: (0, 3) accepts 0 to 2, while an empty range such as (5, 5)
    // accepts only 5.
    const bool inRange = max <= min ? value == min : value >= min && value < max;
    const Call call{true, double(min), double(max), double(value)};
    if (!inRange) throw std::logic_error("ScriptedRandom: cannot queue " + describe(call, true));
    expected_.push_back(call);
}

void ScriptedRandom::expectFloat(float min, float max, float value)
{
    // The second half admits reversed ends, so (1, 0) accepts 0.5.
    const bool inRange = (value >= min && value <= max) || (value >= max && value <= min);
    const Call call{false, min, max, value};
    if (!inRange) throw std::logic_error("ScriptedRandom: cannot queue " + describe(call, true));
    expected_.push_back(call);
}

int ScriptedRandom::rangeInt(int min, int max) { return static_cast<int>(take({true, double(min), double(max), 0})); }

float ScriptedRandom::rangeFloat(float min, float max) { return static_cast<float>(take({false, min, max, 0})); }

double ScriptedRandom::take(const Call& asked)
{
    if (expected_.empty()) {
        throw std::logic_error("ScriptedRandom: nothing queued, but asked for " + describe(asked, false));
    }
    const Call next = expected_.front();
    // Exact comparison is enough, because both sides were widened to double without loss. A
    // mismatch throws before the pop, so the expectation stays queued.
    if (next.isInt != asked.isInt || next.min != asked.min || next.max != asked.max) {
        throw std::logic_error("ScriptedRandom: expected " + describe(next, true) + ", but asked for " +
                               describe(asked, false));
    }
    expected_.pop_front();
    return next.value;
}

std::string ScriptedRandom::describe(const Call& call, bool withValue)
{
    std::string text = std::string(call.isInt ? "rangeInt(" : "rangeFloat(") + number(call.min, call.isInt) +
                       ", " + number(call.max, call.isInt) + ")";
    if (withValue) text += " -> " + number(call.value, call.isInt);
    return text;
}

}  // namespace engine
