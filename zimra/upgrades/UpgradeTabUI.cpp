/*
 * Runs the widgets of the tabbed upgrade popup, which paint themselves but leave decisions to the
 * brain. Clicks on a tab or row are forwarded to it with the widget itself as argument, and do
 * nothing while no brain is set. Rows are painted from a coin balance and a price, and their bars
 * from CurrentLevelForUpgradable, so that field must be current before any paint or progress call.
 * Unset buttons, texts and bars are mostly skipped, so templates may omit them.
 */
#include "zimra/upgrades/UpgradeTabUI.h"

#include "engine/core/Transform.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"

namespace Zimra::Tech {

namespace {

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

} // namespace

void TabButtonUI::Start() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<TabButtonUI> self = this;
        button->OnClick().Add([self] {
            if (self) self->_HandleBtnClick();
        });
    }
}

// Taken before any tween runs; measured later, an enlarged scale could become the base and the tab
// would grow with each change.
void TabButtonUI::Awake() { m_RestScale = GetTransform()->LocalScale(); }

void TabButtonUI::ScaleForActive(bool active, float factor, float seconds) {
    // Stops the running tween first, so two never write the scale together. The target comes from
    // the rest scale, not the current one: 1.0 goes to 1.2 and back to exactly 1.0.
    m_ScaleTween.Kill();
    m_ScaleTween = engine::Tween::Scale(GetTransform(), m_RestScale * (active ? factor : 1.0f), seconds);
}

void TabButtonUI::_HandleBtnClick() {
    if (UpgradeMultiTabBrain) UpgradeMultiTabBrain->ChangeTab(*this);
}

engine::Transform* TabPanelUI::ItemContentTransform() const {
    return m_ItemContentParent ? m_ItemContentParent->GetTransform() : nullptr;
}

void TabPanelUI::Init(UpgradeMultiTabBrain& brain, TabButtonUI& tab, bool supportsLevels) {
    m_Brain = &brain;
    m_Tab = &tab;
    m_AreLevelsEnabled = supportsLevels;
    if (!supportsLevels && m_ProgressBar) m_ProgressBar->GetGameObject()->SetActive(false);
}

void TabPanelUI::SetLevels(int minPanelLevel) {
    if (!m_AreLevelsEnabled) return;
    if (m_MinLevelTM) m_MinLevelTM->SetText("LVL " + std::to_string(minPanelLevel));
    if (m_MaxLevelTM) m_MaxLevelTM->SetText("LVL " + std::to_string(minPanelLevel + 1));
}

void TabPanelUI::PanelProgressTo(float fraction, std::function<void()> callback) {
    if (m_ProgressBar) m_ProgressBar->ProgressTo(fraction, std::move(callback));
    else if (callback) callback();
}

void TabPanelUI::SetPanelProgressTo(float fraction) {
    if (m_ProgressBar) m_ProgressBar->SetProgressTo(fraction);
}

void TabPanelItemUI::Start() {
    engine::Ref<TabPanelItemUI> self = this;
    if (CoinButton)
        CoinButton->OnClick().Add([self] {
            if (self) self->_HandleUpgradeBtnClick();
        });
    if (RVButton)
        RVButton->OnClick().Add([self] {
            if (self) self->_HandleRVBtnClick();
        });
}

void TabPanelItemUI::_HandleUpgradeBtnClick() {
    if (UpgradeMultiTabBrain) UpgradeMultiTabBrain->HandleUpgrade(*this);
}

void TabPanelItemUI::_HandleRVBtnClick() {
    if (UpgradeMultiTabBrain) UpgradeMultiTabBrain->HandleForceUpdate(*this);
}

// The active state of AvailableButton doubles as the row's maximum flag: ShowMax sets it and the
// Paint methods clear it. ActiveSelf ignores parents, so a hidden popup does not lose the flag.
bool TabPanelItemUI::MaxShown() const { return AvailableButton && AvailableButton->GetGameObject()->ActiveSelf(); }

void TabPanelItemUI::ShowMax() {
    SetShown(AvailableButton, true);
    SetShown(CoinButton, false);
    SetShown(RVButton, false);
    if (CostTM) CostTM->SetText("MAX");
}

