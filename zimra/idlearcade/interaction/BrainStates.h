/*
 * Writes the zone's phases once as templates and then fixes them for two brains, so that a
 * concrete state adds little more than its types. Control passes from idle to begin on a physics
 * step, to in progress on an Update and to end on a late update; begin and in progress fall back
 * to idle when the host is destroyed. The states hand nothing to each other: each looks up the
 * zone and its brain again on entry.
 */
#pragma once
// The interaction zone's eight states: one per phase for each brain. They
// behave alike except for the idle test; each keeps its brain, as the
// brain's own class, in m_InteractionBrain (taken on entry).
#include "zimra/idlearcade/interaction/InteractionZone.h"
#include "zimra/idlearcade/interaction/InteractionZoneBrain.h"

namespace Zimra::Tech {

namespace detail {

// Common base of the eight states. The cast leaves m_InteractionBrain null when the zone's brain
// is of another class, so users of the brain test it first. A brain that is set implies a zone
// that is set, since it was reached through the zone.
template <class Brain, class Phase>
class BrainPhase : public Phase {
public:
    void OnStateEnter() override {
        Phase::OnStateEnter();
        m_Zone = this->template SO<InteractionZone>();
        m_InteractionBrain = m_Zone ? dynamic_cast<Brain*>(m_Zone->InteractionBrain()) : nullptr;
    }

protected:
    // A host destroyed mid-interaction never leaves: back to idle.
    bool ReturnWhenHostIsGone() {
        // True means the state has already been changed, so the caller must return at once; going
        // on would ask for a second change from a state that was just left.
        if (!m_InteractionBrain || !m_InteractionBrain->HostWasDestroyed()) return false;
        m_Zone->ChangeState(m_InteractionBrain->IdleState());
        return true;
    }

    InteractionZone* m_Zone = nullptr;
    Brain* m_InteractionBrain = nullptr;
};

// Refreshes the host on entry as well as on physics steps, because idle is also where the zone
// lands after its host was destroyed.
template <class Brain, class Begin>
class IdlePhase : public BrainPhase<Brain, IZIdle> {
public:
    void OnStateEnter() override {
        BrainPhase<Brain, IZIdle>::OnStateEnter();
        if (this->m_InteractionBrain) this->m_InteractionBrain->RefreshHost();
    }
};

// Moves on at the first Update after entry, unless the host is already gone. The next state is a
// template argument, so each brain stays within its own four states.
template <class Brain, class InProgress>
class BeginPhase : public BrainPhase<Brain, IZInteractionBegin> {
public:
    void OnUpdate() override {
        if (this->ReturnWhenHostIsGone()) return;
        this->m_Zone->template ChangeState<InProgress>();
    }
};

// OnLateUpdate is defined in InteractionZone.cpp and instantiated there for these two brains;
// another brain needs its own instantiation beside them.
template <class Brain, class End>
class InProgressPhase : public BrainPhase<Brain, IZInteractionInProgress> {
public:
    void OnLateUpdate() override;
};

} // namespace detail

// Declared ahead because each state names its successor as a template argument before that class
// is defined.
class OverlapBasedIZBInteractionBegin;
class OverlapBasedIZBInteractionInProgress;
class OverlapBasedIZBInteractionEnd;
class RaycastBasedIZBInteractionBegin;
class RaycastBasedIZBInteractionInProgress;
class RaycastBasedIZBInteractionEnd;

class OverlapBasedIZBIdle : public detail::IdlePhase<OverlapBasedInteractionZoneBrain, OverlapBasedIZBInteractionBegin> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
    void OnFixedUpdate() override;
};
class OverlapBasedIZBInteractionBegin
    : public detail::BeginPhase<OverlapBasedInteractionZoneBrain, OverlapBasedIZBInteractionInProgress> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};
class OverlapBasedIZBInteractionInProgress
    : public detail::InProgressPhase<OverlapBasedInteractionZoneBrain, OverlapBasedIZBInteractionEnd> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};
// Has no update of its own and so never leaves by itself, which is what makes a zone single-use.
class OverlapBasedIZBInteractionEnd : public detail::BrainPhase<OverlapBasedInteractionZoneBrain, IZInteractionEnd> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};

class RaycastBasedIZBIdle : public detail::IdlePhase<RaycastBasedInteractionZoneBrain, RaycastBasedIZBInteractionBegin> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
    void OnFixedUpdate() override;
};
class RaycastBasedIZBInteractionBegin
    : public detail::BeginPhase<RaycastBasedInteractionZoneBrain, RaycastBasedIZBInteractionInProgress> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};
class RaycastBasedIZBInteractionInProgress
    : public detail::InProgressPhase<RaycastBasedInteractionZoneBrain, RaycastBasedIZBInteractionEnd> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};
class RaycastBasedIZBInteractionEnd : public detail::BrainPhase<RaycastBasedInteractionZoneBrain, IZInteractionEnd> {
public:
    using StateFor = Zimra::Tech::StateFor<InteractionZone>;
};

} // namespace Zimra::Tech
