#pragma once
// Which entry of a level list a level number plays, with the loop-from value
// checked first: the looping rule only terminates for 1 <= loop-from <=
// count, so anything else is refused with a clear error instead of hanging.
#include <cstddef>
#include <string_view>

#include "engine/assets/AssetArchive.h"

namespace Zimra::Tech::LevelLoop {

// Whether the looping rule is defined for this list.
bool IsValid(size_t levelCount, int levelsToLoopFrom);

// Load-time check: fails at `field` of the record being read.
void Check(engine::AssetArchive& archive, std::string_view field, size_t levelCount, int levelsToLoopFrom);

// The 0-based list index that level `levelNumber` plays. std::invalid_argument
// naming `owner` for an empty list, a loop-from outside 1..count or a level
// number below 1.
size_t IndexFor(int levelNumber, size_t levelCount, int levelsToLoopFrom, std::string_view owner);

} // namespace Zimra::Tech::LevelLoop
