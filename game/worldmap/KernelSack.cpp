/*
 * Unloads a sack from the van onto its bay: entering the zone hides the sack, waits, then flies it
 * over and announces the landing. Clearing stops the running routine, so a new visit starts over
 * instead of adding a second flight.
 */
#include "game/worldmap/KernelSack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"

namespace Popcorn::WorldMap {

void KernelSack::Show(bool visible) {
    // Only the children are switched; the sack's own object, which runs the routine, is left
    // alone.
    for (engine::Transform* part : GetTransform()->Children()) part->GetGameObject()->SetActive(visible);
}

void KernelSack::Clear() {
    StopAllRoutines();
    m_OnBay = false;
    Show(false);
}

void KernelSack::HostEnterZone() {
    engine::Vector3 from = m_Spot;
    if (auto* system = Zimra::Tech::InteractionSystem::Instance())
        if (engine::GameObject* van = system->InteractionHost()) {
            engine::Transform* cargo = van->GetTransform()->Find("Cargo");
            from = (cargo ? cargo : van->GetTransform())->Position();
        }
    Clear();
    StartRoutine(Unload(from));
}

engine::Routine KernelSack::Unload(engine::Vector3 from) {
    co_await engine::Wait(m_Delay);
    Show(true);
    for (float t = 0; t < m_Travel; t += engine::Time::deltaTime()) {
        // The arc is highest halfway, 1.2 * 0.25 = 0.3 units up, and flat at both ends.
        const float k = std::clamp(t / m_Travel, 0.0f, 1.0f);
        // Along a low arc, off the van and down onto the bay.
        GetTransform()->SetPosition(glm::mix(from, m_Spot, k) + engine::Vector3(0, 1.2f * k * (1 - k), 0));
        co_await engine::NextFrame();
    }
    // The loop ends before k reaches 1, so the exact spot is set here. With no travel time the
    // sack simply appears on it.
    GetTransform()->SetPosition(m_Spot);
    // Set before the event, so listeners already find the sack landed.
    m_OnBay = true;
    OnInteraction.Invoke(*this, true);
}

} // namespace Popcorn::WorldMap
