/*
 * Builds the error for a state that asks for its host as the wrong class.
 */
#include "zimra/idlearcade/states/IState.h"

#include "engine/core/GameObject.h"
#include "zimra/idlearcade/states/StateClasses.h"

namespace Zimra::Tech {

void IState::ThrowWrongHost(const std::type_info& asked) const {
    // SO calls this only with a host set, so no null check is needed.
    engine::Component* host = m_StateObject.Get();
    throw std::logic_error("state " + FullStateName(typeid(*this)) + " asked for its host as " + FullStateName(asked) +
                           ", but its host " + host->GetGameObject()->GetPath() + " is a " + host->ClassName());
}

} // namespace Zimra::Tech
