#pragma once
// IStateBehaviour<T>: the base of a component with states (a zone, an
// interaction zone, the idle-arcade player, a customer, the runner player).
// T is the deriving host class; it lists its states once, in a static
//
//     static const StateClassList& StateClasses();   // see StateClasses.h
//
// Creation (Awake, which the host keeps to itself: derived classes use OnAwake):
//  1. The state map starts empty.
//  2. Without an asset (m_StateConfigSO unset and no file at PathForState()),
//     or with one whose list is empty, the error line "No State Config Object
//     Present For - <object name>" and the line "Reinitializing states For -
//     <object name>" are logged. Without an asset creation ends here: the
//     host has no states, OnAwake does not run, and every change is refused.
//     An empty list is rebuilt from T's registered classes with defaults.
//  3. The host takes a deep private copy of the asset; each state object's
//     host is set to this one, and it is registered under its own class (a
//     later entry of one class replaces an earlier one).
//  4. OnAwake runs. No state is entered: the first change is up to the host.
//
// Every frame: the current state's OnUpdate, then the host's OnUpdate hook;
// the same for LateUpdate and FixedUpdate. The host's hooks run with or
// without a current state.
//
// ChangeState(type), at once (no queue):
//  1. Requesting the current state's class does nothing: no exit, no enter,
//     no event, and TimeInCurrentState keeps counting.
//  2. An unregistered class is refused (std::invalid_argument) before
//     anything changes.
//  3. The current state's OnStateExit; it becomes the last state; the new one
//     becomes current, the clock of the state restarts, m_CurrentStateDebug
//     names it; its OnStateEnter runs; then OnStateChange(host, old class or
//     none, new class).
// A change requested from inside a state's hooks runs at once, nested: a
// state may leave itself from its own OnStateEnter, and the inner change's
// event is raised before the outer one's.
#include <optional>
#include <typeindex>

#include "engine/core/Event.h"
#include "zimra/idlearcade/states/StateClasses.h"
#include "zimra/idlearcade/states/StateHostBase.h"

namespace Zimra::Tech {

template <class T>
class IStateBehaviour : public StateHostBase {
public:
    // (the host, the class of the state left or none, the class entered);
    // listeners see the new state already current and entered.
    using StateChangeEvent = engine::Event<T&, std::optional<std::type_index>, std::type_index>;
    StateChangeEvent OnStateChange;

    void Awake() final { InitializeStates(HostStateClasses()); }
    void Update() final {
        if (m_CurrentState) m_CurrentState->OnUpdate();
        OnUpdate();
    }
    void LateUpdate() final {
        if (m_CurrentState) m_CurrentState->OnLateUpdate();
        OnLateUpdate();
    }
    void FixedUpdate() final {
        if (m_CurrentState) m_CurrentState->OnFixedUpdate();
        OnFixedUpdate();
    }

protected:
    // The state classes this host registers: T's list. A concrete host of a
    // framework class whose states the game writes (a customer) returns its
    // own list, still of states marked for T.
    virtual const StateClassList& HostStateClasses() const { return T::StateClasses(); }

    void RaiseStateChange(std::optional<std::type_index> oldState, std::type_index newState) final {
        if (OnStateChange.Count() > 0) OnStateChange.Invoke(static_cast<T&>(*this), oldState, newState);
    }
};

} // namespace Zimra::Tech
