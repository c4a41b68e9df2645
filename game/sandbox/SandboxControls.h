#pragma once
// The sandbox's screen-side parts: the switch between joystick and drag
// steering, the delivery counter, and the camera that follows the carrier.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/sandbox/DragSteeringInputHandler.h"
#include "game/sandbox/SandboxStations.h"
#include "zimra/input/JoystickBasedInputHandler.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"

namespace Popcorn::Sandbox {

class SandboxInputSwitch : public engine::Component {
public:
    engine::Ref<Zimra::Tech::NavmeshBasedMovementHandler> m_Movement;
    engine::Ref<Zimra::Tech::JoystickBasedInputHandler> m_Joystick;
    engine::Ref<DragSteeringInputHandler> m_Drag;
    engine::Ref<engine::ui::Joystick> m_JoystickControl;
    engine::Ref<engine::ui::Text> m_Label;  // names the mode a tap switches to

    bool UsesDrag() const { return m_UsesDrag; }
    void UseDrag(bool drag);
    void Toggle() { UseDrag(!m_UsesDrag); }

private:
    bool m_UsesDrag = false;
};

// "DELIVERED 3   BILLS 6", rewritten when a number changes.
class SandboxCounter : public engine::Component {
public:
    engine::Ref<SandboxDesk> m_Desk;
    engine::Ref<engine::ui::Text> m_Text;
    void Update() override;

private:
    int m_Shown = -1;
};

// Keeps the camera at a fixed offset from a point between the carrier and
// the room's centre (m_Follow of the way to the carrier), looking at it, so
// the shelf and the desk stay in view.
class SandboxFollowCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_Centre{0};
    float m_Follow = 0.35f;
    engine::Vector3 m_Offset{0, 13, -10};
    void LateUpdate() override;
};

} // namespace Popcorn::Sandbox
