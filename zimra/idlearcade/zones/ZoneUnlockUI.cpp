#include "zimra/idlearcade/zones/ZoneUnlockUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "zimra/idlearcade/zones/IZone.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

std::string ZoneUnlockUI::RemainderKey(const std::string& zoneId, int worldNumber) {
    return std::string(ZONE_UNLOCK_UI_KEY) + "_" + zoneId + "_" + std::to_string(worldNumber);
}

void ZoneUnlockUI::Init(IZone& zone) {
    m_Zone = &zone;
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_DBManager = sdk->GetManager<DBManager>();
    m_CurrencyManager = sdk->GetManager<CurrencyManager>();
    IGameController* controller = sdk->Controller();
    m_WorldNumber = controller ? std::max(1, controller->CurrentLevelNumber()) : 1;
    m_RemainingCoinValue = BaseUnlockValue;
    if (m_DBManager) m_RemainingCoinValue = m_DBManager->GetPayload(RemainderKey(zone.UniqueZoneId, m_WorldNumber), BaseUnlockValue);
    // A saved remainder out of range (a damaged or hand-edited save) is held to the price.
    m_RemainingCoinValue = std::clamp(m_RemainingCoinValue, 0, std::max(BaseUnlockValue, 0));
    if (!m_Initialized) m_StartingScale = GetTransform()->LocalScale();
    m_Initialized = true;
    ShowRemainder();
}

void ZoneUnlockUI::InteractionBegin() {
    if (m_ScaleTween.IsActive()) m_ScaleTween.Kill();
    m_ScaleTween = engine::Tween::Scale(GetTransform(), m_StartingScale * 1.25f, 0.3f).SetEase(engine::Ease::OutBack);
    m_AvailableCoins = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    const int steps = std::max(1, m_CoinReductionStepCount);
    m_CoinReductionValue = std::max(1, std::min(m_RemainingCoinValue / steps, m_AvailableCoins));
    m_InteractionTime = engine::Time::time();
    m_IsInteractionOngoing = true;
}

void ZoneUnlockUI::InteractionExit() {
    m_IsInteractionOngoing = false;
    if (m_ScaleTween.IsActive()) m_ScaleTween.Kill();
    m_ScaleTween = engine::Tween::Scale(GetTransform(), m_StartingScale, 0.3f).SetEase(engine::Ease::InBack);
}

void ZoneUnlockUI::Update() {
    if (!m_IsInteractionOngoing || !m_CurrencyManager || !m_Zone) return;
    if (!(engine::Time::time() - m_InteractionTime > m_InteractionStartDelay)) return;
    // The balance as it is now: bills picked up or a cashier's takings while
    // standing here count, and are never overwritten.
    m_AvailableCoins = m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin);
    if (m_RemainingCoinValue <= 0) {
        // Nothing to pay (a zero price, or a save that kept a last step's 0
        // without its unlock): unlock, taking nothing, rather than stay for
        // sale for good.
        if (m_DBManager) m_DBManager->SetPayload(RemainderKey(m_Zone->UniqueZoneId, m_WorldNumber), 0);
        m_IsInteractionOngoing = false;
        m_Zone->MarkUnlock();
        if (m_DBManager) m_DBManager->CommitDB();
        return;
    }
    if (m_AvailableCoins <= 0) return;
    const int paid = std::min({m_CoinReductionValue, m_AvailableCoins, m_RemainingCoinValue});
    m_RemainingCoinValue -= paid;
    m_AvailableCoins -= paid;
    // The balance is on disk as soon as it changes: the remainder (and, at
    // zero, the unlock with it) goes there first, so a crash between the two
    // keeps the step's coins rather than losing them.
    if (m_DBManager) m_DBManager->SetPayload(RemainderKey(m_Zone->UniqueZoneId, m_WorldNumber), m_RemainingCoinValue);
    IZone& zone = *m_Zone;
    if (m_RemainingCoinValue == 0) {
        m_IsInteractionOngoing = false;
        zone.MarkUnlock();  // the zone manager stores it
    }
    if (m_DBManager) m_DBManager->CommitDB();
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, paid);
    ShowRemainder();
}

void ZoneUnlockUI::ShowRemainder() {
    if (CoinText) CoinText->SetText(std::to_string(m_RemainingCoinValue));
}

} // namespace Zimra::Tech
