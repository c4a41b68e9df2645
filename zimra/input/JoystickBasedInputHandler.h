#pragma once
// JoystickBasedInputHandler: steering from the on-screen joystick. With
// (jx, jy) the joystick's value (knob offset over the control's half size;
// its own dead zone, axes and range apply), both vectors are (jx, 0, jy): the
// horizontal axis becomes world X and the vertical one world Z, so the vector
// lies on the ground and is a walking direction as it is. IsFingerDown()
// follows fingers anywhere on the screen, as for the touch handler.
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Joystick.h"
#include "zimra/input/FingerListeners.h"
#include "zimra/input/IInputHandler.h"

namespace Zimra::Tech {

class JoystickBasedInputHandler : public IInputHandler {
public:
    engine::Ref<engine::ui::Joystick> m_JoyStick;

    bool IsFingerDown() const override { return m_IsFingerDown; }
    engine::Vector3 SwipeScaledDelta() const override;
    engine::Vector3 ScaledDelta() const override { return SwipeScaledDelta(); }
    const engine::Finger& Finger() const { return m_Finger; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IsFingerDown = false;
    engine::Finger m_Finger;
    FingerListeners m_Listeners;
};

} // namespace Zimra::Tech
