/*
 * Holds three parts that work independently: the switch swaps the input handler behind one
 * movement component, the counter polls the desk's totals, and the camera trails its target.
 */
#include "game/sandbox/SandboxControls.h"

#include "engine/core/GameObject.h"

namespace Popcorn::Sandbox {

void SandboxInputSwitch::UseDrag(bool drag) {
    m_UsesDrag = drag;
    if (m_Movement) {
        if (drag) m_Movement->m_InputHandler = m_Drag;
        else m_Movement->m_InputHandler = m_Joystick;
    }
    if (m_JoystickControl) m_JoystickControl->GetGameObject()->SetActive(!drag);
    if (m_Label) m_Label->SetText(drag ? "STICK" : "DRAG");
}

void SandboxCounter::Update() {
    if (!m_Desk || !m_Text) return;
    // Packs both totals into one number to spot a change: 3 delivered and 6 bills give 300006. The
    // starting -1 matches no total, so zeros are shown too.
    int key = m_Desk->Delivered() * 100000 + m_Desk->BillsPaid();
    if (key == m_Shown) return;
    m_Shown = key;
    m_Text->SetText("DELIVERED " + std::to_string(m_Desk->Delivered()) + "   BILLS " +
                    std::to_string(m_Desk->BillsPaid()));
}

void SandboxFollowCamera::LateUpdate() {
    if (!m_Target) return;
    // With m_Follow at 0.35 and the centre at 0, a target at x = 4 puts the look point at x = 1.4.
    engine::Vector3 at = m_Centre + (m_Target->Position() - m_Centre) * m_Follow;
    GetTransform()->SetPosition(at + m_Offset);
    GetTransform()->LookAt(at);
}

} // namespace Popcorn::Sandbox
