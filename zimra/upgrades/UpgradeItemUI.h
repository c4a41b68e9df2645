#pragma once
// UpgradeItemUI: a row of the single-list upgrade panels: icon, title,
// "Level N", the price and a coin button. Its purchase goes to its
// PanelManager (a stand-alone UpgradePanelManager) or, when it has none, to
// the panel that made it; without either it buys nothing.
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zimra/upgrades/ScaleInTransition.h"
#include "zimra/upgrades/Upgradable.h"

namespace Zimra::Tech {

class UpgradeManager;
class UpgradePanelManager;
class SingleTabUpgradePanel;

class UpgradeItemUI : public engine::Component {
public:
    // Authored on the template.
    engine::Ref<engine::ui::Image> IconPlaceholder;
    engine::Ref<engine::ui::Text> ItemTitle;
    engine::Ref<engine::ui::Text> ItemLevelPlaceholder;
    engine::Ref<engine::ui::Text> CoinTextPlaceholder;
    engine::Ref<engine::ui::Button> CoinButton;
    engine::Ref<Zimra::Tech::ScaleInTransition> ScaleInTransition;
    engine::Ref<UpgradePanelManager> PanelManager;
    // The single-tab panel that built the row.
    engine::Ref<SingleTabUpgradePanel> m_Panel;

    Zimra::Tech::Upgradable Upgradable() const { return m_Upgradable; }
    void SetUpgradable(Zimra::Tech::Upgradable u) { m_Upgradable = u; }

    void Start() override;
    void HandleUpgradeBtnClick();
    void SetButtonStatus(bool interactable);

    // The price as the rows show it: "MAX" at the maximum level (cost -1),
    // else the whole number, with the suffix ("$" when the row is built).
    static std::string PriceText(int cost, const char* suffix);
    // The label texts and button state of a row built for u (shared by the panels).
    void Fill(UpgradeManager& manager, int coins, const std::string& title, const engine::Sprite* icon);

private:
    Zimra::Tech::Upgradable m_Upgradable = Zimra::Tech::Upgradable::CASHIER;
};

} // namespace Zimra::Tech
