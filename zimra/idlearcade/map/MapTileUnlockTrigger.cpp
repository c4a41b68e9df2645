#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"

#include "engine/core/Time.h"
#include "zimra/idlearcade/map/IUnlockItem.h"
#include "zimra/idlearcade/map/UnlockUI.h"
#include "zimra/idlearcade/map/WorldPopups.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech::IdleArcade {

// World 1 keeps the plain key; the other worlds' pay spots, numbered from 0
// too, add their world so they do not share a remainder.
std::string MapTileUnlockTrigger::DBKey() const {
    const std::string key = std::string(DB_KEY_PREFIX) + std::to_string(ItemId) + "_" + m_ItemIdStr;
    const int world = m_World > 0 ? m_World : CurrentWorld();
    return world == 1 ? key : key + "W" + std::to_string(world);
}

void MapTileUnlockTrigger::Start() { Load(); }

void MapTileUnlockTrigger::Load() {
    if (m_Loaded) return;
    m_Loaded = true;
    m_World = CurrentWorld();
    m_ItemIdStr.clear();
    for (const auto& item : ItemsToUnlock)
        if (item) m_ItemIdStr += std::to_string(item->ItemId) + "_";
    if (ZimraSDK* sdk = ZimraSDK::Instance()) {
        m_CurrencyManager = sdk->GetManager<CurrencyManager>();
        m_DBManager = sdk->GetManager<DBManager>();
    }
    m_CurrentPayload = m_DBManager ? m_DBManager->GetPayload(DBKey(), Payload{BaseUnlockCost}) : Payload{BaseUnlockCost};
    Show();
}

void MapTileUnlockTrigger::StartUnlock() {
    Load();
    if (!m_HasTrigerredUnlock) m_ReduceCoins = true;
}

void MapTileUnlockTrigger::EndUnlock() {
    m_ReduceCoins = false;
    if (!m_HasTrigerredUnlock) Store();
}

void MapTileUnlockTrigger::Update() {
    if (!m_ReduceCoins) return;
    m_ReductionTime += engine::Time::deltaTime() * m_ReductionSpeed;
    if (m_ReductionTime < m_Interval) return;
    m_ReductionTime = 0;
    Step();
}

void MapTileUnlockTrigger::Step() {
    if (m_CurrentPayload.RemainingCost > 0) {
        const int balance = m_CurrencyManager ? m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) : 0;
        if (balance <= 0) {
            m_ReduceCoins = false;
            return;
        }
        m_CurrentPayload.RemainingCost -= 1;
        Store();
        Show();
        // The balance is on disk as soon as it changes: the remainder (and,
        // at zero, the unlock with every item it opens) goes there first, so
        // a crash between the two keeps the coin rather than losing it.
        if (m_CurrentPayload.RemainingCost <= 0) {
            m_ReduceCoins = false;
            TriggerUnlock();
        }
        if (m_DBManager) m_DBManager->CommitDB();
        m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, 1);
        return;
    }
    m_ReduceCoins = false;
    TriggerUnlock();
    if (m_DBManager) m_DBManager->CommitDB();
}

void MapTileUnlockTrigger::Store() {
    if (m_DBManager) m_DBManager->SetPayload(DBKey(), m_CurrentPayload);
}

void MapTileUnlockTrigger::Show() {
    if (IdleArcade::UnlockUI* tag = UnlockUI.Get()) tag->SetText(std::to_string(m_CurrentPayload.RemainingCost));
}

} // namespace Zimra::Tech::IdleArcade
