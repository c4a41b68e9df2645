/*
 * Plays a burst of coins in stages: PickCoins starts a delayed routine, the routine creates and
 * scatters the coins, and OnCompleteT1 sends each one to the target, where it is destroyed.
 * OnEnable has to run before PickCoins because it looks up the managers. The coins in flight share
 * m_CanPlayHaptik, which limits how often an arrival is felt and heard. The tween callbacks reach
 * the effect through a Ref and check it, as a coin may still be flying when the effect is gone.
 */
#include "zimra/ui/CoinCollectEffect.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "zimra/levels/Required.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/SoundManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"

namespace Zimra::Tech {

namespace {
constexpr float BURST_DELAY = 0.25f;
constexpr float HAPTIC_GATE_SECONDS = 0.25f;
} // namespace

void CoinCollectEffect::OnEnable() {
    ZimraSDK* root = ZimraSDK::Instance();
    m_HapticManager = root->GetManager<HapticManager>();
    m_CurrencyManager = root->GetManager<CurrencyManager>();
    if (!m_HapticManager || !m_CurrencyManager)
        throw std::logic_error("CoinCollectEffect: the SDK root has no HapticManager or CurrencyManager");
    // A missing target is not reported here; it shows up in OnCompleteT1, when the first coin
    // needs it.
    m_TargetUI = m_CurrencyManager->CoinsUITransform();
    // The gate's reopening routine stops with the component; it must not stay shut.
    m_CanPlayHaptik = true;
}

// A count of zero or less creates no coins but still plays the heavy haptic. The routine reads the
// count from the member after its wait, not at the moment of the call.
void CoinCollectEffect::PickCoins(int coins) {
    m_CoinsToBeCollected = coins;
    m_HapticManager->PlayHaptic(HapticKind::HeavyImpact);
    StartRoutine(OnClick_CollectCoins(BURST_DELAY));
}

engine::Routine CoinCollectEffect::OnClick_CollectCoins(float time) {
    co_await engine::Wait(time);
    engine::Transform& source = Required(m_SourceTarget, *this, "m_SourceTarget");
    engine::Ref<CoinCollectEffect> self(this);
    for (int i = 0; i < m_CoinsToBeCollected; ++i) {
        engine::GameObject* go = UiTemplates::Instantiate(m_CoinPrefab, &source);
        auto* coin = dynamic_cast<engine::ui::RectTransform*>(go->GetTransform());

        float dx = engine::Random::Range(m_EffectXRange.x, m_EffectXRange.y);
        float dy = engine::Random::Range(m_EffectYRange.x, m_EffectYRange.y);
        int sx = engine::Random::Range(0, 2);
        int sy = engine::Random::Range(0, 2);
        // The sign draws pick the quadrant: dx 150 and dy 220 with sx 0 and sy 1 give the end
        // point (-150, 220).
        float endX = sx == 1 ? dx : -dx;
        float endY = sy == 1 ? dy : -dy;

        auto get = [coin] { return coin->AnchoredPosition(); };
        auto set = [coin](const engine::Vector2& v) { coin->SetAnchoredPosition(v); };
        float durationX = engine::Random::Range(m_DispurseTweenMinMaxTime.x, m_DispurseTweenMinMaxTime.y);
        engine::Tween::ToAxis(get, set, 0, endX, durationX).SetTarget(coin);
        float durationY = engine::Random::Range(m_DispurseTweenMinMaxTime.x, m_DispurseTweenMinMaxTime.y);
        // Only the Y tween carries a completion callback, so each coin is passed on to the second
        // stage once. If the effect is gone by then, the coin is destroyed here, because no later
        // stage will do it.
        engine::Tween::ToAxis(get, set, 1, endY, durationY).SetTarget(coin).OnComplete([self, coin, i] {
            if (CoinCollectEffect* effect = self.Get()) effect->OnCompleteT1(coin, i);
            else engine::Destroy(coin->GetGameObject());
        });
    }
}

void CoinCollectEffect::OnCompleteT1(engine::ui::RectTransform* coin, int) {
    engine::Vector3 target = Required(m_TargetUI, *this, "the currency panel's coin icon").Position();
    float duration = engine::Random::Range(m_ReachTargetTweenMinMaxTime.x, m_ReachTargetTweenMinMaxTime.y);
    engine::Ref<CoinCollectEffect> self(this);
    engine::Tween::Move(coin, target, duration).OnComplete([self, coin] {
        CoinCollectEffect* effect = self.Get();
        // The gate covers the sound as well as the haptic. With arrivals at 0, 0.1 and 0.3 s, the
        // first plays, the second is silent, and the third plays again because the gate reopened
        // at about 0.25 s.
        if (effect && effect->m_CanPlayHaptik) {
            // Hidden, the effect runs no routines to reopen the gate, so it stays open.
            if (effect->IsActiveAndEnabled()) {
                effect->m_CanPlayHaptik = false;
                effect->StartRoutine(effect->ResetHaptikFlagAfter(HAPTIC_GATE_SECONDS));
            }
            effect->m_HapticManager->PlayHaptic(HapticKind::LightImpact);
            SoundManager::Play(Bindings::Sounds::CoinFly);
        }
        // Outside the gate test, so a coin that lands silently, or after the effect is gone, is
        // removed too.
        engine::Destroy(coin->GetGameObject());
    });
}

engine::Routine CoinCollectEffect::ResetHaptikFlagAfter(float time) {
    co_await engine::Wait(time);
    m_CanPlayHaptik = true;
}

} // namespace Zimra::Tech
