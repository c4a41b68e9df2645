#pragma once
// DragSteeringInputHandler: the sandbox's touch-drag steering. The touch
// handler's swipe lies in the screen plane and is measured in scaled pixels;
// this one lays it on the ground the way the joystick does, (sx, 0, sy) /
// m_DragRadius with its length clamped to 1, so a drag of m_DragRadius is a
// full push. It reads zero while no finger is down, and for a drag that
// started on a UI control (the mode button).
#include "zimra/input/TouchBasedInputHandler.h"

namespace Popcorn::Sandbox {

class DragSteeringInputHandler : public Zimra::Tech::TouchBasedInputHandler {
public:
    float m_DragRadius = 120.0f;
    engine::Vector3 SwipeScaledDelta() const override;
};

} // namespace Popcorn::Sandbox
