#pragma once

#include "engine/services/network.h"

struct sockaddr;

namespace engine {

// Reachable while some network interface is up and running, is not the
// loopback, and has an IPv4 or IPv6 address.
class InterfaceNetwork : public Network {
public:
    bool reachable() const override;
};

// The test applied to one entry of the interface list (flags as IFF_*).
bool interfaceConnects(unsigned int flags, const sockaddr* address);

}  // namespace engine
