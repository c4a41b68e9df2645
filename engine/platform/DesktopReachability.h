#pragma once
// Reachability from the machine's interfaces (getifaddrs): reachable over the
// local area network when some interface other than loopback is up and
// running and has an IPv4 or IPv6 address. It does not contact any host.
#include "engine/platform/Reachability.h"

struct ifaddrs;

namespace engine {

class DesktopReachability final : public IReachability {
public:
    NetworkReachability Check() override;

    // The rule on a list as getifaddrs returns it (tests feed their own).
    static NetworkReachability FromInterfaces(const ifaddrs* interfaces);
};

} // namespace engine
