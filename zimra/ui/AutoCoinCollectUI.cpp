/*
 * Pays a random coin reward when the widget is enabled, showing the amount at once and crediting
 * it later. OnEnable draws the amount, starts the coin burst, queues the amount and schedules
 * UpdateCurrency, which takes one amount from the front of the queue. Each queued amount has one
 * scheduled call, and the two must stay paired.
 */
#include "zimra/ui/AutoCoinCollectUI.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Random.h"
#include "zimra/levels/Required.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CoinCollectEffect.h"

namespace Zimra::Tech {

namespace {
// The root a level build makes: an active root object named "Level".
engine::GameObject* CurrentLevelRoot() {
    engine::GameObject* found = nullptr;
    engine::Engine::Get().ForEachRootInLoadedScenes([&](engine::GameObject* root) {
        if (root->ActiveInHierarchy() && root->GetName() == "Level") found = root;
        return found == nullptr;
    });
    return found;
}
} // namespace

ENGINE_INVOKABLE(AutoCoinCollectUI, UpdateCurrency);

void AutoCoinCollectUI::OnEnable() {
    m_CurrencyManager = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    if (!m_CurrencyManager) throw std::logic_error("AutoCoinCollectUI: the SDK root has no CurrencyManager");
    engine::ui::Text& label = Required(m_CoinText, *this, "m_CoinText");

    engine::GameObject* level = CurrentLevelRoot();
    // The null test matters: without it, a missing level would equal a still empty m_CreditedLevel
    // and the showing would pay nothing.
    if (level && m_CreditedLevel.Get() == level) {
        label.SetText(std::to_string(m_CoinsGainedInLevel));
        return;
    }
    m_CreditedLevel = level;

    // The cast drops the fraction, so a draw of 45.9 pays 45.
    m_CoinsGainedInLevel = int(engine::Random::Range(m_CoinCountMinMax.x, m_CoinCountMinMax.y));
    label.SetText(std::to_string(m_CoinsGainedInLevel));
    Required(m_CoinCollectEffect, *this, "m_CoinCollectEffect").PickCoins(m_CoinsGainedInLevel);
    m_PendingCredits.push_back(m_CoinsGainedInLevel);
    Invoke("UpdateCurrency", m_UpdateCurrencyAfter);
}

void AutoCoinCollectUI::UpdateCurrency() {
    // The method is public and can be called with nothing queued; front() on an empty deque would
    // be undefined.
    if (m_PendingCredits.empty()) return;
    int coins = m_PendingCredits.front();
    m_PendingCredits.pop_front();
    m_CurrencyManager->IncrementCurrencyCountBy(Bindings::Currency::Coin, coins);
}

} // namespace Zimra::Tech
