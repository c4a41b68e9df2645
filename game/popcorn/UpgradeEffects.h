#pragma once
// What the start screen's three upgrades do to a popcorn level. They are the
// upgrade system's row, in this order (assets/upgrades/start_row.json):
//  - MORE KERNELS: `multiplier` extra kernels in the pan per level, poured in
//    when the level loads (and at once when bought on the start screen);
//  - HOT OIL: kernels pop `multiplier` percent faster per level;
//  - BIGGER TIPS: the level's base coins grow `multiplier` percent per level.
// UpgradeEffects reads the levels when a level loads and when one is bought;
// UpgradeCoinBonus sits on the success panel after LevelCoins and raises the
// meter's base coins. At level 0 neither changes anything.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "zimra/sdk/EventManager.h"

namespace Zimra::Tech {
class GlobalPoolManager;
class UpgradeSystemManager;
} // namespace Zimra::Tech

namespace Popcorn {

class MultiplierMeter;

struct UpgradeTuning {
    static constexpr int MORE_KERNELS = 0;
    static constexpr int HOT_OIL = 1;
    static constexpr int BIGGER_TIPS = 2;

    // Each 0 without the manager or the upgrade.
    static int ExtraKernels(const Zimra::Tech::UpgradeSystemManager* upgrades);
    // How many times faster kernels heat (1: as authored).
    static float HeatFactor(const Zimra::Tech::UpgradeSystemManager* upgrades);
    static int CoinsWithBonus(int baseCoins, const Zimra::Tech::UpgradeSystemManager* upgrades);
};

class UpgradeEffects : public engine::Component {
public:
    // The kernel template's heating times (seconds in oil before a pop).
    float m_BaseMinTime = 0.7f;
    float m_BaseMaxTime = 1.4f;
    std::string m_CornPool = "Corn1";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int ExtraSpawned() const { return m_Spawned; }

private:
    void OnLoaded(const Zimra::Tech::EventData&);
    void OnUpgrade(const Zimra::Tech::EventData&);
    void SpawnKernels(int count);
    void ApplyHeat();

    Zimra::Tech::EventManager* m_Events = nullptr;
    Zimra::Tech::UpgradeSystemManager* m_Upgrades = nullptr;
    Zimra::Tech::GlobalPoolManager* m_Pool = nullptr;
    bool m_Loaded = false;
    bool m_HeatPending = false;
    int m_Spawned = 0;
};

class UpgradeCoinBonus : public engine::Component {
public:
    engine::Ref<MultiplierMeter> m_Meter;
    void OnEnable() override;
};

} // namespace Popcorn
