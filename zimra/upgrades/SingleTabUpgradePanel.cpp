/*
 * Builds one row per configured upgrade and keeps the rows' buy buttons in step with the coin
 * balance. Init adds rows in config order, so m_ItemsInPanel[i] belongs to
 * m_UpgradablesToDisplay[i], a pairing CheckInteractableStatusOnOpen relies on. Opening the popup
 * and buying an upgrade both lead to that check.
 */
#include "zimra/upgrades/SingleTabUpgradePanel.h"

#include <cmath>
#include <stdexcept>

#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Zimra::Tech {

// The cost is cut to whole coins, so a price of 12.9 is met by 12 coins. A cost of -1 or lower
// rules out a purchase whatever the balance.
bool RowCanBuy(const UpgradeManager& manager, Upgradable u, int coins) {
    const int cost = int(std::trunc(manager.GetCostOfUpgradeFor(u)));
    return cost >= 0 && coins >= cost;
}

void SingleTabUpgradePanel::Init(UpgradeManager& manager) {
    m_UpgradeManager = &manager;
    m_CurrencyManager = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    // Without a currency manager the balance counts as 0, which only a cost of 0 can meet.
    const int coins = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    m_ItemsInPanel.clear();
    for (size_t a = 0; a < m_UpgradablesToDisplay.size(); ++a) {
        const Config& config = m_UpgradablesToDisplay[a];
        // The results are not used; an upgradable without rules stops the build here, before its
        // row is created.
        manager.ConfigForUpgradable(config.Upgradable);
        manager.PayloadForUpgradable(config.Upgradable);
        engine::GameObject* go = UiTemplates::Instantiate(m_UpgradeItemPrefab, m_ItemContentParent.Get());
        auto* row = go->GetComponent<UpgradeItemUI>();
        if (!row) throw std::runtime_error("SingleTabUpgradePanel: the template \"" + m_UpgradeItemPrefab +
                                           "\" carries no UpgradeItemUI");
        if (row->ScaleInTransition) row->ScaleInTransition->SetStartDelay(0.2f + 0.1f * float(a));
        row->SetUpgradable(config.Upgradable);
        row->m_Panel = this;
        row->Fill(manager, coins, config.Title, &config.Icon);
        m_ItemsInPanel.emplace_back(row);
    }
}

void SingleTabUpgradePanel::CheckInteractableStatusOnOpen() {
    if (!m_UpgradeManager) return;
    const int coins = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    // Stops at the end of the shorter list and skips rows whose Ref is empty.
    for (size_t i = 0; i < m_ItemsInPanel.size() && i < m_UpgradablesToDisplay.size(); ++i)
        if (UpgradeItemUI* row = m_ItemsInPanel[i].Get())
            row->SetButtonStatus(RowCanBuy(*m_UpgradeManager, m_UpgradablesToDisplay[i].Upgradable, coins));
}

void SingleTabUpgradePanel::OnUpgrade(Zimra::Tech::Upgradable) { CheckInteractableStatusOnOpen(); }

void SingleTabUpgradePanel::HandleUpgrade(Zimra::Tech::Upgradable u) {
    if (!m_UpgradeManager) return;
    // The level goes up before the refresh, so the buttons are tested against the new price.
    m_UpgradeManager->IncrementUpgradableLevel(u);
    OnUpgrade(u);
}

void SingleTabUpgradePanel::ShowPopup() {
    // The balance may have changed while the popup was closed, so the buttons are set before it
    // appears.
    CheckInteractableStatusOnOpen();
    if (m_PopupParent) m_PopupParent->SetActive(true);
}

void SingleTabUpgradePanel::HidePopup() {
    if (m_PopupParent) m_PopupParent->SetActive(false);
}

} // namespace Zimra::Tech
