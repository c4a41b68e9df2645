#pragma once
// The class-independent part of a state host; hosts derive from
// IStateBehaviour<T> (IStateBehaviour.h), never from this directly.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "zimra/idlearcade/states/IState.h"
#include "zimra/idlearcade/states/StateConfigSO.h"

namespace Zimra::Tech {

class StateHostBase : public engine::Component {
public:
    // Asset folder of the state configurations, below the asset root.
    static constexpr const char* STATES_PARENT_FOLDER_PATH = "Zimra/States";

    // Hosts run just before ordinary components.
    static constexpr int ExecutionOrder = -1;

    // The designer-set configuration of this host class. Unset at Awake, the
    // host loads it from PathForState() when that file exists.
    std::shared_ptr<const StateConfigSO> m_StateConfigSO;

    // Editor display only (nothing in the game reads them).
    bool m_DrawStatesOnEditor = true;
    int m_CurrentStateFontSize = 18;
    // After each change: the full name of the current state's class.
    std::string m_CurrentStateDebug = "< CURRENT STATE >";

    // The class of the current / previous state; empty before the first change
    // (and, for the previous one, until the second).
    std::optional<std::type_index> CurrentState() const;
    std::optional<std::type_index> LastState() const;
    template <class S> bool IsInState() const { return m_CurrentState && typeid(*m_CurrentState) == typeid(S); }
    // Seconds of game time since the current state was entered.
    float TimeInCurrentState() const;

    // The registered state object of a class (null when not registered).
    IState* StateObjectOf(std::type_index type) const;
    template <class S> S* GetState() const { return static_cast<S*>(StateObjectOf(typeid(S))); }
    bool HasStates() const { return !m_StateDict.empty(); }

    // Changes to the state class at once (see IStateBehaviour.h for the steps).
    // A class the host has not registered is refused before the current state
    // is left: std::invalid_argument naming the host and the class.
    void ChangeState(std::type_index type);
    template <class S> void ChangeState() { ChangeState(typeid(S)); }

    // Editor paths, below the asset root: "Zimra/States/<Class>" and
    // "Zimra/States/<Class>/<Class>_StateConfigSO.json", after the host's
    // concrete class.
    std::string StateFolderPath() const;
    std::string PathForState() const;

protected:
    // Creation of the host, from the concrete class's registered states.
    void InitializeStates(const StateClassList& classes);
    // Raises the class's own OnStateChange.
    virtual void RaiseStateChange(std::optional<std::type_index> oldState, std::type_index newState) = 0;
    // Protected hooks for the deriving class, all empty by default.
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    IState* m_CurrentState = nullptr;
    IState* m_LastState = nullptr;

private:
    struct Slot {
        IState* state;
        const std::string* name;
    };
    std::unordered_map<std::type_index, Slot> m_StateDict;
    std::unique_ptr<StateConfigSO> m_OwnConfig;  // the private copy the states live in
    double m_LastStateChangeTime = 0;
};

} // namespace Zimra::Tech
