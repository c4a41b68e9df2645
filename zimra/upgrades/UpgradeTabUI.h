#pragma once
// The parts of the tabbed upgrade popup that UpgradeMultiTabBrain builds
// from templates: a tab button, a tab panel, and an item row.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zimra/ui/ZimraProgressBar.h"
#include "zimra/upgrades/SpriteListObject.h"
#include "zimra/upgrades/Upgradable.h"

namespace Zimra::Tech {

class UpgradeMultiTabBrain;
class TabPanelUI;

class TabButtonUI : public engine::Component {
public:
    engine::Ref<Zimra::Tech::UpgradeMultiTabBrain> UpgradeMultiTabBrain;
    engine::Ref<TabPanelUI> TabPanel;
    engine::Ref<engine::ui::Image> TabIconImage;
    engine::Ref<engine::ui::Text> TabTitle;

    // Clicks of a button on the same object.
    void Awake() override;
    void Start() override;
    void _HandleBtnClick();
    // Grows to 1.2 times its own scale while its tab is active, back when not
    // (from wherever a running change has got to).
    void ScaleForActive(bool active, float factor, float seconds);

private:
    engine::Vector3 m_RestScale{1};
    engine::Tween m_ScaleTween;
};

class TabPanelUI : public engine::Component {
public:
    engine::Ref<ZimraProgressBar> m_ProgressBar;
    engine::Ref<engine::ui::Text> m_MinLevelTM;
    engine::Ref<engine::ui::Text> m_MaxLevelTM;
    engine::Ref<engine::GameObject> m_ItemContentParent;
    bool m_AreLevelsEnabled = false;

    engine::Transform* ItemContentTransform() const;
    // Records both; a plain tab hides its progress bar.
    void Init(UpgradeMultiTabBrain& brain, TabButtonUI& tab, bool supportsLevels);
    // "LVL P" and "LVL P+1" from the tab's panel level (tabs with levels only).
    void SetLevels(int minPanelLevel);
    void PanelProgressTo(float fraction, std::function<void()> callback);
    void SetPanelProgressTo(float fraction);

private:
    engine::Ref<UpgradeMultiTabBrain> m_Brain;
    engine::Ref<TabButtonUI> m_Tab;
};

class TabPanelItemUI : public engine::Component {
public:
    engine::Ref<ZimraProgressBar> m_ProgressBar;
    engine::Ref<engine::ui::Text> MinLevelTM, MaxLevelTM;
    engine::Ref<engine::ui::Button> CoinButton, RVButton, AvailableButton;
    engine::Ref<engine::ui::Text> TitleTM, CostTM, SubTitleTM;
    engine::Ref<engine::ui::Image> IconImage;
    engine::Ref<Zimra::Tech::UpgradeMultiTabBrain> UpgradeMultiTabBrain;
    Upgradable ThisUpgradable = Upgradable::CASHIER;
    engine::Ref<TabButtonUI> ItemBelongsToTabButtonUI;
    std::shared_ptr<const SpriteListObject> SpriteList;
    int CurrentLevelForUpgradable = 1;
    bool IsStaticSpriteItem = false;

    void Start() override;
    void _HandleUpgradeBtnClick();
    void _HandleRVBtnClick();

    // Band display for panel level P with bands of L levels.
    void SetMinLevels(int P, int L);
    void ProgressToNextLevel(int P, int L);
    // The buttons for a coin balance and a whole price (-1: the maximum level).
    void PaintWithLevels(int coins, int cost);
    void PaintWithoutLevels(int coins, int cost);
    void SetLevelLabels(int P);
    // The sprite for level v: entry v-1, wrapping round a short list.
    std::optional<engine::Sprite> SpriteFor(int v) const;

private:
    bool MaxShown() const;
    int BandIndex(int L) const { return (CurrentLevelForUpgradable - 1) / L; }
    void ShowMax();
    void SetIconForLevel(int v);
};

} // namespace Zimra::Tech
