#pragma once
// CoinCollectEffect: a burst of coin images thrown out of a source point of
// the UI canvas, each flying on to the currency panel's coin icon.
//
// PickCoins(n) plays a heavy haptic at once and, 0.25 s later, creates all n
// coins in one frame under m_SourceTarget. Each coin tweens its anchored X,
// then (with its own duration) its anchored Y to a random point 100..300
// canvas units out in one of the four diagonal quadrants, and when the Y
// tween ends flies in world space to where the coin icon is at that moment;
// on arrival it is destroyed, with a light haptic at most once per 0.25 s.
// Every coin lands 1.5 to 2.75 s after the call (default ranges). The burst
// never changes a balance: whoever starts it credits the coins.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace Zimra::Tech {

class CurrencyManager;
class HapticManager;

class CoinCollectEffect : public engine::Component {
public:
    // Authored.
    std::string m_CoinPrefab;  // UI template of one coin image (see UiTemplates)
    engine::Ref<engine::Transform> m_SourceTarget;
    engine::Vector2 m_EffectXRange{100, 300};
    engine::Vector2 m_EffectYRange{100, 300};
    engine::Vector2 m_DispurseTweenMinMaxTime{0.5f, 1.0f};
    engine::Vector2 m_ReachTargetTweenMinMaxTime{0.75f, 1.5f};
    int m_CoinsToBeCollected = 40;

    void OnEnable() override;

    void PickCoins(int coins);

private:
    engine::Routine OnClick_CollectCoins(float time);
    void OnCompleteT1(engine::ui::RectTransform* coin, int index);
    engine::Routine ResetHaptikFlagAfter(float time);

    HapticManager* m_HapticManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    engine::Ref<engine::Transform> m_TargetUI;
    bool m_CanPlayHaptik = true;
};

} // namespace Zimra::Tech
