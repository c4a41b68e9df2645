#pragma once
// TouchBasedInputHandler: steering from finger drags, in the engine's
// resolution-independent scaled units, screen plane (X right, Y up):
//   ScaledDelta()      = (dx, dy, 0), the last finger's move since the previous frame;
//   SwipeScaledDelta() = (sx, sy, 0), its move since it went down.
// Both are read from the remembered finger, so after a release they are the
// lifted finger's; callers that must stop on release check IsFingerDown().
// Zero before any finger has gone down.
#include "engine/core/Input.h"
#include "zimra/input/FingerListeners.h"
#include "zimra/input/IInputHandler.h"

namespace Zimra::Tech {

class TouchBasedInputHandler : public IInputHandler {
public:
    bool IsFingerDown() const override { return m_IsFingerDown; }
    engine::Vector3 SwipeScaledDelta() const override;
    engine::Vector3 ScaledDelta() const override;
    const engine::Finger& Finger() const { return m_Finger; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool m_IsFingerDown = false;
    engine::Finger m_Finger;

private:
    FingerListeners m_Listeners;
};

} // namespace Zimra::Tech
