#pragma once
// UpgradeSystemManager: a manager with a row of upgrade buttons on its own
// canvas (the first canvas among its children). Each button stands for one
// Upgrade asset; pressing an affordable one pays the price in coins, raises
// the level, recomputes the price, saves and publishes OnUpgrade with an
// UpgradeDataPojo. Levels and prices live in the payload store under
// "upgrades0", "upgrades1", ... (one record per upgrade, by index).
//
// It works on copies of the assets. The canvas hides on OnGameStart and
// OnGameEnd; OnLevelLoaded re-reads the game level (which picks the base
// price and the rigged table) and reloads.
//
// A purchase checks the balance itself: a press that cannot be paid, or an
// upgrade at its limit, changes nothing, so coins never go below zero.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/upgrades/Upgrade.h"
#include "zimra/upgrades/UpgradeButton.h"

namespace Zimra::Tech {

class CurrencyManager;
class DBManager;
class GameLevelManager;

class UpgradeSystemManager : public engine::Component, public IZimraManager {
public:
    enum class NoOfButtons { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, SIX = 6 };

    struct Payload {
        float Cost = 0;
        int Level = 0;
        static constexpr std::string_view SAVE_TYPE_TAG = "UpgradeSystemManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, Cost, Level)
    };

    static constexpr std::string_view KEY_PREFIX = "upgrades";
    static std::string DBKey(int index) { return std::string(KEY_PREFIX) + std::to_string(index); }

    // Authored. Without m_GameLevelManager the SDK's GameLevelManager is
    // used, else the current controller, else level 1.
    engine::Ref<GameLevelManager> m_GameLevelManager;
    bool m_isEnabled = true;
    NoOfButtons m_noOfButtons = NoOfButtons::ONE;
    std::string m_buttonPrefab;  // a UI template carrying an UpgradeButton
    std::vector<std::shared_ptr<const Upgrade>> upgradesReference;
    engine::Ref<engine::Transform> m_ContentParent;

    // Run time.
    engine::Ref<engine::ui::Canvas> m_canvas;
    std::vector<engine::Ref<engine::GameObject>> upgradeList;
    std::vector<engine::Ref<UpgradeButton>> upgradeButtonsList;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnUpgradeButtonClick(int index);
    void Save();
    void Load();
    void Reset();

    int GetUpgradeLvlOf(int index) const;
    float GetUpgradeCostOf(int index) const;
    float GetUpgradeMultiplierOf(int index) const;
    float GetMaxLvlOf(int index) const;
    int UpgradeCount() const { return int(m_UpgradeInstances.size()); }
    const Upgrade& UpgradeAt(int index) const { return m_UpgradeInstances.at(size_t(index)); }
    // Affordable now and below its limit: what the button's state shows.
    bool CanBuy(int index) const;

    void Show();
    void Hide();
    bool IsShown() const;
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }

private:
    void CreateButtons();
    void SetupButtonCosts(int index, int level);
    void _UpdateButtonStatus();
    int ReadGameLevel() const;
    int Coins() const;
    void OnGameStartOrEnd(const EventData&);
    void OnLevelLoaded(const EventData&);

    DBManager* m_DBManager = nullptr;
    EventManager* m_EventManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    std::vector<Upgrade> m_UpgradeInstances;
    std::vector<Payload> m_UpgradePayloads;
    int m_CurrentLevelNumber = 1;
    bool m_Subscribed = false;
    int m_CurrencyHandler = 0;
    engine::Ref<CurrencyManager> m_CurrencySource;
};

} // namespace Zimra::Tech
