/*
 * Turns upgrade levels into prices, speeds, capacity and working helpers, and steers those
 * helpers. HelperBrain sets a target on TargetSteering, which reports the way there as if it were
 * a swipe. The brain moves no boxes itself; it watches the helper's pile to know when to turn
 * round. StandUpgrades works its values out again at start and on each upgrade.
 */
#include "game/idlearcade/StandStaff.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Popcorn::IdleArcade {

using namespace Zimra::Tech;
using engine::Vector3;

namespace {
UpgradeManager* Upgrades() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<UpgradeManager>() : nullptr;
}
} // namespace

int UpgradeLevel(Upgradable u) {
    UpgradeManager* m = Upgrades();
    return m && m->HasConfigFor(u) ? m->GetCurrentLevelForUpgradable(u) : 1;
}

// Level 1 adds nothing: chocolate, at 4 bills, sells for 4 + 3 - 1 = 6 at level 3.
int BillsFor(Item::Type kind) {
    const Product& p = ProductOf(kind);
    return p.bills + UpgradeLevel(p.upgrade) - 1;
}

Vector3 TargetSteering::SwipeScaledDelta() const {
    if (!m_Steering) return Vector3(0);
    Vector3 d = m_Target - GetTransform()->Position();
    d.y = 0;
    const float distance = glm::length(d);
    // Stops within m_Arrive, which also keeps the division below from a zero distance. Further off
    // the length is capped at 1: 5 units away gives 1, 0.8 away gives 0.8.
    if (distance <= m_Arrive) return Vector3(0);
    return d / distance * std::min(1.0f, distance);
}

bool HelperBrain::Pick() {
    if (!m_World || !m_World->Ready()) return false;
    StationZone* station = nullptr;
    ShelfZone* shelf = nullptr;
    // The preferred product first, then any pair that is open.
    for (int pass = 0; pass < 2 && !(station && shelf); ++pass) {
        station = nullptr;
        shelf = nullptr;
        for (StationZone* s : m_World->Stations())
            if (s->IsInState<IZoneAvailable>() && (pass == 1 || s->m_Kind == m_Kind)) {
                station = s;
                break;
            }
        if (!station) continue;
        for (ShelfZone* s : m_World->Shelves())
            if (s->IsInState<IZoneAvailable>() && s->m_Kind == station->m_Kind) shelf = s;
    }
    if (!station || !shelf) return false;
    // Set together and just when both were found, so a failed pick leaves the earlier pair in use.
    m_Station = station;
    m_Shelf = shelf;
    return true;
}

void HelperBrain::Update() {
    if (!m_Helper || !m_Steering) return;
    StackingSystem* pile = m_Helper->StackingSystem();
    if ((!m_Station || !m_Shelf) && !Pick()) {
        m_Steering->m_Steering = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (!m_ToShelf) {
        m_Steering->m_Target = m_Station->GetTransform()->Position() + Vector3(0, 0, -1.2f + 0.8f * float(m_Index));
        // Adds up the time with a pile that isn't empty, so a part load leaves for the shelf after
        // 3 seconds instead of waiting to fill up.
        m_Idle = pile->IsStackEmpty() ? 0 : m_Idle + dt;
        if (pile->IsStackFull() || m_Idle > 3.0f) m_ToShelf = true;
    } else {
        m_Steering->m_Target = m_Shelf->GetTransform()->Position() + Vector3(0.8f * float(m_Index) - 0.4f, 0, -1.2f);
        if (pile->IsStackEmpty()) {
            m_ToShelf = false;
            m_Idle = 0;
            Pick();  // a better pair may have opened
        }
    }
    m_Steering->m_Steering = true;
}

void StandUpgrades::Start() {
    if (UpgradeManager* m = Upgrades()) {
        m_Manager = m;
        m_Listener = m->OnUpgrade.Add([this](Upgradable, int) { Apply(); });
    }
    Apply();
}

void StandUpgrades::OnDestroy() {
    if (m_Manager) m_Manager->OnUpgrade.Remove(m_Listener);
}

void StandUpgrades::Apply() {
    // Worked out from the base each time, so repeated calls don't add up: level 3 gives 6 * 1.24 =
    // 7.44.
    if (m_PlayerMovement) m_PlayerMovement->m_MoveSpeed = m_BaseSpeed * (1.0f + 0.12f * float(UpgradeLevel(Upgradable::PLAYER) - 1));
    if (m_PlayerPile) m_PlayerPile->m_MaxAllowedItems = m_BaseCapacity + UpgradeLevel(Upgradable::STACK_SIZE) - 1;
    const Upgradable staff[2] = {Upgradable::STYLIST_1, Upgradable::STYLIST_2};
    for (int i = 0; i < 2; ++i) {
        if (!m_Helpers[i]) continue;
        const int level = UpgradeLevel(staff[i]);
        m_Helpers[i]->SetActive(level > 1);
        // A helper starts work at level 2 with 0.55 of the base speed: 6 gives 3.3, then 3.6 at
        // level 3.
        if (auto* move = m_Helpers[i]->GetComponent<NavmeshBasedMovementHandler>())
            move->m_MoveSpeed = m_BaseSpeed * (0.55f + 0.05f * float(level - 2));
    }
}

void CoinFlyer::HandleInstantiate() {
    // An ObjectCount of 0 or less still gives one coin.
    for (int i = 0; i < std::max(1, ObjectCount); ++i) {
        engine::GameObject* coin = engine::Prefabs::Instantiate(Prefab, GetTransform()->Position(), engine::Quaternion(1, 0, 0, 0));
        OnInstantiationDone.Invoke(coin);
    }
}

} // namespace Popcorn::IdleArcade
