#pragma once
// A cap on how deeply a JSON text nests, checked on the raw text before any
// parser or recursive walk (copying, dumping, comparing, reading records)
// touches it: a file nested a hundred thousand levels deep would otherwise
// overflow the stack. Every JSON reader of the program (save file,
// preferences, assets, replays) checks it first.
#include <string>
#include <string_view>

namespace engine {

// Shipped files, save files and replays nest at most 4 levels deep.
inline constexpr int MAX_JSON_DEPTH = 64;

// Empty when the text nests at most maxDepth arrays and objects deep;
// otherwise why not ("nested deeper than 64 levels at byte 65"). Brackets
// inside strings do not count; the text need not be valid JSON.
std::string JsonNestingProblem(std::string_view text, int maxDepth = MAX_JSON_DEPTH);

} // namespace engine
