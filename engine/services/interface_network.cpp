/*
 * Judges reachability from the system's list of network interfaces, without sending anything: the
 * first entry that passes interfaceConnects settles it.
 */
#include "engine/services/interface_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

bool interfaceConnects(unsigned int flags, const sockaddr* address)
{
    const unsigned int wanted = IFF_UP | IFF_RUNNING;
    // Both wanted flags must be set. An entry may have no address, so null is ruled out before the
    // family is read.
    if ((flags & wanted) != wanted || (flags & IFF_LOOPBACK) != 0 || address == nullptr) return false;
    return address->sa_family == AF_INET || address->sa_family == AF_INET6;
}

bool InterfaceNetwork::reachable() const
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        found = interfaceConnects(entry->ifa_flags, entry->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine
