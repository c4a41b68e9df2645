#pragma once
// The forward stack's bot and probe for the simulator and the level check.
// The bot steers with horizontal drags of one finger: it picks the lane
// that keeps the whole chain clear of the obstacles it will pass, leaning
// towards tubs to collect and gates that double the chain.
#include <memory>
#include <string>

#include "game/sim/ModeRun.h"

namespace Popcorn::Sim {

std::unique_ptr<ModeBot> MakeForwardStackBot(const std::string& bot);
ModeProbe ForwardStackProbe();

} // namespace Popcorn::Sim
