/*
 * Checks two sources of network reachability: the desktop rule, which judges a list of network
 * interfaces, and the scripted one, which plays back prepared answers. The desktop rule is fed
 * hand-built ifaddrs lists, so its result doesn't depend on the machine running the test.
 */
#include "engine/platform/DesktopReachability.h"
#include "engine/platform/ScriptedReachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {
namespace {

TEST(ReachabilityTest, DesktopRuleNeedsARunningNonLoopbackInterfaceWithAnAddress) {
    // Only the family fields are filled in; the addresses stay zero, so the expected results rest
    // on the family alone.
    sockaddr_in ipv4 {};
    ipv4.sin_family = AF_INET;
    sockaddr_in6 ipv6 {};
    ipv6.sin6_family = AF_INET6;
    sockaddr link {};
    // A link-layer entry has an address pointer but no IP address, so a check for null alone would
    // wrongly accept it.
    link.sa_family = AF_PACKET;

    struct Case {
        const char* name;
        unsigned flags;
        sockaddr* address;
        NetworkReachability expected;
    };
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    const std::vector<Case> cases = {
        {"loopback only", upRunning | IFF_LOOPBACK, reinterpret_cast<sockaddr*>(&ipv4), NetworkReachability::NotReachable},
        {"up, not running", IFF_UP, reinterpret_cast<sockaddr*>(&ipv4), NetworkReachability::NotReachable},
        {"no address", upRunning, nullptr, NetworkReachability::NotReachable},
        {"link layer only", upRunning, &link, NetworkReachability::NotReachable},
        {"ipv4", upRunning, reinterpret_cast<sockaddr*>(&ipv4), NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ipv6", upRunning, reinterpret_cast<sockaddr*>(&ipv6), NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ifa_name is a pointer to non-const char, so the names need writable arrays.
        char loName[] = "lo";
        char ethName[] = "eth0";
        ifaddrs ethernet {};
        ethernet.ifa_name = ethName;
        ethernet.ifa_flags = c.flags;
        ethernet.ifa_addr = c.address;
        ifaddrs loopback {};
        loopback.ifa_name = loName;
        loopback.ifa_flags = upRunning | IFF_LOOPBACK;
        loopback.ifa_addr = reinterpret_cast<sockaddr*>(&ipv4);
        // Loopback heads the list in every case, so the rule must skip it and follow ifa_next to
        // reach the interface under test.
        loopback.ifa_next = &ethernet;
        EXPECT_EQ(DesktopReachability::FromInterfaces(&loopback), c.expected);
    }
    // A null list means no interfaces at all.
    EXPECT_EQ(DesktopReachability::FromInterfaces(nullptr), NetworkReachability::NotReachable);
    DesktopReachability desktop;
    (void)desktop.Check(); // the machine's real answer: only that it does not fail
}

TEST(ReachabilityTest, ScriptedAnswersInOrderThenKeepsTheLast) {
    ScriptedReachability reachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(reachability.IsReachable());
    // Queued answers follow the one from the constructor. The five checks give no, no, yes, yes,
    // no: the fourth repeats the last queued answer and the fifth comes from Set.
    reachability.Then(NetworkReachability::NotReachable);
    reachability.Then(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(reachability.IsReachable());
    EXPECT_TRUE(reachability.IsReachable()); // a carrier network counts
    EXPECT_TRUE(reachability.IsReachable());
    reachability.Set(NetworkReachability::NotReachable);
    EXPECT_FALSE(reachability.IsReachable());
    EXPECT_EQ(reachability.Checks(), 5);
}

} // namespace
} // namespace engine
