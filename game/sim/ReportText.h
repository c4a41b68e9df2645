#pragma once
// Level reports as text: popcorn-sim's table rows, their JSON form, and the
// verdict of the level check that names the level and the tray that broke
// the expectation.
#include <string>

#include <nlohmann/json.hpp>

#include "game/sim/LevelRun.h"

namespace Popcorn::Sim {

std::string TableHeader();
std::string TableRow(const LevelReport& r);
nlohmann::json ReportJson(const LevelReport& r);
// Empty when the level ended as expected ("win", "lose" or "any"); else why not.
std::string Verdict(const LevelReport& r, const std::string& expect);

} // namespace Popcorn::Sim
