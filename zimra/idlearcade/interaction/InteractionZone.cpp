/*
 * Runs a zone from the arrival of its host to its release. The brain puts the zone into its idle
 * state and tests for the host; each state change then comes back through OnStateChange to
 * OnZoneStateChange, which turns it into calls on the interactables and the interaction system.
 * The interactables' reports gather in m_InteractablesWithCompletedInteractions, which the exit
 * handler compares with the zone's list to end the work. Awake must come before Start: it sets up
 * brain and handler, and Start connects the listeners.
 */
#include "zimra/idlearcade/interaction/InteractionZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "zimra/idlearcade/interaction/BrainStates.h"
#include "zimra/idlearcade/interaction/IInteractable.h"
#include "zimra/idlearcade/interaction/IInteractionZoneExitHandler.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"

namespace Zimra::Tech {

// Built on the first call and shared by all zones. Both brains' states are listed because the
// brain is chosen per zone object.
const StateClassList& InteractionZone::StateClasses() {
    static const StateClassList list = Zimra::Tech::StateClasses<InteractionZone>()
                                           .Add<OverlapBasedIZBIdle>()
                                           .Add<OverlapBasedIZBInteractionBegin>()
                                           .Add<OverlapBasedIZBInteractionInProgress>()
                                           .Add<OverlapBasedIZBInteractionEnd>()
                                           .Add<RaycastBasedIZBIdle>()
                                           .Add<RaycastBasedIZBInteractionBegin>()
                                           .Add<RaycastBasedIZBInteractionInProgress>()
                                           .Add<RaycastBasedIZBInteractionEnd>();
    return list;
}

void InteractionZone::OnAwake() {
    if (IInteractionZoneBrain* brain = m_InteractionZoneBrain.Get()) brain->InitZoneBrain(*this);
    // The flag decides only whether the handler is given its zone; the in-progress state asks
    // whichever handler is set. The checker below answers false until it has a zone, so it needs
    // the flag on.
    if (m_HasZoneExitHandler)
        if (IInteractionZoneExitHandler* handler = m_InteractionZoneExitHandler.Get()) handler->InitializeWithZone(*this);
    m_InteractablesWithCompletedInteractions.clear();
}

void InteractionZone::Start() {
    engine::Ref<InteractionZone> self(this);
    OnStateChange.Add([self](InteractionZone&, std::optional<std::type_index> from, std::type_index to) {
        if (self) self->OnZoneStateChange(from, to);
    });
    // The list must be complete by now: an interactable added later would count towards the total
    // in ShouldExitZone, but its report would not be heard here. The handler number is kept so
    // that OnDestroy can remove it.
    for (const auto& interactable : m_InteractablesInZone)
        if (interactable)
            m_InteractionHandlers.emplace_back(interactable, interactable->OnInteraction.Add([self](IInteractable& which, bool success) {
                if (self) self->OnInteraction(which, success);
            }));
}

// Interactables outlive zones (a loading bay makes a zone per delivery).
void InteractionZone::OnDestroy() {
    for (auto& [interactable, handler] : m_InteractionHandlers)
        if (interactable) interactable->OnInteraction.Remove(handler);
    m_InteractionHandlers.clear();
}

// The success flag is ignored, so a failed interaction counts as completed too. As this is a set,
// an interactable that reports twice still counts once.
void InteractionZone::OnInteraction(IInteractable& interactable, bool) {
    m_InteractablesWithCompletedInteractions.insert(&interactable);
}

// Recognises a phase by its base class, so a new brain's states need no change here. No state, or
// one derived from none of the four, gives 0.
int InteractionZone::PhaseOf(std::optional<std::type_index> type) const {
    if (!type) return 0;
    IState* state = StateObjectOf(*type);
    if (dynamic_cast<IZIdle*>(state)) return State::ZONE_IDLE;
    if (dynamic_cast<IZInteractionBegin*>(state)) return State::ZONE_INTERACTION_BEGIN;
    if (dynamic_cast<IZInteractionInProgress*>(state)) return State::ZONE_INTERACTION_IN_PROGRESS;
    if (dynamic_cast<IZInteractionEnd*>(state)) return State::ZONE_INTERACTION_END;
    return 0;
}

int InteractionZone::Phase() const { return PhaseOf(CurrentState()); }

void InteractionZone::OnZoneStateChange(std::optional<std::type_index> oldState, std::type_index newState) {
    const int from = PhaseOf(oldState), to = PhaseOf(newState);
    if (to == State::ZONE_INTERACTION_BEGIN) {
        NotifyEnter();
    } else if (to == State::ZONE_INTERACTION_END) {
        // The completed set is kept at the end phase; only the fall back to idle below clears it.
        NotifyExit();
    } else if (to == State::ZONE_IDLE &&
               (from == State::ZONE_INTERACTION_BEGIN || from == State::ZONE_INTERACTION_IN_PROGRESS)) {
        // The host went away mid-interaction: what it started is over.
        NotifyExit();
        // Without this a zone with 2 of 2 reports from the lost host would release the next one at
        // its first late update. Clearing after NotifyExit also drops a report made during
        // HostExitZone.
        m_InteractablesWithCompletedInteractions.clear();
    }
}

// Walks the zone's own list, so a HostEnterZone must not add or remove interactables. Entries that
// are empty or destroyed are passed over.
void InteractionZone::NotifyEnter() {
    for (const auto& interactable : m_InteractablesInZone)
        if (interactable) interactable->HostEnterZone();
    if (InteractionSystem* system = InteractionSystem::Instance()) system->ZoneActivated(*this);
}

void InteractionZone::NotifyExit() {
    if (InteractionSystem* system = InteractionSystem::Instance()) system->ZoneDeactivated(*this);
    for (const auto& interactable : m_InteractablesInZone)
        if (interactable) interactable->HostExitZone();
}

// Brains.

void IInteractionZoneBrain::InitZoneBrain(InteractionZone& interactionZone) {
    // Stored before Init runs, because the brains' Init uses the zone to set its first state.
    m_InteractionZone = &interactionZone;
    Init();
}

// With onlyWhenGone a host that still exists is kept; otherwise the system's current one is taken.
// With no system or no host set, the reference becomes null.
void detail::TakeHost(engine::Ref<engine::Transform>& host, bool onlyWhenGone) {
    if (onlyWhenGone && host) return;
    InteractionSystem* system = InteractionSystem::Instance();
    engine::GameObject* go = system ? system->InteractionHost() : nullptr;
    host = go ? go->GetTransform() : nullptr;
}

void OverlapBasedInteractionZoneBrain::Init() {
    IInteractionZoneBrain::Init();
    // The host is taken before the change to idle, so the brain already has one when the idle
    // state is entered.
    detail::TakeHost(m_HostTransform, false);
    if (InteractionZone* zone = GetInteractionZone()) zone->ChangeState<OverlapBasedIZBIdle>();
}

// Hands the state class over as a value, so the shared phase templates can return to idle without
// naming a brain's own state.
std::type_index OverlapBasedInteractionZoneBrain::IdleState() const { return typeid(OverlapBasedIZBIdle); }

// Tests by layer only and does not compare with m_HostTransform, so the mask has to single out the
// host's colliders.
bool OverlapBasedInteractionZoneBrain::HostInside() const {
    return engine::Physics::CheckSphere(GetTransform()->Position(), m_ZoneRadius, m_HostOverlapLayerMask);
}

void RaycastBasedInteractionZoneBrain::Init() {
    IInteractionZoneBrain::Init();
    detail::TakeHost(m_HostTransform, false);
    if (InteractionZone* zone = GetInteractionZone()) zone->ChangeState<RaycastBasedIZBIdle>();
}

std::type_index RaycastBasedInteractionZoneBrain::IdleState() const { return typeid(RaycastBasedIZBIdle); }

bool RaycastBasedInteractionZoneBrain::HostInReach() const {
    engine::Transform* host = m_HostTransform.Get();
    InteractionZone* zone = GetInteractionZone();
    if (!host || !zone) return false;
    const engine::Vector3 towards = host->Position() - GetTransform()->Position();
    // A zero vector has no direction and normalising it would divide by zero, so a host exactly at
    // the brain's position is not in reach.
    if (glm::length(towards) <= 1e-6f) return false;
    engine::RaycastHit hit;
    const engine::Ray ray{zone->GetTransform()->Position(), glm::normalize(towards)};
    // The ray is unlimited and the hit is measured afterwards, up to the surface it meets and not
    // to the host's origin. With a begin distance of 5, a host centred 6 away whose surface is hit
    // at 4.5 is in reach.
    return engine::Physics::Raycast(ray, hit,
                                    engine::INFINITE_DISTANCE, m_HostRaycastLayerMask) &&
           hit.distance <= m_InteractionBeginDistance;
}

// States.

void OverlapBasedIZBIdle::OnFixedUpdate() {
    // Without a brain of the matching class the zone simply stays idle.
    if (!m_InteractionBrain) return;
    m_InteractionBrain->RefreshHost();
    if (m_InteractionBrain->HostInside()) m_Zone->ChangeState<OverlapBasedIZBInteractionBegin>();
}

void RaycastBasedIZBIdle::OnFixedUpdate() {
    if (!m_InteractionBrain) return;
    m_InteractionBrain->RefreshHost();
    if (m_InteractionBrain->HostInReach()) m_Zone->ChangeState<RaycastBasedIZBInteractionBegin>();
}

template <class Brain, class End>
void detail::InProgressPhase<Brain, End>::OnLateUpdate() {
    if (this->ReturnWhenHostIsGone()) return;
    IInteractionZoneExitHandler* handler = this->m_Zone->InteractionZoneExitHandler();
    // With no handler the zone stays in progress until its host is destroyed. The host test comes
    // first, so a lost host leads to idle even if all reports are in.
    if (handler && handler->ShouldExitZone()) this->m_Zone->template ChangeState<End>();
}

// The body above is visible only in this file, so the versions other files link against are made
// here, one for each brain.
template class detail::InProgressPhase<OverlapBasedInteractionZoneBrain, OverlapBasedIZBInteractionEnd>;
template class detail::InProgressPhase<RaycastBasedInteractionZoneBrain, RaycastBasedIZBInteractionEnd>;

// Exit handler.

void AllInteractableInteractionChecker::InitializeWithZone(InteractionZone& zone) { m_InteractionZone = &zone; }

// Compares counts, not members: 2 reports for 3 entries is false, 3 for 3 is true, and 0 for 0 is
// true at once. The list should therefore hold no empty or repeated entries, which would add to
// its size but not to the set's.
bool AllInteractableInteractionChecker::ShouldExitZone() {
    InteractionZone* zone = m_InteractionZone.Get();
    return zone && zone->InteractablesInZone().size() == zone->InteractablesWithCompletedInteractions().size();
}

} // namespace Zimra::Tech
