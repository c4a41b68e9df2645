#pragma once
// Upgrade: one levelled upgrade of the upgrade system's row (a JSON asset).
// Its level runs from 0 to `limit`; the price of the next level follows one
// of five progressions (see UpgradeSystemManager::SetupButtonCosts):
//
//     {"upgradeName": "MORE KERNELS", "limit": 10, "upgradgeType": "LINEAR",
//      "initialValue": 100, "upgradeCostGrowth": 50, "multiplier": 40}
//
// `multiplier` is also the effect per level that gameplay reads back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Sprite.h"
#include "engine/core/AnimationCurve.h"
#include "zimra/sdk/EnumText.h"

namespace Zimra::Tech {

enum class UpgradeProgress { LINEAR = 0, NON_LINEAR = 1, MULTIPLICATIVE = 2, EXPONENTIAL = 3, RIGGED = 4 };
constexpr auto EnumNames(UpgradeProgress) {
    using E = UpgradeProgress;
    return std::array{ZIMRA_ENUM_NAME(E, LINEAR), ZIMRA_ENUM_NAME(E, NON_LINEAR), ZIMRA_ENUM_NAME(E, MULTIPLICATIVE),
                      ZIMRA_ENUM_NAME(E, EXPONENTIAL), ZIMRA_ENUM_NAME(E, RIGGED)};
}

class Upgrade {
public:
    std::string upgradeName;
    int limit = 10;
    float cost = 0;
    UpgradeProgress upgradgeType = UpgradeProgress::LINEAR;
    float upgradeCostGrowth = 0;
    glm::vec2 multiplicationFactor{0, 0};
    engine::AnimationCurve costGrowth;
    float multiplier = 0;
    float initialValue = 0;
    float rateOfChange = 0;
    std::vector<float> costTable;
    std::optional<engine::Sprite> image;
    bool ShouldAllowReset = true;
    bool HasLevelBasedCostTable = false;
    std::vector<float> SecondLevelOnwardsCostTable;
    float SecondLevelOnwardsCost = 0;

    // costGrowth in JSON: [[time, value], ...] or [[time, value, inTangent, outTangent], ...].
    // A rigged upgrade needs a price for every level below its limit (in each table it uses).
    void Describe(engine::AssetArchive& a);
};

// The event argument of OnUpgrade: the upgrade's index and the manager's copy of it.
struct UpgradeDataPojo {
    int index = 0;
    const Upgrade* data = nullptr;
    UpgradeDataPojo(int i, const Upgrade* d) : index(i), data(d) {}
};

// The upgrade system's list of assets, in button order:
//     {"upgrades": ["upgrades/more_kernels.json", ...]}
struct UpgradeList {
    std::vector<std::string> upgrades;
    void Describe(engine::AssetArchive& a) { a.Required("upgrades", upgrades, {.minCount = 1}); }
};

} // namespace Zimra::Tech
