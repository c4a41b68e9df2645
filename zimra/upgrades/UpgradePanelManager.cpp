/*
 * Runs a stand-alone upgrade list: Awake finds the managers, Start builds one row per configured
 * upgradable, and ShowPopup refreshes the buttons before it opens the list after a delay. A row
 * takes the coins itself and then calls HandleUpgrade, which raises the level and schedules a
 * refresh of all rows. Rows and configuration entries are paired by index.
 */
#include "zimra/upgrades/UpgradePanelManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/upgrades/SingleTabUpgradePanel.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Zimra::Tech {

void UpgradePanelManager::Awake() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_DBManager = sdk->GetManager<DBManager>();
    m_UpgradeManager = sdk->GetManager<UpgradeManager>();
    m_CurrencyManager = sdk->GetManager<CurrencyManager>();
}

void UpgradePanelManager::Start() {
    if (!m_UpgradeManager) throw std::logic_error("UpgradePanelManager: the SDK root has no UpgradeManager");
    const int coins = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    m_ItemsInPanel.clear();
    for (const Config& config : m_UpgradablesToDisplay) {
        // Called for its exception: an upgradable without a rule stops the build before its row is
        // instantiated.
        m_UpgradeManager->ConfigForUpgradable(config.Upgradable);
        engine::GameObject* go = UiTemplates::Instantiate(m_UpgradeItemPrefab, m_ItemContentParent.Get());
        auto* row = go->GetComponent<UpgradeItemUI>();
        if (!row) throw std::runtime_error("UpgradePanelManager: the template \"" + m_UpgradeItemPrefab +
                                           "\" carries no UpgradeItemUI");
        row->PanelManager = this;
        row->SetUpgradable(config.Upgradable);
        const int level = m_UpgradeManager->GetCurrentLevelForUpgradable(config.Upgradable);
        const engine::Sprite* icon = &config.Icon;
        // Level 1 takes icon 0 and level 3 takes icon 2; at() throws when the list has fewer icons
        // than the saved level.
        if (config.HasMultipleIcons) icon = &config.Icons.IconList.at(size_t(level - 1));
        row->Fill(*m_UpgradeManager, coins, config.Title, icon);
        // Rows are added in the order of m_UpgradablesToDisplay, which the index loop in
        // CheckInteractableStatusOnOpen relies on.
        m_ItemsInPanel.emplace_back(row);
    }
}

void UpgradePanelManager::ShowPopup(engine::GameObject* cam) {
    m_ZoomCamera = cam;
    // Coins may have been earned or spent since the rows were built, so the buttons are set again
    // at each opening.
    CheckInteractableStatusOnOpen();
    if (cam) cam->SetActive(true);
    StartRoutine(OpenPanelAfterTime());
}

engine::Routine UpgradePanelManager::OpenPanelAfterTime() {
    // The camera is already on while this waits; the popup follows OPEN_DELAY seconds later.
    co_await engine::Wait(OPEN_DELAY);
    if (m_PopupParent) m_PopupParent->SetActive(true);
}

void UpgradePanelManager::HidePopup() {
    if (m_ZoomCamera) m_ZoomCamera->SetActive(false);
    if (m_PopupParent) m_PopupParent->SetActive(false);
}

void UpgradePanelManager::CheckInteractableStatusOnOpen() {
    if (!m_UpgradeManager) return;
    const int coins = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    for (size_t i = 0; i < m_ItemsInPanel.size() && i < m_UpgradablesToDisplay.size(); ++i) {
        UpgradeItemUI* row = m_ItemsInPanel[i].Get();
        // A missing row is skipped but keeps its slot, so the later indices still match.
        if (!row) continue;
        const Upgradable u = m_UpgradablesToDisplay[i].Upgradable;
        row->SetButtonStatus(RowCanBuy(*m_UpgradeManager, u, coins));
        const UpgradeData::Config& rule = m_UpgradeManager->ConfigForUpgradable(u);
        const int level = m_UpgradeManager->GetCurrentLevelForUpgradable(u);
        engine::Log::Info(std::string(EnumName(u)) + " max level " + std::to_string(rule.MaxUpgradeLevel));
        engine::Log::Info(std::string(EnumName(u)) + " level " + std::to_string(level));
        // The maximum has the last word: it turns the button off whatever RowCanBuy answered.
        if (level >= rule.MaxUpgradeLevel) row->SetButtonStatus(false);
    }
}

void UpgradePanelManager::HandleUpgrade(Zimra::Tech::Upgradable u) {
    if (!m_UpgradeManager) return;
    m_UpgradeManager->IncrementUpgradableLevel(u);
    // The clicked row repaints itself; this refresh is for the others, which may no longer be
    // affordable with the reduced balance.
    StartRoutine(RefreshAfter(REFRESH_DELAY));
}

engine::Routine UpgradePanelManager::RefreshAfter(float seconds) {
    co_await engine::Wait(seconds);
    CheckInteractableStatusOnOpen();
}

} // namespace Zimra::Tech
