#pragma once
// The bots of the scenes besides the popcorn levels: popcorn-sim --scene NAME
// runs the row named NAME. A mode adds its row in SceneRuns.cpp.
#include <span>

#include "Options.h"

namespace popcornsim {

struct SceneRun {
    const char* scene;
    int (*run)(const Options&);  // exit code as for the popcorn levels
};

std::span<const SceneRun> SceneRuns();

// One runner per mode, each in its own file.
int RunForwardStack(const Options& o);
int RunRunner(const Options& o);
int RunDrawingBoard(const Options& o);
int RunIdleArcade(const Options& o);

} // namespace popcornsim
