#pragma once

namespace engine {

class Network {
public:
    virtual ~Network() = default;
    // Whether the machine has a network connection beyond itself.
    virtual bool reachable() const = 0;
};

}  // namespace engine
