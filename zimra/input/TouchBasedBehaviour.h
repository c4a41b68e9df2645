#pragma once
// TouchBasedBehaviour: a base for components that only want finger-down and
// finger-up callbacks. While active it listens to the engine's finger events;
// derived classes override OnFingerDown / OnFingerUp instead of subscribing.
// Deactivated, it hears nothing; reactivated, exactly one call per event.
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "zimra/input/FingerListeners.h"

namespace Zimra::Tech {

class TouchBasedBehaviour : public engine::Component {
public:
    bool IsFingerDown() const { return m_IsFingerDown; }
    // The last finger that went down.
    const engine::Finger& Finger() const { return m_Finger; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnFingerDown(const engine::Finger&) {}
    virtual void OnFingerUp(const engine::Finger&) {}

    bool m_IsFingerDown = false;
    engine::Finger m_Finger;

private:
    FingerListeners m_Listeners;
};

} // namespace Zimra::Tech
