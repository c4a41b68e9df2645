/*
 * Keeps a text label equal to the coin balance. Awake finds the CurrencyManager, OnEnable
 * subscribes to its updates, and Start draws the first value. Refresh reads the balance from the
 * manager each time, so the currency named by the event does not matter.
 */
#include "zimra/ui/CoinsCount.h"

#include <stdexcept>

#include "zimra/levels/Required.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void CoinsCount::Awake() {
    m_CurrencyManager = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    if (!m_CurrencyManager) throw std::logic_error("CoinsCount: the SDK root has no CurrencyManager");
}

void CoinsCount::OnEnable() {
    m_Handler = m_CurrencyManager->OnCurrencyUpdated.Add([this](Bindings::Currency) { Refresh(); });
}

void CoinsCount::OnDisable() {
    // The manager is tested as well, since it may already be gone when the label is disabled.
    if (m_Handler && m_CurrencyManager) m_CurrencyManager->OnCurrencyUpdated.Remove(m_Handler);
    m_Handler = 0;
}

void CoinsCount::Start() { Refresh(); }

void CoinsCount::Refresh() {
    int coins = m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin);
    Required(m_CoinText, *this, "m_CoinText").SetText(Constants::GetCointCountAsString(float(coins)));
}

} // namespace Zimra::Tech
