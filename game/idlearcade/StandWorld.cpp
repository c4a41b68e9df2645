/*
 * Carries one world of the stand from the announcement of its zones to the scene load that follows
 * its completion. The zone manager reference is the state the rest hangs on: until the event
 * delivers it, the zone lists are empty, the counts are zero and Update does nothing. Zone queries
 * read that manager afresh on each call, so an unlock needs no notice here. Once the zones and
 * tiles are all open, Update finishes the world a single time and a routine loads the active scene
 * again after a delay.
 */
#include "game/idlearcade/StandWorld.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandTileMap.h"
#include "game/idlearcade/StandZones.h"
#include "zimra/effects/IStylishInstantiator.h"
#include "zimra/idlearcade/zoning/ZoningBarManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Popcorn::IdleArcade {

using namespace Zimra::Tech;

StandWorld* StandWorld::Current() { return engine::FindObjectOfType<StandWorld>(); }

// Replaces the fixed seed from the header with a draw from the shared source, so the shelf choices
// need not repeat the same sequence in each world.
void StandWorld::Awake() { m_Random.Seed(engine::Random::Source().NextU64()); }

void StandWorld::OnEnable() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    EventManager* events = sdk ? sdk->GetManager<EventManager>() : nullptr;
    if (!events) return;
    events->StartListening(Bindings::Events::OnZoneManagerInitialized, this, &StandWorld::OnZonesReady);
    // Set only after a real subscription, so OnDisable has nothing to undo when there was no event
    // manager.
    m_Listening = true;
}

void StandWorld::OnDisable() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    EventManager* events = sdk ? sdk->GetManager<EventManager>() : nullptr;
    if (events && m_Listening) events->StopListening(Bindings::Events::OnZoneManagerInitialized, this, &StandWorld::OnZonesReady);
    m_Listening = false;
}

void StandWorld::OnZonesReady(const EventData& data) {
    // The pointer form of any_cast gives null instead of throwing when the event carries another
    // type; m_Zones then keeps its value. This has to come before Desks(), which reads m_Zones.
    if (auto* manager = std::any_cast<ZoneManager*>(&data)) m_Zones = *manager;
    for (DeskZone* desk : Desks()) desk->m_CoinFlyer = m_CoinFlyer;
    // A bar that already has elements is left alone, so a repeated event does not build it twice.
    if (m_ZoningBar && m_ZoningBar->Elements().empty()) m_ZoningBar->Init();
    if (!m_Player) return;
    if (auto* start = engine::FindObjectOfType<PlayerStart>()) {
        m_Player->GetTransform()->SetPosition(start->GetTransform()->Position());
        // The agent is warped to the same point as the transform, so that both start from one
        // place.
        if (auto* agent = m_Player->GetComponent<engine::NavMeshAgent>()) agent->Warp(start->GetTransform()->Position());
    }
    if (m_Customers) {
        // Cleared first so that a repeated event does not list a door twice. The exits are a copy
        // of the entrances.
        m_Customers->m_SpawnPoints.clear();
        for (CustomerDoor* door : engine::FindObjectsOfType<CustomerDoor>()) m_Customers->m_SpawnPoints.emplace_back(door->GetTransform());
        m_Customers->m_ExitPoints = m_Customers->m_SpawnPoints;
    }
}

// Keeps the order of AllZones. The dynamic_cast also accepts types derived from Z, and turns an
// empty reference into null, which is skipped.
template <class Z>
std::vector<Z*> StandWorld::ZonesOf() const {
    std::vector<Z*> out;
    if (!m_Zones) return out;
    for (const auto& zone : m_Zones->AllZones)
        if (auto* z = dynamic_cast<Z*>(zone.Get())) out.push_back(z);
    return out;
}

