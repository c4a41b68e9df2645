/*
 * Sells upgrades for coins, keeping the asset copies, the payloads and the buttons matched by
 * index. Init copies the assets and builds the buttons, then Load fills the payloads and passes
 * each level to SetupButtonCosts, which prices it, saves and repaints. A click pays, raises the
 * level and goes through SetupButtonCosts too, so prices have one source. A coin change only
 * repaints, while a loaded game level runs Load again. Init has to come first: until then the
 * lists are empty and the indexed getters throw.
 */
#include "zimra/upgrades/UpgradeSystemManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"

using namespace engine;

namespace Zimra::Tech {

void UpgradeSystemManager::Init() {
    m_UpgradePayloads.clear();
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_DBManager = sdk->GetManager<DBManager>();
    m_EventManager = sdk->GetManager<EventManager>();
    m_CurrencyManager = sdk->GetManager<CurrencyManager>();
    if (!m_GameLevelManager) m_GameLevelManager = sdk->GetManager<GameLevelManager>();
    // Read before Load, which uses the game level to choose the fallback price and the rigged cost
    // table.
    m_CurrentLevelNumber = ReadGameLevel();
    m_UpgradeInstances.clear();
    for (const auto& asset : upgradesReference) {
        if (!asset) throw std::runtime_error("UpgradeSystemManager: upgradesReference holds an empty entry");
        m_UpgradeInstances.push_back(*asset);
    }
    // CreateButtons indexes the upgrades by button number, so too many buttons would read past the
    // list and too few would leave an upgrade without one.
    if (int(m_noOfButtons) != int(m_UpgradeInstances.size()))
        throw std::runtime_error("UpgradeSystemManager: m_noOfButtons is " + std::to_string(int(m_noOfButtons)) +
                                 " but upgradesReference holds " + std::to_string(m_UpgradeInstances.size()) +
                                 " upgrades");
    m_canvas = GetComponentInChildren<ui::Canvas>(true);
    // The buttons follow the balance (coins come in on the result screen).
    if (m_CurrencyManager && !m_CurrencyHandler) {
        // A nonzero handler marks a live subscription, so a repeated Init adds no second one. The
        // lambda holds a Ref and tests it, as the event may fire after this component is gone.
        Ref<UpgradeSystemManager> self = this;
        m_CurrencySource = m_CurrencyManager;
        m_CurrencyHandler = m_CurrencyManager->OnCurrencyUpdated.Add([self](Bindings::Currency currency) {
            if (self && currency == Bindings::Currency::Coin) self->_UpdateButtonStatus();
        });
    }
    // Has to precede Load: the repaint at the end of Load reaches only buttons already in the
    // list, and new ones would otherwise keep the template's look.
    CreateButtons();
    Load();
    // An earlier OnEnable returns without subscribing while m_EventManager is still null, so it is
    // repeated here; m_Subscribed stops a double registration.
    OnEnable();
}

void UpgradeSystemManager::OnDestroy() {
    // Goes through the Ref rather than the raw m_CurrencyManager, since the currency manager may
    // be destroyed first.
    if (CurrencyManager* currency = m_CurrencySource.Get()) currency->OnCurrencyUpdated.Remove(m_CurrencyHandler);
    m_CurrencyHandler = 0;
}

void UpgradeSystemManager::OnEnable() {
    if (!m_isEnabled || m_Subscribed || !m_EventManager || !m_EventManager->IsInitialized()) return;
    m_EventManager->StartListening(Bindings::Events::OnGameStart, this, &UpgradeSystemManager::OnGameStartOrEnd);
    m_EventManager->StartListening(Bindings::Events::OnGameEnd, this, &UpgradeSystemManager::OnGameStartOrEnd);
    m_EventManager->StartListening(Bindings::Events::OnLevelLoaded, this, &UpgradeSystemManager::OnLevelLoaded);
    m_Subscribed = true;
}

void UpgradeSystemManager::OnDisable() {
    if (!m_Subscribed || !m_EventManager) return;
    m_EventManager->StopListening(Bindings::Events::OnGameStart, this, &UpgradeSystemManager::OnGameStartOrEnd);
    m_EventManager->StopListening(Bindings::Events::OnGameEnd, this, &UpgradeSystemManager::OnGameStartOrEnd);
    m_EventManager->StopListening(Bindings::Events::OnLevelLoaded, this, &UpgradeSystemManager::OnLevelLoaded);
    m_Subscribed = false;
}

int UpgradeSystemManager::ReadGameLevel() const {
    if (const GameLevelManager* levels = m_GameLevelManager.Get()) return levels->CurrentLevelNumber();
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance())
        if (const IGameController* controller = sdk->Controller()) return controller->CurrentLevelNumber();
    return 1;
}

