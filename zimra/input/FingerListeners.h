#pragma once
// The finger-down / update / up listeners of one component on the engine's
// input events, added on activation and removed on deactivation.
#include <functional>

#include "engine/core/Input.h"

namespace Zimra::Tech {

class FingerListeners {
public:
    using Handler = std::function<void(const engine::Finger&)>;

    FingerListeners() = default;
    FingerListeners(const FingerListeners&) = delete;
    FingerListeners& operator=(const FingerListeners&) = delete;
    ~FingerListeners() { Remove(); }

    // Any handler may be empty. Adding again replaces the earlier set.
    void Add(Handler down, Handler update, Handler up);
    void Remove();

private:
    int m_Down = 0, m_Update = 0, m_Up = 0;
};

} // namespace Zimra::Tech
