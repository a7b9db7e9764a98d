/*
 * Answers reachable() from a stored flag, true unless the constructor is told otherwise, until
 * set() changes it.
 */
#pragma once

#include "engine/services/network.h"

namespace engine {

// Reachability that a test sets.
class FixedNetwork : public Network {
public:
    explicit FixedNetwork(bool reachable = true) : reachable_(reachable) {}

    bool reachable() const override { return reachable_; }
    void set(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
