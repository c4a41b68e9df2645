#pragma once
// A level chosen by number on a command line (popcorn --level N, popcorn-sim
// --level N): one rule for every program. N counts from 1 and names an entry
// of the level list; a number beyond the list is refused rather than wrapped
// round, so the label "Level N" always names the level that is played.
#include <string>

namespace Popcorn::Content {

// Entries in the level list (loads the asset; throws as the asset loader does).
int LevelCount(const std::string& levelList = "levels/level_list.json");

// Empty when `level` can be played, else why not, e.g. "there is no level 999:
// levels/level_list.json lists 10".
std::string LevelChoiceError(int level, const std::string& levelList = "levels/level_list.json");

} // namespace Popcorn::Content
