/*
 * Turns upgrade levels into extra kernels, shorter heating times and more coins. The load and
 * purchase events pour kernels straight away but only mark the heat as pending, and Update then
 * applies it at most once per frame. m_Spawned remembers how many were poured, so each event adds
 * just the difference. UpgradeCoinBonus works apart from this, on the meter's coins.
 */
#include "game/popcorn/UpgradeEffects.h"

#include <cmath>

#include "game/popcorn/CornMaster.h"
#include "game/popcorn/CornSystem.h"
#include "game/popcorn/MultiplierMeter.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {

UpgradeSystemManager* Upgrades() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<UpgradeSystemManager>() : nullptr;
}

// Level x multiplier of one upgrade of the row.
float Effect(const UpgradeSystemManager* upgrades, int index) {
    // A missing manager or an index past the row's end counts as no effect, which leaves the
    // formulas below at their neutral values. Otherwise level 3 with a multiplier of 5 gives 15.
    if (!upgrades || index >= upgrades->UpgradeCount()) return 0.0f;
    return float(upgrades->GetUpgradeLvlOf(index)) * upgrades->GetUpgradeMultiplierOf(index);
}

} // namespace

int UpgradeTuning::ExtraKernels(const UpgradeSystemManager* upgrades) {
    // The cast drops a fraction: 7.5 becomes 7 kernels.
    return int(Effect(upgrades, MORE_KERNELS));
}

float UpgradeTuning::HeatFactor(const UpgradeSystemManager* upgrades) {
    // The effect is a percentage, so 25 gives a factor of 1.25.
    return 1.0f + Effect(upgrades, HOT_OIL) / 100.0f;
}

int UpgradeTuning::CoinsWithBonus(int baseCoins, const UpgradeSystemManager* upgrades) {
    // Rounds down to whole coins: 95 with a 10 percent bonus is 104.5 and pays 104.
    return int(std::floor(float(baseCoins) * (1.0f + Effect(upgrades, BIGGER_TIPS) / 100.0f)));
}

void UpgradeEffects::OnEnable() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_Events = sdk->GetManager<EventManager>();
    m_Upgrades = sdk->GetManager<UpgradeSystemManager>();
    m_Pool = sdk->GetManager<GlobalPoolManager>();
    if (!m_Events) return;
    m_Events->StartListening(Bindings::Events::OnLoaded, this, &UpgradeEffects::OnLoaded);
    m_Events->StartListening(Bindings::Events::OnUpgrade, this, &UpgradeEffects::OnUpgrade);
}

void UpgradeEffects::OnDisable() {
    if (!m_Events) return;
    m_Events->StopListening(Bindings::Events::OnLoaded, this, &UpgradeEffects::OnLoaded);
    m_Events->StopListening(Bindings::Events::OnUpgrade, this, &UpgradeEffects::OnUpgrade);
}

void UpgradeEffects::OnLoaded(const EventData&) {
    m_Loaded = true;
    // Asks only for the shortfall: with 40 due and 30 poured, 10 more. SpawnKernels ignores a
    // count of zero or less.
    SpawnKernels(UpgradeTuning::ExtraKernels(m_Upgrades) - m_Spawned);
    m_HeatPending = true;
}

void UpgradeEffects::OnUpgrade(const EventData& data) {
    // The pointer form of any_cast gives null for another payload type instead of throwing. A
    // purchase before loading is left to OnLoaded, which reads the levels itself.
    const auto* bought = std::any_cast<UpgradeDataPojo>(&data);
    if (!bought || !m_Loaded) return;
    if (bought->index == UpgradeTuning::MORE_KERNELS) SpawnKernels(UpgradeTuning::ExtraKernels(m_Upgrades) - m_Spawned);
    if (bought->index == UpgradeTuning::HOT_OIL) m_HeatPending = true;
}

void UpgradeEffects::SpawnKernels(int count) {
    CornMaster* master = CornMaster::Instance();
    if (count <= 0 || !m_Pool || !master || !m_Pool->HasPool(m_CornPool)) return;
    const Vector3 origin = master->m_CornSpawn ? master->m_CornSpawn->Position() : GetTransform()->Position();
    for (int i = 0; i < count; ++i) {
        // Stacked a little so that a late pour lands inside the ladle without the funnel.
        Vector3 at = origin + Vector3(0, float(i % 8) * 0.5f, 0) + Random::InsideUnitSphere() * 1.8f;
        GameObject* corn = m_Pool->GetItemFromPool(m_CornPool, at);
        // Kernels the pool could not give stay out of m_Spawned, so a later event asks for them
        // again.
        if (!corn) continue;
        SceneManager::MoveGameObjectToScene(corn, SceneManager::GetActiveScene());
        ++m_Spawned;
    }
    m_HeatPending = true;
}

// The kernel system hands the heating times to every kernel, also to those
// that refill stations pour later.
void UpgradeEffects::Update() {
    if (!m_Loaded || !m_HeatPending) return;
    m_HeatPending = false;
    ApplyHeat();
}

void UpgradeEffects::ApplyHeat() {
    const float factor = UpgradeTuning::HeatFactor(m_Upgrades);
    if (factor == 1.0f) return;
    // Divides the base times, not the current ones, so repeated calls do not add up. A factor of
    // 1.25 turns 0.7 and 1.4 into 0.56 and 1.12 seconds.
    CornSystem::Get().SetHeatingTimes(m_BaseMinTime / factor, m_BaseMaxTime / factor);
}

void UpgradeCoinBonus::OnEnable() {
    // The result overwrites its own input, so LevelCoins must have set the base coins before this
    // runs.
    if (MultiplierMeter* meter = m_Meter.Get())
        meter->coinsEarnedInLevel = UpgradeTuning::CoinsWithBonus(meter->coinsEarnedInLevel, Upgrades());
}

} // namespace Popcorn
