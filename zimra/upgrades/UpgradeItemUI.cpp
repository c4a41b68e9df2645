/*
 * Runs one upgrade row: Fill paints it when it is built, and a click on the coin button goes to
 * HandleUpgradeBtnClick. That handler checks the price, takes the coins, hands the upgrade to the
 * panel and then repaints this row from the manager.
 */
#include "zimra/upgrades/UpgradeItemUI.h"

#include <cmath>

#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/SingleTabUpgradePanel.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradePanelManager.h"

namespace Zimra::Tech {

void UpgradeItemUI::Start() {
    if (!CoinButton) return;
    engine::Ref<UpgradeItemUI> self = this;
    // The handler holds a Ref and tests it, so a click after the row is gone does nothing.
    CoinButton->OnClick().Add([self] {
        if (self) self->HandleUpgradeBtnClick();
    });
}

std::string UpgradeItemUI::PriceText(int cost, const char* suffix) {
    if (cost < 0) return "MAX";
    return std::to_string(cost) + suffix;
}

void UpgradeItemUI::Fill(UpgradeManager& manager, int coins, const std::string& title, const engine::Sprite* icon) {
    const int cost = int(std::trunc(manager.GetCostOfUpgradeFor(m_Upgradable)));
    if (CoinTextPlaceholder) CoinTextPlaceholder->SetText(PriceText(cost, "$"));
    if (ItemTitle) ItemTitle->SetText(title);
    if (IconPlaceholder && icon && !icon->image.empty()) IconPlaceholder->SetSprite(*icon);
    if (ItemLevelPlaceholder)
        ItemLevelPlaceholder->SetText("Level " + std::to_string(manager.GetCurrentLevelForUpgradable(m_Upgradable)));
    // This only turns the button off; an affordable row keeps the state the template gave it.
    if (coins < cost || cost < 0) SetButtonStatus(false);
}

void UpgradeItemUI::SetButtonStatus(bool interactable) {
    if (CoinButton) CoinButton->SetInteractable(interactable);
}

void UpgradeItemUI::HandleUpgradeBtnClick() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    auto* manager = sdk->GetManager<UpgradeManager>();
    auto* currency = sdk->GetManager<CurrencyManager>();
    if (!manager || !currency) return;
    const int cost = int(std::trunc(manager->GetCostOfUpgradeFor(m_Upgradable)));
    // -1 is the maximum level, not a price.
    if (cost < 0 || currency->GetCurrencyCount(Bindings::Currency::Coin) < cost) return;
    // The receiver is settled before any coins are taken, so a row without a panel charges
    // nothing.
    UpgradePanelManager* standAlone = PanelManager.Get();
    SingleTabUpgradePanel* panel = m_Panel.Get();
    if (!standAlone && !panel) return;
    currency->ReduceCurrencyCountBy(Bindings::Currency::Coin, cost);
    if (standAlone) standAlone->HandleUpgrade(m_Upgradable);
    else panel->HandleUpgrade(m_Upgradable);
    // The price depends on the level, so it is read again after the upgrade; -1 now means the
    // maximum was just reached.
    const int next = int(std::trunc(manager->GetCostOfUpgradeFor(m_Upgradable)));
    if (ItemLevelPlaceholder)
        ItemLevelPlaceholder->SetText("Level " + std::to_string(manager->GetCurrentLevelForUpgradable(m_Upgradable)));
    if (CoinTextPlaceholder) CoinTextPlaceholder->SetText(PriceText(next, ""));
    SetButtonStatus(next >= 0 && currency->GetCurrencyCount(Bindings::Currency::Coin) >= next);
}

} // namespace Zimra::Tech
