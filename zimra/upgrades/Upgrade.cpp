/*
 * Describes an upgrade's fields to the archive, with the same calls for reading and writing. The
 * cost curve travels as lists of numbers: its keys are unpacked before the calls and, when
 * reading, made into a curve again afterwards. The check of a rigged upgrade's tables comes last,
 * because it needs the type, the limit and the tables to have been read.
 */
#include "zimra/upgrades/Upgrade.h"

namespace Zimra::Tech {

namespace {

// Only a table that is too short fails: with a limit of 10, 9 prices are refused and 12 are
// accepted. The limit must not be negative, as the cast would turn it into a huge size.
void CheckTable(engine::AssetArchive& a, std::string_view field, const std::vector<float>& table, int limit) {
    if (table.size() < size_t(limit))
        a.Fail(field, "a RIGGED upgrade needs a price for each of its " + std::to_string(limit) + " levels, found " +
                          std::to_string(table.size()));
}

} // namespace

void Upgrade::Describe(engine::AssetArchive& a) {
    a.Optional("upgradeName", upgradeName);
    a.Optional("limit", limit, {.min = 0});
    a.Optional("cost", cost);
    a.Optional("upgradgeType", upgradgeType);
    a.Optional("upgradeCostGrowth", upgradeCostGrowth);
    a.Optional("multiplicationFactor", multiplicationFactor);
    std::vector<std::vector<float>> keys;
    for (const engine::CurveKey& k : costGrowth.Keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    a.Optional("costGrowth", keys);
    a.Optional("multiplier", multiplier);
    a.Optional("initialValue", initialValue);
    a.Optional("rateOfChange", rateOfChange);
    a.Optional("costTable", costTable);
    a.Optional("image", image);
    a.Optional("ShouldAllowReset", ShouldAllowReset);
    a.Optional("HasLevelBasedCostTable", HasLevelBasedCostTable);
    a.Optional("SecondLevelOnwardsCostTable", SecondLevelOnwardsCostTable);
    a.Optional("SecondLevelOnwardsCost", SecondLevelOnwardsCost);
    // When writing, the fields are the source, so there is no curve to rebuild.
    if (!a.IsReading()) return;
    engine::AnimationCurve curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        if (k.size() != 2 && k.size() != 4) {
            engine::AssetArchive::PathScope field(a, "costGrowth");
            engine::AssetArchive::PathScope entry(a, i);
            a.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
        }
        // A key of two numbers gets flat tangents: [3, 50] becomes time 3, value 50 and tangents 0
        // and 0.
        curve.AddKey({k[0], k[1], k.size() == 4 ? k[2] : 0.0f, k.size() == 4 ? k[3] : 0.0f});
    }
    costGrowth = std::move(curve);
    if (upgradgeType == UpgradeProgress::RIGGED) {
        CheckTable(a, "costTable", costTable, limit);
        if (HasLevelBasedCostTable) CheckTable(a, "SecondLevelOnwardsCostTable", SecondLevelOnwardsCostTable, limit);
    }
}

} // namespace Zimra::Tech
