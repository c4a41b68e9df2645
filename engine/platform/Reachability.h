#pragma once
// Network reachability, tested at each query. Any network, carrier or local
// area, counts as connected. Backends: DesktopReachability (the machine's
// interfaces), ScriptedReachability (tests).
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view ToString(NetworkReachability reachability);

class IReachability {
public:
    virtual ~IReachability() = default;

    virtual NetworkReachability Check() = 0;
    bool IsReachable() { return Check() != NetworkReachability::NotReachable; }
};

} // namespace engine
