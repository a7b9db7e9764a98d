/*
 * Feeds hand-made interface flags and addresses to interfaceConnects, so the outcome does not
 * depend on the machine's real interfaces.
 */
#include "engine/services/interface_network.h"

#include <gtest/gtest.h>

#include <net/if.h>
#include <sys/socket.h>

#include <vector>

namespace engine {
namespace {

TEST(InterfaceNetwork, CountsOnlyARunningOutwardInterfaceWithAnIpAddress)
{
    struct Case {
        const char* name;
        unsigned int flags;
        int family;  // -1: no address
        bool connects;
    };
    // Both bits are required: the "down" row lacks IFF_UP, the "no carrier" row lacks IFF_RUNNING,
    // and each is refused.
    constexpr unsigned int live = IFF_UP | IFF_RUNNING;
    const std::vector<Case> cases = {
        {"ipv4", live, AF_INET, true},
        {"ipv6", live, AF_INET6, true},
        {"loopback", live | IFF_LOOPBACK, AF_INET, false},
        {"down", IFF_RUNNING, AF_INET, false},
        {"no carrier", IFF_UP, AF_INET, false},
        {"link layer only", live, AF_PACKET, false},
        {"no address", live, -1, false},
    };
    for (const Case& c : cases) {
        sockaddr address{};
        address.sa_family = static_cast<sa_family_t>(c.family);
        // For -1 a null pointer is passed, so the family cast above plays no part in that row.
        EXPECT_EQ(interfaceConnects(c.flags, c.family < 0 ? nullptr : &address), c.connects) << c.name;
    }
}

}  // namespace
}  // namespace engine
