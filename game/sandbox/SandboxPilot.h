#pragma once
// SandboxPilot: plays the sandbox through the on-screen joystick, as a
// finger would (raw pointer input on the stick), for tests and bots: walk to
// the shelf, wait there until the stack is full, walk to the desk, wait until
// the stack is empty, and again, for m_Rounds rounds; then back to the shelf
// until the first item is carried, and stop.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Joystick.h"
#include "zimra/idlearcade/StackingSystem.h"

namespace Popcorn::Sandbox {

class SandboxPilot : public engine::Component {
public:
    enum class Leg { ToShelf, Loading, ToDesk, Unloading, Return, Done };

    engine::Ref<engine::ui::Joystick> m_Joystick;
    engine::Ref<engine::Transform> m_Character;
    engine::Ref<Zimra::Tech::StackingSystem> m_Stack;
    engine::Vector3 m_Shelf{0};
    engine::Vector3 m_Desk{0};
    float m_Arrive = 1.4f;  // close enough to a station
    int m_Rounds = 1;
    int m_Finger = 7;       // the pointer id the pilot touches with

    Leg CurrentLeg() const { return m_Leg; }
    bool Done() const { return m_Leg == Leg::Done; }

    void Update() override;
    void OnDisable() override;

private:
    // Pushes the stick towards a world point; false once there (stick released).
    bool Steer(const engine::Vector3& target);
    void Release();

    Leg m_Leg = Leg::ToShelf;
    int m_RoundsDone = 0;
    bool m_Pressed = false;
    engine::Vector2 m_LastKnob{0};
};

} // namespace Popcorn::Sandbox
