/*
 * Shows both ends of a zone: interactables that react to the host's arrival, and hosts that drive.
 * The timed interactable starts a routine on entry and reports through OnInteraction when it
 * finishes, while the tracking host lets the interaction system's two events switch m_ShouldMove,
 * which its Update reads.
 */
#include "zimra/idlearcade/interaction/Demo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"

namespace Zimra::Tech::IS::Demo {

namespace {
// With no renderer or no material the object keeps its present look.
void Wear(engine::Component& c, const std::shared_ptr<engine::Material>& material) {
    if (auto* renderer = c.GetComponentInChildren<engine::MeshRenderer>(true); renderer && material)
        renderer->SetSharedMaterial(material);
}

// The delay is fixed when the routine starts, but the material is read after the wait, so one
// assigned meanwhile is worn. The material changes before the report, so listeners find the new
// look in place.
engine::Routine ReportAfter(TimerBasedInteractable& self, float seconds) {
    co_await engine::Wait(seconds);
    Wear(self, self.m_ChangeMaterialTo);
    self.OnInteraction.Invoke(self, true);
}
} // namespace

void TimerBasedInteractable::HostEnterZone() { StartRoutine(ReportAfter(*this, m_HandleEventAfter)); }

void ColorChangingInteractable::HostEnterZone() { Wear(*this, m_ChangeMaterialTo); }

void Host::Update() {
    engine::Transform* t = GetTransform();
    // Scaled by the frame time to keep the speed independent of frame rate: a frame of 0.02 s
    // moves it 10 * 0.02 = 0.2 units.
    t->SetPosition(t->Position() + t->Forward() * (SPEED * engine::Time::deltaTime()));
}

void HostTrackingInteractionExit::OnEnable() {
    // Handlers stay registered through a disable, so enabling again must not add a second pair. If
    // there was no system last time, m_System is still unset and this enable tries again.
    if (m_System) return;  // already listening
    InteractionSystem* system = InteractionSystem::Instance();
    if (!system) return;
    m_System = system;
    // The handlers hold a Ref instead of this, so a call that comes after the object's destruction
    // does nothing.
    engine::Ref<HostTrackingInteractionExit> self(this);
    m_ActivateHandler = system->OnZoneActivate.Add([self](InteractionZone&) {
        if (self) self->m_ShouldMove = false;
    });
    m_DeactivateHandler = system->OnZoneDeactivate.Add([self](InteractionZone&) {
        if (self) self->m_ShouldMove = true;
    });
}

void HostTrackingInteractionExit::Update() {
    if (!m_ShouldMove) return;
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + t->Forward() * (Host::SPEED * engine::Time::deltaTime()));
}

void HostTrackingInteractionExit::OnDestroy() {
    // The cast holds because OnEnable assigns only an InteractionSystem. A null here means it
    // never listened or the system went first, and there is nothing to remove.
    if (auto* system = static_cast<InteractionSystem*>(m_System.Get())) {
        system->OnZoneActivate.Remove(m_ActivateHandler);
        system->OnZoneDeactivate.Remove(m_DeactivateHandler);
    }
}

} // namespace Zimra::Tech::IS::Demo