// Without a currency manager the balance reads 0, so no upgrade with a positive price can be
// bought.
int UpgradeSystemManager::Coins() const {
    return m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

void UpgradeSystemManager::CreateButtons() {
    upgradeList.clear();
    upgradeButtonsList.clear();
    for (int i = 0; i < int(m_noOfButtons); ++i) {
        GameObject* go = UiTemplates::Instantiate(m_buttonPrefab, m_ContentParent.Get());
        upgradeList.emplace_back(go);
        auto* button = go->GetComponent<UpgradeButton>();
        if (!button)
            throw std::runtime_error("UpgradeSystemManager: the template \"" + m_buttonPrefab +
                                     "\" carries no UpgradeButton");
        if (auto* clickable = go->GetComponent<ui::Button>()) {
            Ref<UpgradeSystemManager> self = this;
            // The captured i is the position shared by button, asset, payload and DBKey;
            // reordering upgradesReference therefore attaches saved levels to different upgrades.
            clickable->OnClick().Add([self, i] {
                if (self) self->OnUpgradeButtonClick(i);
            });
        }
        const Upgrade& upgrade = m_UpgradeInstances[size_t(i)];
        if (upgrade.image) button->btnImage(*upgrade.image);
        if (!upgrade.upgradeName.empty()) button->btnName(upgrade.upgradeName);
        upgradeButtonsList.emplace_back(button);
    }
}

// Derives the price of the next purchase from the level already reached, then saves and repaints
// the whole row. LINEAR with initialValue 50 and growth 25 gives 125 at level 3; EXPONENTIAL with
// initialValue 100 and a rate of 10 gives 121 at level 2. The payload must already exist, or at()
// throws.
void UpgradeSystemManager::SetupButtonCosts(int index, int level) {
    const Upgrade& u = m_UpgradeInstances.at(size_t(index));
    Payload& payload = m_UpgradePayloads.at(size_t(index));
    const float L = float(level);
    switch (u.upgradgeType) {
        case UpgradeProgress::LINEAR: payload.Cost = u.initialValue + u.upgradeCostGrowth * L; break;
        case UpgradeProgress::NON_LINEAR: {
            // The curve is sampled at level/100, so level 50 reads it at 0.5. If that yields 0.25
            // with factors 100 and 500, the price is 200; the clamp keeps it between the two
            // factors.
            const float t = std::clamp(u.costGrowth.Evaluate(L / 100.0f), 0.0f, 1.0f);
            payload.Cost = u.multiplicationFactor.x + (u.multiplicationFactor.y - u.multiplicationFactor.x) * t;
            break;
        }
        case UpgradeProgress::MULTIPLICATIVE: payload.Cost = u.cost * u.multiplier; break;
        case UpgradeProgress::EXPONENTIAL:
            payload.Cost = u.initialValue * std::pow(1.0f + u.rateOfChange / 100.0f, L);
            break;
        case UpgradeProgress::RIGGED:
            // Valid table rows are 0 to limit-1, so the chosen table needs at least limit entries
            // or at() throws. At the limit there is no next price: Cost keeps its old value, which
            // CanBuy ignores and the button replaces with MAX.
            if (level < u.limit && level >= 0) {
                const bool second = u.HasLevelBasedCostTable && m_CurrentLevelNumber > 1;
                payload.Cost = (second ? u.SecondLevelOnwardsCostTable : u.costTable).at(size_t(level));
            }
            break;
    }
    Save();
    _UpdateButtonStatus();
}

void UpgradeSystemManager::_UpdateButtonStatus() {
    // Bounded by both lists because the payloads are empty between CreateButtons and the end of
    // Load's first pass.
    for (size_t i = 0; i < upgradeButtonsList.size() && i < m_UpgradePayloads.size(); ++i) {
        UpgradeButton* button = upgradeButtonsList[i].Get();
        if (!button) continue;
        const Payload& p = m_UpgradePayloads[i];
        const bool belowLimit = p.Level < m_UpgradeInstances[i].limit;
        if (auto* clickable = button->GetComponent<ui::Button>()) clickable->SetInteractable(CanBuy(int(i)));
        button->level(p.Level, m_UpgradeInstances[i].limit);
        if (belowLimit) button->cost(p.Cost);
        else button->Cost("MAX");
    }
}

bool UpgradeSystemManager::CanBuy(int index) const {
    const Payload& p = m_UpgradePayloads.at(size_t(index));
    return float(Coins()) >= p.Cost && p.Level < m_UpgradeInstances.at(size_t(index)).limit;
}

// Hands over every record but does not commit; a purchase and Reset call CommitDB themselves.
void UpgradeSystemManager::Save() {
    if (!m_DBManager) return;
    for (size_t i = 0; i < m_UpgradePayloads.size(); ++i) m_DBManager->SetPayload(DBKey(int(i)), m_UpgradePayloads[i]);
}

// Rebuilds the payloads from the store in two passes. With no database each upgrade starts again
// from the fallback at level 0.
void UpgradeSystemManager::Load() {
    m_UpgradePayloads.clear();
    for (size_t i = 0; i < m_UpgradeInstances.size(); ++i) {
        const Upgrade& u = m_UpgradeInstances[i];
        Payload fallback;
        fallback.Level = 0;
        fallback.Cost = (m_CurrentLevelNumber > 1 && u.HasLevelBasedCostTable) ? u.SecondLevelOnwardsCost : u.cost;
        Payload p = m_DBManager ? m_DBManager->GetPayload(DBKey(int(i)), fallback) : fallback;
        // A record from another build of the assets may lie outside this one's range.
        if (p.Level < 0 || p.Level > u.limit) {
            Log::Warning("UpgradeSystemManager: saved level " + std::to_string(p.Level) + " of \"" + DBKey(int(i)) +
                         "\" lies outside 0.." + std::to_string(u.limit) + "; clamped");
            // With a limit of 5, a saved 8 becomes 5 and the button shows MAX. The limit must not
            // be negative, as std::clamp needs its low bound at or below the high one.
            p.Level = std::clamp(p.Level, 0, u.limit);
        }
        m_UpgradePayloads.push_back(p);
    }
    // Runs only once the list is complete, since each call saves and repaints all payloads. The
    // price is recomputed from the level, so changed asset numbers take effect on old saves.
    for (size_t i = 0; i < m_UpgradePayloads.size(); ++i) SetupButtonCosts(int(i), m_UpgradePayloads[i].Level);
}

// Deletes only the records whose asset allows it; the others keep their level because Load reads
// them back. Load then stores fresh records for the deleted ones.
void UpgradeSystemManager::Reset() {
    if (m_DBManager) {
        for (size_t i = 0; i < m_UpgradeInstances.size(); ++i) {
            if (!m_UpgradeInstances[i].ShouldAllowReset) continue;
            if (m_DBManager->HasKey(DBKey(int(i)))) m_DBManager->DeletePayload(DBKey(int(i)));
        }
        m_DBManager->CommitDB();
    }
    Load();
}

void UpgradeSystemManager::OnUpgradeButtonClick(int index) {
    if (index < 0 || size_t(index) >= m_UpgradePayloads.size()) return;
    Payload& p = m_UpgradePayloads[size_t(index)];
    if (p.Level >= m_UpgradeInstances[size_t(index)].limit) return;
    // The price is cut to whole coins but the test uses the uncut Cost: at 10.6 the player needs
    // 11 coins and pays 10. The amount taken therefore never exceeds the balance.
    const int price = int(std::trunc(p.Cost));
    // The button's own test (balance >= price), so a stale button cannot overdraw.
    if (float(Coins()) < p.Cost || price < 0) {
        _UpdateButtonStatus();
        return;
    }
    // Payment comes before the level rises, so a repaint set off by the coin event still shows the
    // old level; SetupButtonCosts paints the new one.
    if (m_CurrencyManager) m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, price);
    p.Level += 1;
    SetupButtonCosts(index, p.Level);
    // The coins are already stored; the level goes to disk with them.
    if (m_DBManager) m_DBManager->CommitDB();
    // Published last, so listeners that query this manager see the raised level and the new price.
    // The pointer leads into m_UpgradeInstances, which the next Init clears.
    if (m_EventManager)
        m_EventManager->TriggerEvent(Bindings::Events::OnUpgrade,
                                     UpgradeDataPojo(index, &m_UpgradeInstances[size_t(index)]));
}

