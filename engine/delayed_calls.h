#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Calls of components' exposed methods by name, waiting for their due time.
class DelayedCalls {
public:
    struct Call {
        Component* target = nullptr;
        std::string method;
        double due = 0.0;
        std::uint64_t sequence = 0;
    };

    void schedule(Component& target, std::string method, double due);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    // Cancels every call for which drop(call) is true, in one pass.
    template <class Drop>
    void cancelIf(Drop drop)
    {
        std::erase_if(calls_, drop);
    }
    bool has(const Component& target, std::string_view method) const;

    // The next sequence number: calls requested from now on have at least this number.
    std::uint64_t nextSequence() const { return nextSequence_; }
    // Removes and returns the earliest call due at `now` (ties in request order) among those
    // requested before `sequenceLimit`.
    std::optional<Call> popDue(double now, std::uint64_t sequenceLimit);

    const std::vector<Call>& pending() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
