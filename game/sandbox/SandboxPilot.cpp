/*
 * Walks a fixed round of legs by feeding pointer events to the on-screen stick. Each update runs
 * one leg: the walking legs call Steer until it reports arrival, and the waiting legs watch the
 * stack fill or empty. Steer presses once and then moves the finger each frame, and Release lifts
 * it, so a new press follows only after the last one ended.
 */
#include "game/sandbox/SandboxPilot.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace Popcorn::Sandbox {

using engine::Vector2;
using engine::Vector3;

bool SandboxPilot::Steer(const Vector3& target) {
    Vector3 d = target - m_Character->Position();
    d.y = 0;
    float distance = glm::length(d);
    if (distance <= m_Arrive) {
        Release();
        return false;
    }
    engine::ui::RectTransform* back = m_Joystick->Background();
    auto corners = back->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the stick's centre and half
    // their width its radius.
    Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    float radius = (corners[2].x - corners[0].x) * 0.5f;
    // The stick's vertical axis is world Z, its horizontal one world X; ease
    // off near the goal so the carrier does not overshoot.
    float push = distance < 2.0f ? 0.5f : 0.9f;
    // Dividing by distance leaves a pure direction, so push alone sets how far out the knob sits:
    // with a radius of 100 it is 90 from the centre when far away and 50 within 2 units.
    Vector2 knob = centre + Vector2(d.x, d.z) / distance * radius * push;
    if (!m_Pressed) {
        engine::InputFeed::Pointer(m_Finger, engine::PointerPhase::Down, centre);
        m_Pressed = true;
    }
    engine::InputFeed::Pointer(m_Finger, engine::PointerPhase::Move, knob);
    m_LastKnob = knob;
    return true;
}

void SandboxPilot::Release() {
    if (!m_Pressed) return;
    engine::InputFeed::Pointer(m_Finger, engine::PointerPhase::Up, m_LastKnob);
    m_Pressed = false;
}

void SandboxPilot::Update() {
    if (!m_Joystick || !m_Character || !m_Stack) return;
    switch (m_Leg) {
    case Leg::ToShelf:
        if (!Steer(m_Shelf)) m_Leg = Leg::Loading;
        break;
    case Leg::Loading:
        if (m_Stack->IsStackFull()) m_Leg = Leg::ToDesk;
        break;
    case Leg::ToDesk:
        if (!Steer(m_Desk)) m_Leg = Leg::Unloading;
        break;
    case Leg::Unloading:
        // The count rises before the comparison, so with m_Rounds = 1 the first emptied stack
        // already leads to Return.
        if (m_Stack->IsStackEmpty()) m_Leg = ++m_RoundsDone < m_Rounds ? Leg::ToShelf : Leg::Return;
        break;
    case Leg::Return:
        // Needs both arrival and a carried item; with an empty stack the leg stays active and
        // keeps the carrier at the shelf.
        if (!Steer(m_Shelf) && !m_Stack->IsStackEmpty()) m_Leg = Leg::Done;
        break;
    case Leg::Done:
        Release();
        break;
    }
}

// Lifts the finger when disabled in mid-walk, or the stick would stay pushed.
void SandboxPilot::OnDisable() { Release(); }

} // namespace Popcorn::Sandbox
