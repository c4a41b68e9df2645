#pragma once
// UpgradeData: the rules of the keyed upgradables (a JSON asset), at most one
// per Upgradable:
//
//     {"UpgradeConfigs": [{"Upgradable": "PLAYER", "StartingCost": 100,
//       "GrowthFunction": "Linear", "LinearRate": 50, "MaxUpgradeLevel": 5}]}
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/upgrades/Upgradable.h"

namespace Zimra::Tech {

class UpgradeData {
public:
    struct Config {
        Zimra::Tech::Upgradable Upgradable = Zimra::Tech::Upgradable::CASHIER;
        int StartingCost = 0;
        Zimra::Tech::GrowthFunction GrowthFunction = Zimra::Tech::GrowthFunction::Exponential;
        float GrowthRate = 1;
        int LinearRate = 10;
        int MaxUpgradeLevel = 10;
        void Describe(engine::AssetArchive& a);
    };

    std::vector<Config> UpgradeConfigs;
    void Describe(engine::AssetArchive& a) { a.Optional("UpgradeConfigs", UpgradeConfigs); }
};

// The two cost rules of the keyed upgrades.
struct CostFunctions {
    // growth ^ currentLevel x baseCost.
    static float ExponentialCost(int baseCost, int currentLevel, float growth);
    // baseCost + growth x (currentLevel - 1), in whole numbers.
    static float LinearCost(int baseCost, int currentLevel, int growth);
};

} // namespace Zimra::Tech
