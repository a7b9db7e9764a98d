/*
 * Keeps waiting calls in request order, each stamped with a rising number, and scans the whole
 * list to take the earliest one due.
 */
#include "engine/delayed_calls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::schedule(Component& target, std::string method, double due)
{
    calls_.push_back({&target, std::move(method), due, nextSequence_++});
}

void DelayedCalls::cancel(const Component& target, std::string_view method)
{
    std::erase_if(calls_, [&](const Call& c) { return c.target == &target && c.method == method; });
}

void DelayedCalls::cancelAll(const Component& target)
{
    std::erase_if(calls_, [&](const Call& c) { return c.target == &target; });
}

bool DelayedCalls::has(const Component& target, std::string_view method) const
{
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target == &target && c.method == method; });
}

std::optional<DelayedCalls::Call> DelayedCalls::popDue(double now, std::uint64_t sequenceLimit)
{
    auto best = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        // Calls stamped at or past the limit are passed over, so a caller that fixes the limit
        // before its loop is not kept busy by calls requested meanwhile.
        if (it->due > now || it->sequence >= sequenceLimit) {
            continue;
        }
        // Strictly less keeps the earlier request on a tie: of calls due at 2.0, 1.5 and 1.5, the
        // second is taken.
        if (best == calls_.end() || it->due < best->due) {
            best = it;
        }
    }
    if (best == calls_.end()) {
        return std::nullopt;
    }
    Call call = std::move(*best);
    calls_.erase(best);
    return call;
}

}  // namespace engine
