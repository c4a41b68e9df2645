#pragma once
// What the mode scenes' simulator runs share: the level list, the bot by
// name, one row per level (level, result, the mode's figure, coins,
// simulated and wall seconds), --json, --expect, --record and --replay.
#include <string>

#include "Options.h"
#include "game/sim/ModeRun.h"

namespace popcornsim {

struct ModeScene {
    const char* scene;
    const char* levelList;  // the asset that lists the levels, for messages
    int (*levelCount)();
    const char* measure;    // column title of the mode's figure ("chain", "distance")
    Popcorn::Sim::ProbeMaker probe;
    Popcorn::Sim::BotMaker bot;
};

int RunModeScene(const ModeScene& mode, const Options& o);

// The modes played level by level through RunMode (their runner files).
const ModeScene& ForwardStackMode();
const ModeScene& RunnerMode();

} // namespace popcornsim
