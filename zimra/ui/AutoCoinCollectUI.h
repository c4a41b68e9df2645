#pragma once
// AutoCoinCollectUI: a HUD widget that, when its screen is shown, awards a
// random number of coins (30..59 with the defaults, 60 only for a draw of
// exactly 60.0), shows the number, flies as many coin images and credits the
// coins m_UpdateCurrencyAfter seconds later through the delayed call
// "UpdateCurrency" (it runs also when the screen was hidden in between).
//
// A level result is credited once: showing the screen again while the same
// level is in play shows the same number again without a new burst or a new
// credit. The level in play is the current "Level" root object; without one
// every showing is a result of its own.
#include <deque>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/IUIObject.h"

namespace engine {
class GameObject;
}

namespace Zimra::Tech {

class CoinCollectEffect;
class CurrencyManager;

class AutoCoinCollectUI : public IUIObject {
public:
    // Authored.
    engine::Ref<CoinCollectEffect> m_CoinCollectEffect;
    engine::Vector2 m_CoinCountMinMax{30, 60};
    float m_UpdateCurrencyAfter = 1.5f;
    engine::Ref<engine::ui::Text> m_CoinText;

    void OnEnable() override;

    // Credits the coins of the oldest showing not yet credited; invoked by name.
    void UpdateCurrency();

    int CoinsGainedInLevel() const { return m_CoinsGainedInLevel; }

private:
    CurrencyManager* m_CurrencyManager = nullptr;
    int m_CoinsGainedInLevel = 0;
    // One entry per scheduled credit, oldest first: a second showing before
    // the first credit must not change what the first one pays.
    std::deque<int> m_PendingCredits;
    engine::Ref<engine::GameObject> m_CreditedLevel;
};

} // namespace Zimra::Tech
