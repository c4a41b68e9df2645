#pragma once
// The soak run and the save kill test of popcorn-sim.
#include "Options.h"

namespace popcornsim {

// Plays o.soak consecutive levels in one session as a player would (the saved
// level, the end screen's next or retry button), and reports live heap,
// resident memory and object counts per level; fails when memory grows from
// level 20 to the end. Returns the exit code.
int RunSoak(const Options& o, const char* self);

// Starts a child that commits the save file and the preferences in a loop,
// kills it at a random moment o.killTest times, and checks after each kill
// that both load with the last committed or the next content, undamaged.
int RunKillTest(const Options& o, const char* self);
// The child's side.
int RunSaveWriter(const Options& o);

} // namespace popcornsim