std::optional<engine::Sprite> TabPanelItemUI::SpriteFor(int v) const {
    if (!SpriteList || SpriteList->Sprites.empty()) return std::nullopt;
    const auto& sprites = SpriteList->Sprites;
    if (v >= 1 && size_t(v) <= sprites.size()) return sprites[size_t(v - 1)];
    const int count = int(sprites.size());
    // Adding count before the second modulo keeps the index non-negative. With 3 sprites, level 5
    // gives index 1 and level 0 gives index 2.
    return sprites[size_t((((v - 1) % count) + count) % count)];
}

void TabPanelItemUI::SetIconForLevel(int v) {
    if (IsStaticSpriteItem || !IconImage) return;
    if (auto sprite = SpriteFor(v)) IconImage->SetSprite(*sprite);
}

void TabPanelItemUI::SetLevelLabels(int P) {
    if (MinLevelTM) MinLevelTM->SetText("LVL " + std::to_string(P));
    if (MaxLevelTM) MaxLevelTM->SetText("LVL " + std::to_string(P + 1));
}

void TabPanelItemUI::SetMinLevels(int P, int L) {
    // A row at its maximum is left alone, or the code below could bring its coin button back.
    if (MaxShown()) return;
    // Equality means the row has filled the band for P and waits for the panel. With L 5 and P 1,
    // level 3 is in band 0 and shows a bar of 0.4, while level 6 is in band 1 and shows a full
    // bar. L must not be 0.
    if (BandIndex(L) != P) {
        if (m_ProgressBar) m_ProgressBar->SetProgressTo(float((CurrentLevelForUpgradable - 1) % L) / float(L));
        SetLevelLabels(P);
        return;
    }
    SetShown(CoinButton, true);
    if (CoinButton) CoinButton->SetInteractable(false);
    SetShown(RVButton, false);
    if (m_ProgressBar) m_ProgressBar->SetProgressTo(1.0f);
    SetLevelLabels(P);
    // The level has already moved into the next band, so the icon stays on the last level of the
    // finished one: level 6 shows the sprite for 5.
    SetIconForLevel(CurrentLevelForUpgradable - 1);
}

void TabPanelItemUI::ProgressToNextLevel(int P, int L) {
    if (MaxShown()) return;
    float target = 0.0f;
    // Same band test as SetMinLevels, but the bar is animated and the labels change only when it
    // calls back.
    if (BandIndex(L) == P) {
        SetShown(CoinButton, true);
        if (CoinButton) CoinButton->SetInteractable(false);
        SetShown(RVButton, false);
        target = 1.0f;
    } else {
        target = float((CurrentLevelForUpgradable - 1) % L) / float(L);
    }
    engine::Ref<TabPanelItemUI> self = this;
    auto labels = [self, P] {
        if (self) self->SetLevelLabels(P);
    };
    if (m_ProgressBar) m_ProgressBar->ProgressTo(target, labels);
    else labels();
}

void TabPanelItemUI::PaintWithLevels(int coins, int cost) {
    // Tested before the balance, because -1 is below any balance of 0 or more and would show the
    // coin button.
    if (cost < 0) {
        ShowMax();
        return;
    }
    SetShown(AvailableButton, false);
    SetIconForLevel(CurrentLevelForUpgradable);
    const bool coinsCover = cost < coins;
    SetShown(CoinButton, coinsCover);
    // Undoes the disabling done by SetMinLevels or ProgressToNextLevel while the row waited.
    if (coinsCover && CoinButton) CoinButton->SetInteractable(true);
    SetShown(RVButton, !coinsCover);
}

void TabPanelItemUI::PaintWithoutLevels(int coins, int cost) {
    // Hides the bar's parent, so anything grouped with the bar goes too; done before the maximum
    // test so that maxed rows lose it as well.
    if (m_ProgressBar)
        if (engine::Transform* parent = m_ProgressBar->GetTransform()->GetParent())
            parent->GetGameObject()->SetActive(false);
    if (cost < 0) {
        ShowMax();
        return;
    }
    const bool coinsCover = cost < coins;
    SetShown(CoinButton, coinsCover);
    if (coinsCover && CoinButton) CoinButton->SetInteractable(true);
    SetShown(RVButton, !coinsCover);
    SetShown(AvailableButton, false);
}

} // namespace Zimra::Tech