// These getters use at() and throw on a bad index, unlike OnUpgradeButtonClick, which ignores one.
int UpgradeSystemManager::GetUpgradeLvlOf(int index) const { return m_UpgradePayloads.at(size_t(index)).Level; }
float UpgradeSystemManager::GetUpgradeCostOf(int index) const { return m_UpgradePayloads.at(size_t(index)).Cost; }
float UpgradeSystemManager::GetUpgradeMultiplierOf(int index) const {
    return m_UpgradeInstances.at(size_t(index)).multiplier;
}
float UpgradeSystemManager::GetMaxLvlOf(int index) const { return float(m_UpgradeInstances.at(size_t(index)).limit); }

void UpgradeSystemManager::Show() {
    if (m_canvas) m_canvas->GetGameObject()->SetActive(true);
}

void UpgradeSystemManager::Hide() {
    if (m_canvas) m_canvas->GetGameObject()->SetActive(false);
}

// Tests the whole hierarchy, so an inactive parent makes this false even after Show.
bool UpgradeSystemManager::IsShown() const { return m_canvas && m_canvas->GetGameObject()->ActiveInHierarchy(); }

void UpgradeSystemManager::OnGameStartOrEnd(const EventData&) { Hide(); }

void UpgradeSystemManager::OnLevelLoaded(const EventData&) {
    m_CurrentLevelNumber = ReadGameLevel();
    Load();
    _UpdateButtonStatus();
}

} // namespace Zimra::Tech
