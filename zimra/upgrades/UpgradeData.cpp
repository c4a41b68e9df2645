/*
 * Reads one upgrade rule from the asset and computes prices by its growth settings.
 */
#include "zimra/upgrades/UpgradeData.h"

#include <cmath>

namespace Zimra::Tech {

void UpgradeData::Config::Describe(engine::AssetArchive& a) {
    a.Required("Upgradable", Upgradable);
    a.Optional("StartingCost", StartingCost, {.min = 0});
    a.Optional("GrowthFunction", GrowthFunction);
    a.Optional("GrowthRate", GrowthRate, {.min = 0});
    a.Optional("LinearRate", LinearRate);
    a.Optional("MaxUpgradeLevel", MaxUpgradeLevel, {.min = 1});
}

// Base 100 and growth 2 give 200 at level 1.
float CostFunctions::ExponentialCost(int baseCost, int currentLevel, float growth) {
    return std::pow(growth, float(currentLevel)) * float(baseCost);
}

// Base 100 and growth 50 give 100 at level 1, 200 at level 3.
float CostFunctions::LinearCost(int baseCost, int currentLevel, int growth) {
    return float(baseCost + growth * (currentLevel - 1));
}

} // namespace Zimra::Tech
