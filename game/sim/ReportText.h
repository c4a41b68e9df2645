#pragma once
// popcorn-sim's output: the table rows, the JSON form and the verdict that
// names the level and the tray that broke the expectation.
#include <string>

#include <nlohmann/json.hpp>

#include "game/sim/LevelRun.h"

namespace popcornsim {

std::string TableHeader();
std::string TableRow(const Popcorn::Sim::LevelReport& r);
nlohmann::json ReportJson(const Popcorn::Sim::LevelReport& r);
// Empty when the level ended as expected ("win", "lose" or "any"); else why not.
std::string Verdict(const Popcorn::Sim::LevelReport& r, const std::string& expect);

} // namespace popcornsim
