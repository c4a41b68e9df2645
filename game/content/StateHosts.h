#pragma once
// The game's state hosts by class name, for the authoring tool's
// "states rebuild HOST". A new host class adds one row in StateHosts.cpp.
#include <span>

#include "zimra/idlearcade/states/StateClasses.h"

namespace Popcorn::Content {

struct StateHostEntry {
    const char* name;  // the host's class name, as its asset folder is named
    const Zimra::Tech::StateClassList& (*classes)();
};

std::span<const StateHostEntry> StateHosts();

} // namespace Popcorn::Content
