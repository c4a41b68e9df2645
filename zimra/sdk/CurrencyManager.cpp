/*
 * Holds currency balances in a map that mirrors the stored preferences. Init fills the map, reads
 * are answered from it, and the set, increment and reduce calls all end in Change, which keeps
 * map, preferences, label and listeners in step. The panel is optional: without one, balances
 * still change and only the display calls do nothing.
 */
#include "zimra/sdk/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

// The enumerator's name is part of the saved key, so renaming a currency leaves its old balance
// behind under the old key.
std::string CurrencyManager::KeyFor(Bindings::Currency currency) {
    return std::string(KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT) + std::string(EnumName(currency));
}

// Must run before balances are changed: until then GetCurrencyCount gives 0, and an increment of 5
// would save 5 over the stored balance. OnCurrencyUpdated is not raised for the loaded values.
void CurrencyManager::Init() {
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    m_CurrencyToCountDict.clear();
    for (Bindings::Currency currency : EnumValues<Bindings::Currency>())
        m_CurrencyToCountDict[currency] = prefs.GetInt(KeyFor(currency), 0);
    ShowBalance(m_CurrencyToCountDict[m_DefaultCurrency]);
}

void CurrencyManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) IncrementCurrencyCountBy(m_DefaultCurrency, DEBUG_KEY_AMOUNT);
}

int CurrencyManager::GetCurrencyCount(Bindings::Currency currency) const {
    auto it = m_CurrencyToCountDict.find(currency);
    return it == m_CurrencyToCountDict.end() ? 0 : it->second;
}

void CurrencyManager::SetCurrencyCount(Bindings::Currency currency, int value) { Change(currency, value); }

void CurrencyManager::IncrementCurrencyCountBy(Bindings::Currency currency, int value) {
    Change(currency, engine::Mathf::SaturatingAdd(GetCurrencyCount(currency), value));
}

void CurrencyManager::ReduceCurrencyCountBy(Bindings::Currency currency, int value) {
    // There is no floor at zero: 5 reduced by 8 is stored as -3.
    Change(currency, engine::Mathf::SaturatingSubtract(GetCurrencyCount(currency), value));
}

// The event comes last, so a handler that calls GetCurrencyCount sees the new balance, already
// saved. It is raised even when the value is unchanged.
void CurrencyManager::Change(Bindings::Currency currency, int value) {
    m_CurrencyToCountDict[currency] = value;
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    prefs.SetInt(KeyFor(currency), value);
    prefs.Save();
    if (currency == m_DefaultCurrency) ShowBalance(value);
    OnCurrencyUpdated.Invoke(currency);
}

void CurrencyManager::ShowBalance(int value) {
    if (ICurrencyPanel* panel = m_CoinsUI.Get()) panel->SetCurrencyText(std::to_string(value));
}

engine::Transform* CurrencyManager::CoinsUITransform() const {
    ICurrencyPanel* panel = m_CoinsUI.Get();
    return panel ? panel->CurrencyImageTransform() : nullptr;
}

void CurrencyManager::ShowCurrencyUI() {
    if (ICurrencyPanel* panel = m_CoinsUI.Get())
        if (engine::GameObject* go = panel->PanelObject()) go->SetActive(true);
}

void CurrencyManager::HideCurrencyUI() {
    if (ICurrencyPanel* panel = m_CoinsUI.Get())
        if (engine::GameObject* go = panel->PanelObject()) go->SetActive(false);
}

} // namespace Zimra::Tech
