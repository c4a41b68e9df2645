#include "game/content/StateHosts.h"

#include "game/sandbox/SandboxCarrier.h"

namespace Popcorn::Content {

namespace {
const StateHostEntry HOSTS[] = {
    {"SandboxCarrier", &Popcorn::Sandbox::SandboxCarrier::StateClasses},
};
} // namespace

std::span<const StateHostEntry> StateHosts() { return HOSTS; }

} // namespace Popcorn::Content
