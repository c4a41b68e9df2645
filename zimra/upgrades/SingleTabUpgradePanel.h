#pragma once
// SingleTabUpgradePanel: a popup with one list of keyed upgrades, one
// UpgradeItemUI row per config, built once when the upgrade manager starts;
// the rows scale in one after another (0.2 s, then 0.1 s apart). A row's
// coin button is live exactly when the balance covers its price and it is
// below its maximum.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "zimra/upgrades/IUpgradePanel.h"
#include "zimra/upgrades/UpgradeItemUI.h"

namespace Zimra::Tech {

class CurrencyManager;

class SingleTabUpgradePanel : public IUpgradePanel {
public:
    struct Config {
        engine::Sprite Icon;
        std::string Title;
        Zimra::Tech::Upgradable Upgradable = Zimra::Tech::Upgradable::CASHIER;
    };

    // Authored.
    engine::Ref<engine::GameObject> m_PopupParent;
    engine::Ref<engine::Transform> m_ItemContentParent;
    std::string m_UpgradeItemPrefab;  // a UI template carrying an UpgradeItemUI
    std::vector<Config> m_UpgradablesToDisplay;

    // Missing rules stop the build (std::out_of_range naming the upgradable).
    void Init(UpgradeManager& manager) override;
    void OnUpgrade(Zimra::Tech::Upgradable u) override;
    void ShowPopup() override;
    void HidePopup() override;
    void HandleCloseBtnClick() { HidePopup(); }

    // A row's purchase: raises the level and refreshes the rows.
    void HandleUpgrade(Zimra::Tech::Upgradable u);
    void CheckInteractableStatusOnOpen();
    const std::vector<engine::Ref<UpgradeItemUI>>& Items() const { return m_ItemsInPanel; }

private:
    UpgradeManager* m_UpgradeManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    std::vector<engine::Ref<UpgradeItemUI>> m_ItemsInPanel;
};

// The row's coin button state shared by the single lists.
bool RowCanBuy(const UpgradeManager& manager, Upgradable u, int coins);

} // namespace Zimra::Tech
