#pragma once
// The runner's bot and probe for the simulator and the level check. The bot
// holds a finger down (the sweepers slow to a fifth) whenever, at the pace
// the sweepers run now, one would be on the track when the runner gets
// there, and letting go would not be safer.
#include <memory>
#include <string>

#include "game/sim/ModeRun.h"

namespace Popcorn::Sim {

std::unique_ptr<ModeBot> MakeRunnerBot(const std::string& bot);
ModeProbe RunnerProbe();

} // namespace Popcorn::Sim
