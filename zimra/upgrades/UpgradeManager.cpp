/*
 * Keeps the rules and the saved levels in two maps keyed by upgradable and answers price queries
 * from the pair. Init must run first, since it fills both maps and registers the authored panels.
 * IncrementUpgradableLevel updates the map, stores the level and then fires OnUpgrade. It takes no
 * coins itself, so charging for a level is the caller's part.
 */
#include "zimra/upgrades/UpgradeManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void UpgradeManager::Init() {
    m_DBManager = ZimraSDK::Instance()->GetManager<DBManager>();
    m_UpgradableToConfig.clear();
    m_UpgradableToPayload.clear();
    m_UpgradePanelDict.clear();
    if (m_UpgradeData) {
        for (const UpgradeData::Config& config : m_UpgradeData->UpgradeConfigs) {
            // emplace does not overwrite: a second rule for the same key returns false and stops
            // the start-up.
            if (!m_UpgradableToConfig.emplace(config.Upgradable, config).second)
                throw std::runtime_error("UpgradeManager: two rules for " + std::string(EnumName(config.Upgradable)));
        }
    }
    // Each enum value gets a payload, with or without a rule, so the at() in PayloadForUpgradable
    // finds an entry after Init.
    for (Upgradable u : EnumValues<Upgradable>()) {
        const std::string key(EnumName(u));
        Payload p = m_DBManager ? m_DBManager->GetPayload(key, Payload{}) : Payload{};
        // Levels start at 1; a record below that comes from a damaged or foreign save.
        if (p.CurrentLevel < 1) {
            engine::Log::Warning("UpgradeManager: saved level " + std::to_string(p.CurrentLevel) + " of \"" + key +
                                 "\" is below 1; read as 1");
            p.CurrentLevel = 1;
        }
        m_UpgradableToPayload[u] = p;
    }
    // Panels come last because their Init receives this manager and may ask for levels and prices
    // at once.
    for (const PanelConfig& config : m_PanelConfigs) AddPanel(config);
}

const UpgradeData::Config& UpgradeManager::ConfigForUpgradable(Upgradable u) const {
    auto it = m_UpgradableToConfig.find(u);
    if (it == m_UpgradableToConfig.end())
        throw std::out_of_range("UpgradeManager: no rule for " + std::string(EnumName(u)) + " in the upgrade data");
    return it->second;
}

bool UpgradeManager::IsAtMaxLevel(Upgradable u) const {
    return GetCurrentLevelForUpgradable(u) >= ConfigForUpgradable(u).MaxUpgradeLevel;
}

float UpgradeManager::GetCostOfUpgradeFor(Upgradable u) const {
    const Payload& payload = PayloadForUpgradable(u);
    const UpgradeData::Config& config = ConfigForUpgradable(u);
    engine::Log::Info(std::string(EnumName(u)) + " " + std::to_string(payload.CurrentLevel) + " " +
                      std::to_string(config.MaxUpgradeLevel));
    // With a maximum of 5, level 4 still has a price; level 5, or a saved level above it, returns
    // -1.
    if (payload.CurrentLevel >= config.MaxUpgradeLevel) return MAX_LEVEL_COST;
    if (config.GrowthFunction == GrowthFunction::Linear)
        return CostFunctions::LinearCost(config.StartingCost, payload.CurrentLevel, config.LinearRate);
    return CostFunctions::ExponentialCost(config.StartingCost, payload.CurrentLevel, config.GrowthRate);
}

bool UpgradeManager::IncrementUpgradableLevel(Upgradable u) {
    // An upgradable without a rule has no maximum here; testing HasConfigFor first keeps
    // IsAtMaxLevel from throwing for it.
    if (HasConfigFor(u) && IsAtMaxLevel(u)) return false;
    Payload next{PayloadForUpgradable(u).CurrentLevel + 1};
    m_UpgradableToPayload[u] = next;
    if (m_DBManager) {
        m_DBManager->SetPayload(EnumName(u), next);
        // Purchases pay in coins, which are stored at once: the level goes to disk with them.
        m_DBManager->CommitDB();
    }
    // Handlers run after the map and the save are updated, so they read the new level from the
    // manager.
    OnUpgrade.Invoke(u, next.CurrentLevel);
    return true;
}

void UpgradeManager::AddPanel(const PanelConfig& config) {
    if (IUpgradePanel* panel = config.Panel.Get()) panel->Init(*this);
    m_UpgradePanelDict[config.PanelType] = config;
}

void UpgradeManager::ShowPopup(PanelType type) {
    // at() throws std::out_of_range for a type that has no registered panel.
    const PanelConfig& config = m_UpgradePanelDict.at(type);
    if (IUpgradePanel* panel = config.Panel.Get()) panel->ShowPopup();
    if (CameraSwitcher* cameras = CameraSwitcher::Instance()) cameras->SwitchCameraPermanent(config.CameraToFocus);
}

void UpgradeManager::HidePopup(PanelType type) {
    if (IUpgradePanel* panel = m_UpgradePanelDict.at(type).Panel.Get()) panel->HidePopup();
}

} // namespace Zimra::Tech
