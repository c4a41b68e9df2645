/*
 * Instantiates the tab buttons, panels and item rows from templates, and repaints them from the
 * manager's levels after purchases and tab changes. BuildTabAndPanel must run first: it stores the
 * manager the other methods use and fills the list that TabConfigFor searches. PaintTab works out
 * Progress, MinPanelLevel and TimeForUpgrade for a tab with levels; UpdateBands, SetLevels and
 * RepaintPostUpgrade read those values, so a paint has to come before them. HandleUpgrade pays
 * with coins and HandleForceUpdate with a rewarded ad, and both go through the same paint and
 * repaint pair.
 */
#include "zimra/upgrades/UpgradeMultiTabBrain.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Zimra::Tech {

namespace {

// Returns the component of a fresh template instance; a null object and a missing component end in
// the same exception, which names the template.
template <class T>
T& Part(engine::GameObject* go, const std::string& templateName) {
    T* part = go ? go->GetComponent<T>() : nullptr;
    if (!part) throw std::runtime_error("UpgradeMultiTabBrain: the template \"" + templateName + "\" carries no " +
                                        std::string(typeid(T).name()));
    return *part;
}

} // namespace

int UpgradeMultiTabBrain::Coins() const {
    return m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

// The price shown, checked and charged is this one whole number: 149.5 becomes 149, and the -1 of
// the maximum level stays -1.
int UpgradeMultiTabBrain::CostOf(Upgradable u) const {
    return int(std::trunc(m_UpgradeManager->GetCostOfUpgradeFor(u)));
}

void UpgradeMultiTabBrain::BuildTabAndPanel(UpgradeManager& manager,
                                            const std::vector<MultiTabUpgradePanel::TabConfig>& tabs) {
    // A band must hold at least one level, since the band length is the unit of all the progress
    // sums below.
    if (m_NumberOfLevelsForEachItem < 1)
        throw std::runtime_error("UpgradeMultiTabBrain: m_NumberOfLevelsForEachItem must be at least 1");
    m_UpgradeManager = &manager;
    m_CurrencyManager = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    m_TabToConfigDict.clear();
    for (size_t k = 0; k < tabs.size(); ++k) {
        const MultiTabUpgradePanel::TabConfig& config = tabs[k];
        auto& button = Part<TabButtonUI>(UiTemplates::Instantiate(m_TabButtonUIPrefab, m_TabButtonParent.Get()),
                                         m_TabButtonUIPrefab);
        auto& panel = Part<TabPanelUI>(UiTemplates::Instantiate(m_TabPanelUIPrefab, m_TabPanelParent.Get()),
                                       m_TabPanelUIPrefab);
        button.UpgradeMultiTabBrain = this;
        button.TabPanel = &panel;
        if (button.TabIconImage && !config.TabIcon.image.empty()) button.TabIconImage->SetSprite(config.TabIcon);
        if (button.TabTitle) button.TabTitle->SetText(config.Title);
        TabConfig tab;
        tab.TimeForUpgrade = false;
        tab.SupportLevels = config.ShouldSupportLevels;
        // The tab keeps references to its panel and rows, so later paints reach them without
        // searching the scene.
        tab.TabPanelUI = &panel;
        for (const MultiTabUpgradePanel::ItemConfig& itemConfig : config.PanelConfig.ItemConfigs) {
            manager.ConfigForUpgradable(itemConfig.Upgradable);  // a missing rule stops the build
            auto& item = Part<TabPanelItemUI>(
                UiTemplates::Instantiate(m_TabPanelItemUIPrefab, panel.ItemContentTransform()), m_TabPanelItemUIPrefab);
            item.UpgradeMultiTabBrain = this;
            item.ThisUpgradable = itemConfig.Upgradable;
            // The way back from a row to its tab: after a purchase the handlers use it to find the
            // TabConfig to repaint.
            item.ItemBelongsToTabButtonUI = &button;
            item.IsStaticSpriteItem = !itemConfig.HasMultipleSprites;
            if (item.TitleTM) item.TitleTM->SetText(itemConfig.ItemTitle);
            if (item.SubTitleTM) item.SubTitleTM->SetText(itemConfig.SubTitle);
            if (itemConfig.HasMultipleSprites) {
                if (!itemConfig.IconsForLevel)
                    throw std::runtime_error("UpgradeMultiTabBrain: item \"" + itemConfig.ItemTitle +
                                             "\" changes its icon with the level but has no IconsForLevel");
                item.SpriteList = itemConfig.IconsForLevel;
            } else if (item.IconImage && !itemConfig.ItemIcon.image.empty()) {
                item.IconImage->SetSprite(itemConfig.ItemIcon);
            }
            tab.PanelItems.emplace_back(&item);
        }
        // The first tab starts open and enlarged, the others hidden. With an empty tab list no
        // active tab is set here.
        if (k == 0) {
            m_ActiveTab = &button;
            panel.GetGameObject()->SetActive(true);
            ScaleTab(button, true);
        } else {
            panel.GetGameObject()->SetActive(false);
        }
        m_TabToConfigDict.emplace_back(&button, std::move(tab));
    }
    // Painting waits until the list is complete, because it looks up the active tab through
    // TabConfigFor, which throws for a button not yet in the list.
    PaintAllTabs();
}

// Tabs come in build order; a button that no longer exists shows up as a null entry.
std::vector<TabButtonUI*> UpgradeMultiTabBrain::Tabs() const {
    std::vector<TabButtonUI*> tabs;
    for (const auto& [button, config] : m_TabToConfigDict) tabs.push_back(button.Get());
    return tabs;
}

UpgradeMultiTabBrain::TabConfig& UpgradeMultiTabBrain::TabConfigFor(const TabButtonUI& tab) {
    // Tabs are matched by address. The returned reference points into the vector, so it must not
    // be kept across a new BuildTabAndPanel.
    for (auto& [button, config] : m_TabToConfigDict)
        if (button.Get() == &tab) return config;
    throw std::out_of_range("UpgradeMultiTabBrain: the tab \"" + tab.GetGameObject()->GetName() + "\" is not one of mine");
}

void UpgradeMultiTabBrain::ScaleTab(TabButtonUI& tab, bool active) {
    tab.ScaleForActive(active, TAB_SCALE, TAB_SCALE_SECONDS);
}

void UpgradeMultiTabBrain::PaintAllTabs() {
    if (!m_UpgradeManager) return;
    const int coins = Coins();
    // All tabs are painted first because the second loop hands on the Progress and MinPanelLevel
    // this one computes.
    for (auto& [button, tab] : m_TabToConfigDict) PaintTab(tab, coins);
    for (auto& [button, tab] : m_TabToConfigDict) {
        if (TabPanelUI* panel = tab.TabPanelUI.Get())
            if (button) panel->Init(*this, *button, tab.SupportLevels);
        if (tab.SupportLevels) {
            // Called directly, since the paint skips the bands while TimeForUpgrade is set, as it
            // is for a tab with no purchases yet.
            UpdateBands(tab);
            // The panel bar shows where the tab stands when the popup opens.
            if (tab.TabPanelUI) tab.TabPanelUI->SetPanelProgressTo(tab.Progress);
        }
    }
    // Only the open tab gets its level label here; ChangeTab sets it for another tab when that one
    // opens.
    if (TabButtonUI* active = m_ActiveTab.Get()) {
        TabConfig& tab = TabConfigFor(*active);
        if (tab.SupportLevels && tab.TabPanelUI) tab.TabPanelUI->SetLevels(tab.MinPanelLevel);
    }
}

void UpgradeMultiTabBrain::PaintTab(TabConfig& tab, int coins) {
    if (tab.SupportLevels) PaintTabWithLevels(tab, coins);
    else PaintPlainTab(tab, coins);
}

// Passes the panel level and band length to the rows, so that each can place its own level within
// the current band.
void UpgradeMultiTabBrain::UpdateBands(TabConfig& tab) {
    for (auto& item : tab.PanelItems)
        if (item) item->SetMinLevels(tab.MinPanelLevel, m_NumberOfLevelsForEachItem);
}

// Progress counts purchases over the whole tab. Two items with bands of 3 make a round of 6:
// levels 3 and 2 give s = 2 + 1 = 3, so progress 0.5 at panel level 1; levels 4 and 4 give s = 6,
// so progress 0 at panel level 2.
void UpgradeMultiTabBrain::PaintTabWithLevels(TabConfig& tab, int coins) {
    const int L = m_NumberOfLevelsForEachItem;
    const int n = int(tab.PanelItems.size());
    int s = 0;
    for (auto& ref : tab.PanelItems) {
        TabPanelItemUI* item = ref.Get();
        if (!item) continue;
        const int level = m_UpgradeManager->GetCurrentLevelForUpgradable(item->ThisUpgradable);
        const int cost = CostOf(item->ThisUpgradable);
        item->CurrentLevelForUpgradable = level;
        // Levels start at 1, so level - 1 is the number of raises so far.
        s += level - 1;
        if (item->CostTM) item->CostTM->SetText(cost < 0 ? "MAX" : Constants::GetCointCountAsString(float(cost)) + "$");
        item->PaintWithLevels(coins, cost);
    }
    // The lower bound of 1 avoids a division by zero in a tab without items, which then reads
    // progress 0 at panel level 1.
    const int round = std::max(1, n * L);
    tab.Progress = float(s % round) / float(round);
    // Zero means a round was just completed, or nothing has been bought yet. The flag holds the
    // bands back, so the rows keep the finished band until the callback in RepaintPostUpgrade
    // moves them on.
    if (tab.Progress == 0.0f) tab.TimeForUpgrade = true;
    tab.MinPanelLevel = s / round + 1;
    if (!tab.TimeForUpgrade) UpdateBands(tab);
}

void UpgradeMultiTabBrain::PaintPlainTab(TabConfig& tab, int coins) {
    for (auto& ref : tab.PanelItems) {
        TabPanelItemUI* item = ref.Get();
        if (!item) continue;
        const int cost = CostOf(item->ThisUpgradable);
        item->CurrentLevelForUpgradable = m_UpgradeManager->GetCurrentLevelForUpgradable(item->ThisUpgradable);
        if (item->CostTM) item->CostTM->SetText(cost < 0 ? "MAX" : std::to_string(cost) + "$");
        item->PaintWithoutLevels(coins, cost);
    }
}

void UpgradeMultiTabBrain::HandleUpgrade(TabPanelItemUI& item) {
    if (!m_UpgradeManager) return;
    const int cost = CostOf(item.ThisUpgradable);
    const int coins = Coins();
    engine::Log::Info("UpgradeMultiTabBrain: " + std::to_string(coins) + " coins");
    // -1 marks the maximum level; too few coins buy nothing (and ask for no ad).
    if (cost < 0 || coins < cost) {
        // The notice is for a short balance only; an item at its maximum returns without it.
        if (cost >= 0 && m_NoMoreCurrency) m_NoMoreCurrency->SetActive(true);
        return;
    }
    ZimraSDK* sdk = ZimraSDK::Instance();
    // The checks above guarantee that the balance covers the price and that a level is left to
    // buy.
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, cost);
    m_UpgradeManager->IncrementUpgradableLevel(item.ThisUpgradable);
    if (auto* haptics = sdk->GetManager<HapticManager>()) haptics->PlayHaptic(HapticKind::MediumImpact);
    TabButtonUI* owner = item.ItemBelongsToTabButtonUI.Get();
    // The purchase stands even when the row has no tab; only the repaint and the ad request are
    // skipped.
    if (!owner) return;
    TabConfig& tab = TabConfigFor(*owner);
    // The new balance is worked out from the one read above: 250 coins less a price of 100 paints
    // the tab with 150.
    PaintTab(tab, coins - cost);
    if (tab.SupportLevels) RepaintPostUpgrade(item, coins - cost);
    if (auto* ads = sdk->GetManager<AdsManager>()) ads->ShowInterstitialAdIfAvailable({});
}

