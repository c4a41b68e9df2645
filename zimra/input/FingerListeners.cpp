#include "zimra/input/FingerListeners.h"

#include "engine/core/Engine.h"

namespace Zimra::Tech {

void FingerListeners::Add(Handler down, Handler update, Handler up) {
    Remove();
    if (down) m_Down = engine::Input::OnFingerDown().Add(std::move(down));
    if (update) m_Update = engine::Input::OnFingerUpdate().Add(std::move(update));
    if (up) m_Up = engine::Input::OnFingerUp().Add(std::move(up));
}

void FingerListeners::Remove() {
    // The input events live with the engine; after it is gone there is nothing to leave.
    if (engine::Engine::TryGet()) {
        if (m_Down) engine::Input::OnFingerDown().Remove(m_Down);
        if (m_Update) engine::Input::OnFingerUpdate().Remove(m_Update);
        if (m_Up) engine::Input::OnFingerUp().Remove(m_Up);
    }
    m_Down = m_Update = m_Up = 0;
}

} // namespace Zimra::Tech
