/*
 * Carries boxes from poppers to shelves and turns the bills on a desk into coins, through the
 * players standing in each zone. The shared base records who is inside and calls Work while the
 * zone is available. Stations and shelves pace themselves with TransferDue, which allows one item
 * per interval for the zone as a whole, however many players are in it. A desk collects on a clock
 * of its own, and its queue, payments and pile are linked to customers through its public methods.
 */
#include "game/idlearcade/StandZones.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandWorld.h"
#include "zimra/effects/IStylishInstantiator.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Popcorn::IdleArcade {

using namespace Zimra::Tech;
using engine::Vector3;

namespace {
template <class T>
T* SdkManager() {
    // Looked up on each call and null without an SDK, so callers test the result before using it.
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<T>() : nullptr;
}
} // namespace

// A player is kept once however often the enter message arrives, so the list stays in order of
// arrival and a player is never served twice in one pass.
void StandZone::OnInteractionEnter(IdleArcadePlayer& player, const std::string&) {
    for (const auto& p : m_Inside)
        if (p.Get() == &player) return;
    m_Inside.emplace_back(&player);
}

void StandZone::OnInteractionExit(IdleArcadePlayer& player, const std::string&) {
    // The same pass also drops references to players that no longer exist.
    std::erase_if(m_Inside, [&](const engine::Ref<IdleArcadePlayer>& p) { return !p || p.Get() == &player; });
}

bool StandZone::MainPlayerInside() const {
    return std::any_of(m_Inside.begin(), m_Inside.end(), [](const auto& p) { return p && p->IsTheMainPlayer(); });
}

void StandZone::OnUpdate() {
    // The base update runs in any state; only the zone's own work waits for it to be available.
    IZone::OnUpdate();
    if (IsInState<IZoneAvailable>()) Work();
}

bool StandZone::TransferDue() {
    // Dropping dead references here lets the Work methods use the entries of m_Inside without a
    // null test once this returns true.
    std::erase_if(m_Inside, [](const engine::Ref<IdleArcadePlayer>& p) { return !p; });
    if (m_Inside.empty()) {
        // An empty zone restarts the interval, so the next player to step in waits a full
        // m_TransferSeconds.
        m_TransferClock = 0;
        return false;
    }
    m_TransferClock += engine::Time::deltaTime();
    if (m_TransferClock < m_TransferSeconds) return false;
    // Subtracting keeps the remainder, so the average rate does not depend on frame length. With
    // 0.15 s intervals and 0.06 s frames, the third frame reaches 0.18, fires, and leaves 0.03 for
    // the next interval.
    m_TransferClock -= m_TransferSeconds;
    return true;
}

// Boxes go out only once a shelf takes them: a pile of boxes nobody can
// shelve would only block the player's hands.
bool StationZone::ShelfOpenFor(Item::Type kind) {
    StandWorld* world = StandWorld::Current();
    // Without a world there are no shelves to ask about, so the station hands out its boxes
    // freely.
    if (!world) return true;
    for (ShelfZone* shelf : world->Shelves())
        if (shelf->m_Kind == kind && shelf->IsInState<IZoneAvailable>()) return true;
    return false;
}

void StationZone::Work() {
    GlobalPoolManager* pools = SdkManager<GlobalPoolManager>();
    if (!m_Tray || !pools) return;
    // A full tray stops production. The clock was zeroed with the last box, so once a place is
    // free the next box takes a whole m_ProduceSeconds.
    if (!m_Tray->IsStockFull()) {
        m_ProduceClock += engine::Time::deltaTime();
        if (m_ProduceClock >= m_ProduceSeconds) {
            m_ProduceClock = 0;
            m_Tray->AddItem(SpawnItem(*pools, m_Kind, GetTransform()->Position() + Vector3(0, 2.2f, 0)));
            ++m_Made;
        }
    }
    // TransferDue is asked first, so its interval is spent even when no shelf is open for the
    // product.
    if (!TransferDue() || !ShelfOpenFor(m_Kind)) return;
    for (const auto& player : m_Inside) {
        StackingSystem* pile = player->StackingSystem();
        if (!pile || pile->IsStackFull()) continue;
        // A pile carries one product at a time, so shelves take all it holds.
        if (!pile->IsStackEmpty() && pile->CountOfType(m_Kind) == 0) continue;
        // The first player able to carry the box gets it and the loop ends, so whoever entered
        // earlier is served until that pile is full.
        if (Item* item = m_Tray->RemoveItem()) player->AddToStack(item);
        return;
    }
}

Vector3 ShelfZone::CustomerPoint() const { return GetTransform()->TransformPoint(m_CustomerPoint); }

// Free places: 12 points holding 5 boxes leave 7. Without a stock there is no room.
int ShelfZone::Room() const { return m_Stock ? int(m_Stock->m_StockingPoints.size()) - m_Stock->ItemsInStock() : 0; }

Item* ShelfZone::TakeForCustomer() { return m_Stock ? m_Stock->RemoveItem() : nullptr; }

void ShelfZone::Work() {
    if (!m_Stock || !TransferDue()) return;
    for (const auto& player : m_Inside) {
        // Tested before a box leaves a pile, so a box taken from a player has a place to go.
        if (m_Stock->IsStockFull()) return;
        StackingSystem* pile = player->StackingSystem();
        if (!pile) continue;
        // A player without this product yields null and the next one is tried; one box at most
        // moves per interval.
        if (Item* item = pile->RemoveItemOfType(m_Kind)) {
            m_Stock->AddItem(item);
            return;
        }
    }
}