void UpgradeMultiTabBrain::HandleForceUpdate(TabPanelItemUI& item) {
    if (!m_UpgradeManager || m_UpgradeManager->IsAtMaxLevel(item.ThisUpgradable)) return;
    auto* ads = ZimraSDK::Instance()->GetManager<AdsManager>();
    if (!ads) return;
    // The reward may arrive much later, so the callback holds Refs and tests them instead of
    // relying on raw pointers.
    engine::Ref<UpgradeMultiTabBrain> self = this;
    engine::Ref<TabPanelItemUI> target = &item;
    auto reward = [self, target] {
        UpgradeMultiTabBrain* brain = self.Get();
        TabPanelItemUI* row = target.Get();
        if (!brain || !row || !brain->m_UpgradeManager) return;
        const int coins = brain->Coins();
        // The maximum is tested again here, because the level may have risen while the ad was
        // running. No coins are taken, so the paint uses the full balance.
        if (!brain->m_UpgradeManager->IncrementUpgradableLevel(row->ThisUpgradable)) return;
        TabButtonUI* owner = row->ItemBelongsToTabButtonUI.Get();
        if (!owner) return;
        TabConfig& tab = brain->TabConfigFor(*owner);
        brain->PaintTab(tab, coins);
        if (tab.SupportLevels) brain->RepaintPostUpgrade(*row, coins);
    };
    ads->ShowRewardedAdIfAvailable(reward, {}, PlacementFor(item.ThisUpgradable));
}

