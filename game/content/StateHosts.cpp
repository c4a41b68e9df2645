/*
 * Lets a caller go from a host's class name to the function that returns its state classes. The
 * table is private to this file and is reached through StateHosts().
 */
#include "game/content/StateHosts.h"

#include "game/idlearcade/StandCustomer.h"
#include "game/sandbox/SandboxCarrier.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/idlearcade/zones/IZone.h"

namespace Popcorn::Content {

namespace {
// Rows store function addresses, so building the table calls none of them.
const StateHostEntry HOSTS[] = {
    {"SandboxCarrier", &Popcorn::Sandbox::SandboxCarrier::StateClasses},
    // The idle-arcade stand: its zone classes share the zone states.
    {"DefaultZone", &Zimra::Tech::IZone::StateClasses},
    {"StationZone", &Zimra::Tech::IZone::StateClasses},
    {"ShelfZone", &Zimra::Tech::IZone::StateClasses},
    {"DeskZone", &Zimra::Tech::IZone::StateClasses},
    {"UpgradeSpotZone", &Zimra::Tech::IZone::StateClasses},
    {"IdleArcadePlayer", &Zimra::Tech::IdleArcadePlayer::StateClasses},
    {"StandCustomer", &Popcorn::IdleArcade::StandCustomer::CustomerStates},
    {"InteractionZone", &Zimra::Tech::InteractionZone::StateClasses},
};
} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const StateHostEntry> StateHosts() { return HOSTS; }

} // namespace Popcorn::Content