// Joining twice is harmless: a customer already in line gets their present place back, counted
// from 0 at the front.
int DeskZone::Join(StandCustomer& customer) {
    int place = PlaceOf(customer);
    if (place >= 0) return place;
    m_Queue.emplace_back(&customer);
    return int(m_Queue.size()) - 1;
}

void DeskZone::Leave(StandCustomer& customer) {
    // Erasing keeps the order, so those behind move up and their PlaceOf drops accordingly.
    std::erase_if(m_Queue, [&](const engine::Ref<StandCustomer>& c) { return !c || c.Get() == &customer; });
}

int DeskZone::PlaceOf(const StandCustomer& customer) const {
    for (size_t i = 0; i < m_Queue.size(); ++i)
        if (m_Queue[i].Get() == &customer) return int(i);
    return -1;
}

Vector3 DeskZone::QueuePoint(int place) const {
    if (m_QueuePoints.empty()) return GetTransform()->Position();
    const size_t last = m_QueuePoints.size() - 1;
    Vector3 local = m_QueuePoints[std::min(size_t(std::max(place, 0)), last)];
    // Past the last point the line goes on in the same direction.
    if (size_t(place) > last && last > 0) local += (m_QueuePoints[last] - m_QueuePoints[last - 1]) * float(size_t(place) - last);
    return GetTransform()->TransformPoint(local);
}

bool DeskZone::HasCashier() const {
    UpgradeManager* upgrades = SdkManager<UpgradeManager>();
    // Level 1 counts as not hired; the cashier appears from level 2 on.
    return upgrades && upgrades->HasConfigFor(Upgradable::CASHIER) && upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER) > 1;
}

bool DeskZone::IsServing() const { return IsInState<IZoneAvailable>() && (MainPlayerInside() || HasCashier()); }

// The player's presence decides even when a cashier is hired: 0.8 s by default instead of 1.6 s.
float DeskZone::PaySeconds() const { return MainPlayerInside() ? m_PaySeconds : m_CashierPaySeconds; }

void DeskZone::PayBills(int count) {
    GlobalPoolManager* pools = SdkManager<GlobalPoolManager>();
    for (int i = 0; i < count; ++i) {
        if (!pools || !m_Pile || m_Pile->IsStockFull()) {
            // A bill that finds no place is counted rather than lost, and Work moves it in later.
            ++m_Overflow;
            continue;
        }
        m_Pile->AddItem(SpawnItem(*pools, Item::Type::MoneyBill, GetTransform()->TransformPoint(m_CounterPoint)));
    }
}

int DeskZone::BillsWaiting() const { return (m_Pile ? m_Pile->ReservedSlots() : 0) + m_Overflow; }

void DeskZone::Work() {
    // Removing customers that no longer exist closes the gaps, so place 0 belongs to a live one.
    std::erase_if(m_Queue, [](const engine::Ref<StandCustomer>& c) { return !c; });
    if (m_Cashier && m_Cashier->ActiveSelf() != HasCashier()) m_Cashier->SetActive(HasCashier());
    // Bills waiting past a full pile move in as it empties.
    while (m_Overflow > 0 && m_Pile && !m_Pile->IsStockFull()) {
        --m_Overflow;
        PayBills(1);
    }
    // A cashier or helper lets bills pile up; only the main player turns them into coins.
    if (!MainPlayerInside() || !m_Pile) return;
    m_CollectClock += engine::Time::deltaTime();
    // One bill at most per frame: with 0.016 s frames a bill goes on every third, at 0.048 s.
    if (m_CollectClock < 0.04f) return;
    m_CollectClock = 0;
    IdleArcadePlayer* player = nullptr;
    for (const auto& p : m_Inside)
        if (p && p->IsTheMainPlayer()) player = p.Get();
    // The cast relies on the pile holding nothing but money bills, the one type PayBills puts in.
    // An empty pile gives null.
    auto* bill = static_cast<MoneyBill*>(m_Pile->RemoveItemFromStock());
    if (!bill || !player) return;
    player->ConsumeMoneyBill(*bill);
    if (CurrencyManager* coins = SdkManager<CurrencyManager>()) coins->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_BillValue);
    m_CoinsCollected += m_BillValue;
    if (m_CoinFlyer) {
        m_CoinFlyer->GetTransform()->SetPosition(player->GetTransform()->Position() + Vector3(0, 2, 0));
        m_CoinFlyer->Instantiate();
    }
}

void UpgradeSpotZone::OnInteractionEnter(IdleArcadePlayer& player, const std::string& message) {
    StandZone::OnInteractionEnter(player, message);
    if (!player.IsTheMainPlayer() || m_Open) return;
    if (UpgradeManager* upgrades = SdkManager<UpgradeManager>()) {
        upgrades->ShowPopup(m_Panel);
        // Set only when the popup was really requested, so leaving does not hide one that was
        // never shown.
        m_Open = true;
    }
}

void UpgradeSpotZone::OnInteractionExit(IdleArcadePlayer& player, const std::string& message) {
    StandZone::OnInteractionExit(player, message);
    if (!player.IsTheMainPlayer() || !m_Open) return;
    if (UpgradeManager* upgrades = SdkManager<UpgradeManager>()) upgrades->HidePopup(m_Panel);
    // Cleared even when there is no manager left to hide the popup, so the next visit can open it
    // again.
    m_Open = false;
}

} // namespace Popcorn::IdleArcade
