#include "game/content/StateHosts.h"

#include "game/sandbox/SandboxCarrier.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"

namespace Popcorn::Content {

namespace {
const StateHostEntry HOSTS[] = {
    {"SandboxCarrier", &Popcorn::Sandbox::SandboxCarrier::StateClasses},
    {"InteractionZone", &Zimra::Tech::InteractionZone::StateClasses},
};
} // namespace

std::span<const StateHostEntry> StateHosts() { return HOSTS; }

} // namespace Popcorn::Content