void UpgradeMultiTabBrain::RepaintPostUpgrade(TabPanelItemUI& item, int coins) {
    TabButtonUI* active = m_ActiveTab.Get();
    if (!active) return;
    TabConfig& tab = TabConfigFor(*active);
    TabPanelUI* panel = tab.TabPanelUI.Get();
    if (!panel) return;
    const int L = m_NumberOfLevelsForEachItem;
    // The sixth purchase in a round of 6 leaves Progress at 0, which would draw empty bars. The
    // bars therefore run to full first, and the callback then starts the next panel level.
    if (tab.Progress == 0.0f && tab.TimeForUpgrade) {
        if (item.m_ProgressBar) item.m_ProgressBar->SetProgressTo(1.0f);
        engine::Ref<UpgradeMultiTabBrain> self = this;
        engine::Ref<TabButtonUI> tabRef = active;
        panel->PanelProgressTo(1.0f, [self, tabRef, coins] {
            UpgradeMultiTabBrain* brain = self.Get();
            if (!brain || !tabRef) return;
            TabConfig& done = brain->TabConfigFor(*tabRef);
            TabPanelUI* p = done.TabPanelUI.Get();
            if (!p) return;
            // The full bar drops back to empty, where the new round begins.
            p->SetPanelProgressTo(0.0f);
            p->GetGameObject()->SetActive(false);
            p->GetGameObject()->SetActive(true);
            // This paint finds progress 0 again and sets TimeForUpgrade once more, so the flag has
            // to be cleared after it, not before. The paint also leaves the bands alone, hence the
            // direct UpdateBands call below.
            brain->PaintTab(done, coins);
            // The panel level has risen: later paints update the bands again.
            done.TimeForUpgrade = false;
            if (done.SupportLevels) brain->UpdateBands(done);
            p->SetLevels(done.MinPanelLevel);
        });
        return;
    }
    // Within a round the bars simply move on to the new value, for example from 2/6 to 3/6.
    panel->PanelProgressTo(tab.Progress, {});
    item.ProgressToNextLevel(tab.MinPanelLevel, L);
    // Needed after the first purchase in a fresh tab: TimeForUpgrade is still set from progress 0,
    // so the paint did not update the bands.
    if (tab.SupportLevels) UpdateBands(tab);
}

void UpgradeMultiTabBrain::ChangeTab(TabButtonUI& tab) {
    // Clicking the open tab changes nothing, so it is neither scaled nor repainted again.
    if (m_ActiveTab.Get() == &tab) return;
    if (TabButtonUI* old = m_ActiveTab.Get()) {
        ScaleTab(*old, false);
        if (TabPanelUI* panel = TabConfigFor(*old).TabPanelUI.Get()) panel->GetGameObject()->SetActive(false);
    }
    m_ActiveTab = &tab;
    TabConfig& config = TabConfigFor(tab);
    // The balance may have changed while this tab was hidden, so it is painted afresh before its
    // panel is shown.
    PaintTab(config, Coins());
    if (config.SupportLevels) UpdateBands(config);
    if (TabPanelUI* panel = config.TabPanelUI.Get()) {
        panel->GetGameObject()->SetActive(true);
        if (config.SupportLevels) panel->SetLevels(config.MinPanelLevel);
    }
    ScaleTab(tab, true);
}

} // namespace Zimra::Tech
