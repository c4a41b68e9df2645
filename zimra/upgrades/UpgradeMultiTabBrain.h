#pragma once
// UpgradeMultiTabBrain: builds and runs the tabbed upgrade popup: a row of
// tab buttons, one panel per tab, one item row per upgradable.
//
// A plain tab shows each item's price with a coin button (when the balance
// is strictly above the price), a rewarded-video button otherwise, and the
// maximum button at the maximum level. A tab with levels groups item levels
// into bands of m_NumberOfLevelsForEachItem: each item shows its progress
// through its band, an item whose band is complete waits (coin button shown
// but disabled), and the tab's panel level rises when every item has
// completed its band. The tab state derives from the saved levels at every
// paint, so it needs no record of its own.
//
// Purchases: with coins (non-strict test against the price, a medium haptic,
// then an interstitial request), or one level free for a rewarded video
// ("RV_Upgrade_" + name). A price of -1 (the maximum) is never bought, and a
// purchase the balance refuses changes nothing and asks for no ad.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "zimra/upgrades/MultiTabUpgradePanel.h"
#include "zimra/upgrades/UpgradeTabUI.h"

namespace Zimra::Tech {

class AdsManager;
class CurrencyManager;
class HapticManager;
class UpgradeManager;

class UpgradeMultiTabBrain : public engine::Component {
public:
    static constexpr float TAB_SCALE = 1.2f;
    static constexpr float TAB_SCALE_SECONDS = 0.3f;
    static constexpr std::string_view RV_PLACEMENT_PREFIX = "RV_Upgrade_";

    struct TabConfig {
        bool SupportLevels = false;
        engine::Ref<Zimra::Tech::TabPanelUI> TabPanelUI;
        std::vector<engine::Ref<TabPanelItemUI>> PanelItems;
        float Progress = 0;
        int MinPanelLevel = 1;
        bool TimeForUpgrade = false;
    };

    // Authored: UI template names and parents.
    std::string m_TabButtonUIPrefab;
    std::string m_TabPanelUIPrefab;
    std::string m_TabPanelItemUIPrefab;
    engine::Ref<engine::Transform> m_TabButtonParent;
    engine::Ref<engine::Transform> m_TabPanelParent;
    int m_NumberOfLevelsForEachItem = 3;
    // Shown when the balance refuses a coin purchase (optional; a NoMoreCurrency).
    engine::Ref<engine::GameObject> m_NoMoreCurrency;

    void BuildTabAndPanel(UpgradeManager& manager, const std::vector<MultiTabUpgradePanel::TabConfig>& tabs);
    void PaintAllTabs();
    void HandleUpgrade(TabPanelItemUI& item);
    void HandleForceUpdate(TabPanelItemUI& item);
    void ChangeTab(TabButtonUI& tab);
    TabConfig& TabConfigFor(const TabButtonUI& tab);

    TabButtonUI* ActiveTab() const { return m_ActiveTab.Get(); }
    std::vector<TabButtonUI*> Tabs() const;
    static std::string PlacementFor(Upgradable u) { return std::string(RV_PLACEMENT_PREFIX) + std::string(EnumName(u)); }

private:
    int Coins() const;
    int CostOf(Upgradable u) const;
    void PaintTab(TabConfig& tab, int coins);
    void PaintTabWithLevels(TabConfig& tab, int coins);
    void PaintPlainTab(TabConfig& tab, int coins);
    void UpdateBands(TabConfig& tab);
    void RepaintPostUpgrade(TabPanelItemUI& item, int coins);
    void ScaleTab(TabButtonUI& tab, bool active);

    engine::Ref<TabButtonUI> m_ActiveTab;
    UpgradeManager* m_UpgradeManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    std::vector<std::pair<engine::Ref<TabButtonUI>, TabConfig>> m_TabToConfigDict;
};

} // namespace Zimra::Tech
