#pragma once
// A fingerprint of the popcorn simulation: every live kernel's position
// (quantised to 1/1024 unit) and popped flag, each tray's count, the corn
// master's flags, dip timer and ladle position, and the engine's random
// state. Two runs that hash alike at the same frame are playing the same game.
#include <cstdint>
#include <string>

namespace Popcorn::Sim {

uint64_t SimulationStateHash();

// 16 hexadecimal digits, and back (false for anything else).
std::string HashText(uint64_t hash);
bool ParseHash(const std::string& text, uint64_t& out);

} // namespace Popcorn::Sim
