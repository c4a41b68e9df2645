#pragma once
// CurrencyManager: the balance of each currency, kept in the stored
// preferences under "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_" + the
// currency's name ("...Coin"). Every change updates the balance, writes and
// flushes the stored preferences at once, writes the default currency's
// balance into the panel's label (plain decimal), then raises
// OnCurrencyUpdated. Overdrafts are not refused: callers check first. A
// balance is held at the ends of int rather than overflowing.
// The C key adds 10 of the default currency (a development shortcut).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/ICurrencyPanel.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/sdk/InterfaceRef.h"

namespace Zimra::Tech {

class CurrencyManager : public engine::Component, public IZimraManager {
public:
    static constexpr std::string_view KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT =
        "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_";
    static constexpr int DEBUG_KEY_AMOUNT = 10;

    // Authored.
    InterfaceRef<ICurrencyPanel> m_CoinsUI;
    Bindings::Currency m_DefaultCurrency = Bindings::Currency::Coin;

    // Raised after every change, in the order handlers were added.
    engine::Event<Bindings::Currency> OnCurrencyUpdated;

    void Init() override;
    void Update() override;

    int GetCurrencyCount(Bindings::Currency currency) const;
    void SetCurrencyCount(Bindings::Currency currency, int value);
    void IncrementCurrencyCountBy(Bindings::Currency currency, int value);
    void ReduceCurrencyCountBy(Bindings::Currency currency, int value);

    // Where flying coins go; null without a panel.
    engine::Transform* CoinsUITransform() const;
    void ShowCurrencyUI();
    void HideCurrencyUI();

    static std::string KeyFor(Bindings::Currency currency);

private:
    void Change(Bindings::Currency currency, int value);
    void ShowBalance(int value);

    std::map<Bindings::Currency, int> m_CurrencyToCountDict;
};

} // namespace Zimra::Tech
