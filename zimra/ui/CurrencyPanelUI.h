#pragma once
// CurrencyPanelUI: the HUD's currency panel held by the currency manager:
// the coin icon (the flight target of coin bursts) and the balance label.
// Once activated it follows the coin balance also while hidden. A coin
// change that arrives while no punch runs punches the label's scale once
// (0.15 s, half its resting scale); changes during a punch only update the
// text, so a burst of credits gives one punch.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ICurrencyPanel.h"

namespace Zimra::Tech {

class CurrencyPanelUI : public engine::Component, public ICurrencyPanel {
public:
    static constexpr float PUNCH_DURATION = 0.15f;

    engine::Ref<engine::ui::Image> CurrencyImage;
    engine::Ref<engine::ui::Text> CurrencyText;

    void OnEnable() override;
    void OnDestroy() override;

    // ICurrencyPanel
    void SetCurrencyText(std::string_view text) override;
    engine::Transform* CurrencyImageTransform() const override;
    engine::GameObject* PanelObject() const override { return GetGameObject(); }

    bool IsPunching() const { return m_PunchTween.IsPlaying(); }

private:
    void OnCurrencyUpdated(Bindings::Currency currency);
    void ShowBalance();

    engine::Ref<CurrencyManager> m_CurrencyManager;
    engine::Tween m_PunchTween;
    int m_Handler = 0;
};

} // namespace Zimra::Tech
