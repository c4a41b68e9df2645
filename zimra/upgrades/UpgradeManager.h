#pragma once
// UpgradeManager: the keyed upgrade model. Every Upgradable has its rule in
// the UpgradeData asset and a saved level under its own name ("CASHIER",
// ...; 1 for a fresh one, nothing saved until the first raise). The manager
// answers level and cost queries, raises levels, and opens and closes the
// registered upgrade panels (switching to the camera the panel asks for).
//
// A level never rises past the rule's MaxUpgradeLevel, whoever asks; the
// cost at the maximum reads -1, which no caller may take for a price.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/upgrades/IUpgradePanel.h"
#include "zimra/upgrades/UpgradeData.h"

namespace Zimra::Tech {

class DBManager;

class UpgradeManager : public engine::Component, public IZimraManager {
public:
    static constexpr float MAX_LEVEL_COST = -1.0f;

    struct Payload {
        int CurrentLevel = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "UpgradeManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, CurrentLevel)
    };

    enum class PanelType { STYLISTS = 0, HAIRSTYLES = 1 };

    struct PanelConfig {
        UpgradeManager::PanelType PanelType = UpgradeManager::PanelType::STYLISTS;
        engine::Ref<IUpgradePanel> Panel;
        Bindings::Cameras CameraToFocus = Bindings::Cameras::Default;
    };

    // Authored.
    std::shared_ptr<const UpgradeData> m_UpgradeData;
    std::vector<PanelConfig> m_PanelConfigs;

    // (upgradable, new level) after every raise, in the order handlers were added.
    engine::Event<Upgradable, int> OnUpgrade;

    // std::runtime_error naming the upgradable when the asset holds two rules for one.
    void Init() override;

    const UpgradeData::Config& ConfigForUpgradable(Upgradable u) const;
    const UpgradeData::Config& GetUpgradeConfigForUpgradable(Upgradable u) const { return ConfigForUpgradable(u); }
    bool HasConfigFor(Upgradable u) const { return m_UpgradableToConfig.contains(u); }
    const Payload& PayloadForUpgradable(Upgradable u) const { return m_UpgradableToPayload.at(u); }
    const Payload& GetCurrentPayloadOfUpgradable(Upgradable u) const { return PayloadForUpgradable(u); }
    int GetCurrentLevelForUpgradable(Upgradable u) const { return PayloadForUpgradable(u).CurrentLevel; }
    // The next purchase's price; -1 at (or past) the maximum level.
    float GetCostOfUpgradeFor(Upgradable u) const;
    bool IsAtMaxLevel(Upgradable u) const;
    // Raises the level by one and saves it; false (nothing changes) at the maximum.
    bool IncrementUpgradableLevel(Upgradable u);

    // A panel of a scene built after this manager started: initialised and
    // registered as the authored ones are (a later one of a type replaces it).
    void AddPanel(const PanelConfig& config);
    void ShowPopup(PanelType type);
    void HidePopup(PanelType type);

private:
    DBManager* m_DBManager = nullptr;
    std::map<Upgradable, UpgradeData::Config> m_UpgradableToConfig;
    std::map<Upgradable, Payload> m_UpgradableToPayload;
    std::map<PanelType, PanelConfig> m_UpgradePanelDict;
};

} // namespace Zimra::Tech
