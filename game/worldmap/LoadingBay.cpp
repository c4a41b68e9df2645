/*
 * Places the bay's sacks once, then runs an endless coroutine that sends one van at a time past
 * them. Each round makes a van and a zone, waits until the van has reached the road's end or is
 * gone, destroys what is left of the two and pauses. The sacks outlive the rounds, so each new
 * zone is handed the same list, while van and zone are held by references that are tested before
 * use.
 */
#include "game/worldmap/LoadingBay.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/worldmap/KernelSack.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/interaction/IInteractionZoneExitHandler.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"
#include "zimra/idlearcade/interaction/InteractionZoneBrain.h"

namespace Popcorn::WorldMap {

using engine::GameObject;

void LoadingBay::Start() {
    for (const engine::Vector3& spot : m_SackSpots) {
        GameObject* go = engine::Prefabs::Instantiate("WorldKernelSack", GetTransform());
        go->GetTransform()->SetPosition(spot);
        auto* sack = go->GetComponent<KernelSack>();
        sack->m_Spot = spot;
        // Staggers the sacks: the list does not hold this one yet, so the first waits 0.2 s, the
        // second 0.5 s and the third 0.8 s.
        sack->m_Delay = 0.2f + 0.3f * float(m_Sacks.size());
        sack->Clear();
        m_Sacks.emplace_back(sack);
    }
    StartRoutine(Deliver());
}

void LoadingBay::NewZone() {
    GameObject* go = GameObject::Create("BayZone", GetTransform());
    // Kept inactive while it is wired, so the zone wakes only once its brain, exit handler and
    // sacks are in place.
    go->SetActive(false);
    go->GetTransform()->SetPosition(m_BayPoint);
    auto* zone = go->AddComponent<Zimra::Tech::InteractionZone>();
    auto* brain = go->AddComponent<Zimra::Tech::OverlapBasedInteractionZoneBrain>();
    brain->m_HostOverlapLayerMask = engine::LayerMask::Bit(LAYER_WORLD_HOST);
    brain->m_ZoneRadius = m_ZoneRadius;
    zone->m_InteractionZoneBrain = brain;
    zone->m_HasZoneExitHandler = true;
    zone->m_InteractionZoneExitHandler = go->AddComponent<Zimra::Tech::AllInteractableInteractionChecker>();
    for (const auto& sack : m_Sacks) zone->m_InteractablesInZone.emplace_back(sack.Get());
    m_Zone = zone;
    go->SetActive(true);
}

void LoadingBay::SendVan() {
    GameObject* van = engine::Prefabs::Instantiate("WorldVan", GetTransform());
    van->GetTransform()->SetPosition(m_RoadStart);
    van->GetTransform()->SetForward(glm::normalize(m_RoadEnd - m_RoadStart));
    m_Van = van;
    if (auto* system = Zimra::Tech::InteractionSystem::Instance()) system->m_InteractionHost = van;
}

engine::Routine LoadingBay::Deliver() {
    const engine::Vector3 road = m_RoadEnd - m_RoadStart;
    const float length = glm::length(road);
    for (;;) {
        SendVan();  // first: the zone takes the system's host when it wakes
        NewZone();
        // The dot product is the distance covered along the road times the road's length, hence
        // the squared length: on a road of 40 the van is done at 1600, and overshooting counts
        // too.
        co_await engine::WaitUntil([this, road, length] {
            GameObject* van = m_Van.Get();
            return !van || glm::dot(van->GetTransform()->Position() - m_RoadStart, road) >= length * length;
        });
        // Read before the zone is destroyed below; a round whose zone has not reached its end
        // phase is not counted.
        if (m_Zone && m_Zone->Phase() == Zimra::Tech::InteractionZone::State::ZONE_INTERACTION_END) ++m_Deliveries;
        if (m_Van) engine::Destroy(m_Van.Get());
        if (m_Zone) engine::Destroy(m_Zone->GetGameObject());
        co_await engine::Wait(m_NextVanAfter);
    }
}

} // namespace Popcorn::WorldMap
