/*
 * Runs the state machine of a host: it builds the private state objects, finds them by class and
 * switches between them. InitializeStates must run first, because it fills m_StateDict, which
 * ChangeState and StateObjectOf search. The current and last state pointers refer to objects owned
 * by m_OwnConfig, so they stay valid as long as that copy is neither replaced nor altered.
 */
#include "zimra/idlearcade/states/StateHostBase.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Zimra::Tech {

std::optional<std::type_index> StateHostBase::CurrentState() const {
    if (!m_CurrentState) return std::nullopt;
    return std::type_index(typeid(*m_CurrentState));
}

std::optional<std::type_index> StateHostBase::LastState() const {
    if (!m_LastState) return std::nullopt;
    return std::type_index(typeid(*m_LastState));
}

// The subtraction is done in double and only the small difference becomes a float, so precision
// holds in long sessions: 100000.25 minus 100000 gives 0.25. Before the first change it counts
// from time zero.
float StateHostBase::TimeInCurrentState() const { return float(engine::Time::TimeAsDouble() - m_LastStateChangeTime); }

IState* StateHostBase::StateObjectOf(std::type_index type) const {
    auto it = m_StateDict.find(type);
    return it == m_StateDict.end() ? nullptr : it->second.state;
}

std::string StateHostBase::StateFolderPath() const {
    return std::string(STATES_PARENT_FOLDER_PATH) + "/" + ClassName();
}

std::string StateHostBase::PathForState() const { return StateFolderPath() + "/" + ClassName() + "_StateConfigSO.json"; }

void StateHostBase::InitializeStates(const StateClassList& classes) {
    m_StateDict.clear();
    if (!m_StateConfigSO) {
        std::string path = PathForState();
        if (engine::Assets::Library().Exists(path)) m_StateConfigSO = StateConfigSO::Load(path, classes);
    }
    if (!m_StateConfigSO || m_StateConfigSO->StatesList.empty()) {
        const std::string& name = GetGameObject()->GetName();
        engine::Log::Error("No State Config Object Present For - " + name);
        engine::Log::Info("Reinitializing states For - " + name);
        if (!m_StateConfigSO) return;
        // The asset is shared and const, so the rebuild works on the host's copy and the asset's
        // own list stays empty.
        m_OwnConfig = std::make_unique<StateConfigSO>(*m_StateConfigSO);
        m_OwnConfig->ReinitializeForType(classes);
    } else {
        m_OwnConfig = std::make_unique<StateConfigSO>(*m_StateConfigSO);
    }
    for (StateConfigSO::Config& c : m_OwnConfig->StatesList) {
        if (!c.State) continue;
        c.State->SetStateObject(this);
        const IState* state = c.State.get();
        // The slot points at the state and the name inside m_OwnConfig's list; adding or removing
        // entries there afterwards would leave it dangling.
        m_StateDict.insert_or_assign(std::type_index(typeid(*state)), Slot{c.State.get(), &c.StateName});
    }
    OnAwake();
}

void StateHostBase::ChangeState(std::type_index type) {
    if (m_CurrentState && std::type_index(typeid(*m_CurrentState)) == type) return;
    auto it = m_StateDict.find(type);
    if (it == m_StateDict.end())
        throw std::invalid_argument(GetGameObject()->GetPath() + " (" + ClassName() + ") has no state " +
                                    FullStateName(type) + " registered");
    // The old class is captured before the exit hook and the pointer switch, since the event at
    // the end still needs it.
    std::optional<std::type_index> oldState = CurrentState();
    if (m_CurrentState) m_CurrentState->OnStateExit();
    m_LastState = m_CurrentState;
    m_CurrentState = it->second.state;
    // The clock and debug name are set before OnStateEnter, so the hook sees a time of zero, and a
    // nested change made there is not overwritten afterwards.
    m_LastStateChangeTime = engine::Time::TimeAsDouble();
    m_CurrentStateDebug = *it->second.name;
    m_CurrentState->OnStateEnter();
    // The event carries this call's own classes. If A changes to B and B's entry changes to C,
    // listeners get B to C, then A to B, with C already current.
    RaiseStateChange(oldState, type);
}

} // namespace Zimra::Tech
