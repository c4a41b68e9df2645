/*
 * Check fetches the interface list from the system, lets FromInterfaces judge it and frees it
 * again. The verdict is either local area network or not reachable; the carrier value is never
 * produced here. A failed query counts as not reachable.
 */
#include "engine/platform/DesktopReachability.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <string>
#include <sys/socket.h>

namespace engine {

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "not reachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "reachable via carrier data network";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "reachable via local area network";
    }
    // Reached when the value matches no enumerator, for example after a cast from an integer.
    return "unknown";
}

NetworkReachability DesktopReachability::FromInterfaces(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // Up is the administrative state and running means the link is operational, so an enabled
        // port with no cable is skipped.
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0)
            continue;
        // getifaddrs may list an interface without an address, so this check must precede the read
        // of sa_family.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability DesktopReachability::Check() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Reachability: getifaddrs failed: ") + std::strerror(errno));
        return NetworkReachability::NotReachable;
    }
    NetworkReachability result = FromInterfaces(interfaces);
    freeifaddrs(interfaces);
    return result;
}

} // namespace engine
