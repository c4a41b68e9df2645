#pragma once
// InteractionZone: a place where a moving host (a delivery van, a passer-by)
// stops while a set of interactables do their work, and which lets it go
// when its exit handler agrees. A state host with four phases:
//
//   idle         waiting; the brain tests for the host every physics step
//   begin        the host has arrived: each interactable's HostEnterZone
//                (in list order), then the interaction system's
//                OnZoneActivate; lasts until the next Update
//   in progress  after every frame, the exit handler is asked
//   end          OnZoneDeactivate, then each HostExitZone; the zone is done
//                (a zone is used once)
//
// How the host is noticed is the brain's (overlap with a sphere, or a ray
// towards the host); the brain also picks the zone's first state. A host
// destroyed while the zone works (begin or in progress) will never leave:
// the zone then sends the end notifications, forgets what was completed and
// goes back to idle for the next host.
#include <optional>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"

namespace Zimra::Tech {

class IInteractable;
class IInteractionZoneBrain;
class IInteractionZoneExitHandler;

class InteractionZone : public IStateBehaviour<InteractionZone> {
public:
    // Phase numbers, for display and logs (the states themselves are classes).
    struct State {
        static constexpr int ZONE_IDLE = 1;
        static constexpr int ZONE_INTERACTION_BEGIN = 2;
        static constexpr int ZONE_INTERACTION_IN_PROGRESS = 3;
        static constexpr int ZONE_INTERACTION_END = 4;
    };

    static const StateClassList& StateClasses();

    engine::Ref<IInteractionZoneBrain> m_InteractionZoneBrain;
    bool m_HasZoneExitHandler = false;
    engine::Ref<IInteractionZoneExitHandler> m_InteractionZoneExitHandler;
    std::vector<engine::Ref<IInteractable>> m_InteractablesInZone;

    IInteractionZoneBrain* InteractionBrain() const { return m_InteractionZoneBrain.Get(); }
    IInteractionZoneExitHandler* InteractionZoneExitHandler() const { return m_InteractionZoneExitHandler.Get(); }
    const std::vector<engine::Ref<IInteractable>>& InteractablesInZone() const { return m_InteractablesInZone; }
    const std::unordered_set<const IInteractable*>& InteractablesWithCompletedInteractions() const {
        return m_InteractablesWithCompletedInteractions;
    }
    // The phase number of the current state; 0 before the first.
    int Phase() const;

    // Inspector helpers: true while the brain / the exit handler is unset.
    bool InteractionBrainShowFunction() const { return !m_InteractionZoneBrain; }
    bool InstanceShowFunction() const { return !m_InteractionZoneExitHandler; }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void OnZoneStateChange(std::optional<std::type_index> oldState, std::type_index newState);
    void OnInteraction(IInteractable& interactable, bool success);
    void NotifyEnter();
    void NotifyExit();
    int PhaseOf(std::optional<std::type_index> state) const;

    std::unordered_set<const IInteractable*> m_InteractablesWithCompletedInteractions;
    std::vector<std::pair<engine::Ref<IInteractable>, int>> m_InteractionHandlers;
};

// The four phases; each brain has one concrete state per phase.
class IZIdle : public IState {};
class IZInteractionBegin : public IState {};
class IZInteractionInProgress : public IState {};
class IZInteractionEnd : public IState {};

} // namespace Zimra::Tech