std::vector<StationZone*> StandWorld::Stations() const { return ZonesOf<StationZone>(); }
std::vector<ShelfZone*> StandWorld::Shelves() const { return ZonesOf<ShelfZone>(); }
std::vector<DeskZone*> StandWorld::Desks() const { return ZonesOf<DeskZone>(); }
std::vector<UpgradeSpotZone*> StandWorld::UpgradeSpots() const { return ZonesOf<UpgradeSpotZone>(); }

int StandWorld::WorldNumber() const {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    IGameController* controller = sdk ? sdk->Controller() : nullptr;
    return controller ? controller->CurrentLevelNumber() : 1;
}

int StandWorld::ZonesUnlocked() const {
    if (!m_Zones) return 0;
    return int(std::count_if(m_Zones->AllZones.begin(), m_Zones->AllZones.end(),
                             [](const auto& z) { return z && z->template IsInState<IZoneAvailable>(); }));
}

int StandWorld::ZoneCount() const { return m_Zones ? int(m_Zones->AllZones.size()) : 0; }

int StandWorld::CustomersAllowed() const {
    int open = 0;
    for (ShelfZone* shelf : Shelves())
        if (shelf->IsInState<IZoneAvailable>()) ++open;
    // With the defaults, no open shelf still allows 2 customers, two shelves allow 2 + 3 * 2 = 8,
    // and five would give 17 but are capped at 14.
    return std::min(m_MaxCustomers, m_BaseCustomers + m_CustomersPerShelf * open);
}

int StandWorld::CustomersServed() const { return m_Served; }

int StandWorld::CoinsEarned() const {
    int coins = 0;
    // Counts coins picked up, so bills still lying on a desk are not part of the level's result.
    for (DeskZone* desk : Desks()) coins += desk->CoinsCollected();
    return coins;
}

DeskZone* StandWorld::DeskForCustomer() const {
    DeskZone* best = nullptr;
    for (DeskZone* desk : Desks())
        if (desk->IsInState<IZoneAvailable>() && (!best || desk->QueueLength() < best->QueueLength())) best = desk;
    return best;
}

ShelfZone* StandWorld::ShelfForCustomer() {
    std::vector<ShelfZone*> open, stocked;
    for (ShelfZone* shelf : Shelves()) {
        if (!shelf->IsInState<IZoneAvailable>()) continue;
        open.push_back(shelf);
        if (shelf->ItemsInStock() > 0) stocked.push_back(shelf);
    }
    // With no stocked shelf the choice falls back to the open ones, so null means that none is
    // open. The index relies on Range leaving out its upper bound.
    const auto& from = stocked.empty() ? open : stocked;
    if (from.empty()) return nullptr;
    return from[size_t(m_Random.Range(0, int(from.size())))];
}

void StandWorld::RecycleCustomer(StandCustomer& customer) {
    if (m_Customers) m_Customers->Recycle(customer);
}

void StandWorld::Update() {
    // The zero test matters: with no zones, 0 < 0 is false and an empty world would count as
    // finished.
    if (m_Complete || !m_Zones || ZoneCount() == 0 || ZonesUnlocked() < ZoneCount() || !StandTilesComplete()) return;
    FinishWorld();
}

void StandWorld::FinishWorld() {
    // Set before anything else, so later updates cannot report the level or start the reload
    // again.
    m_Complete = true;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (IGameController* controller = sdk ? sdk->Controller() : nullptr) controller->CompleteLevel(true, CoinsEarned());
    if (m_CompleteBanner) m_CompleteBanner->SetActive(true);
    StartRoutine(NextWorld());
}

engine::Routine StandWorld::NextWorld() {
    co_await engine::Wait(m_ReloadDelay);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Without an active scene the index is -1, and neither branch below loads anything.
    const int index = active ? active->BuildIndex() : -1;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    ScreenManager* screens = sdk ? sdk->GetManager<ScreenManager>() : nullptr;
    if (screens && index >= 0) screens->SwitchScene(index);
    else if (index >= 0) engine::SceneManager::LoadScene(index);
}

} // namespace Popcorn::IdleArcade
