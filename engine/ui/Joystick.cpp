/*
 * Turns one finger's position into a stick value and moves the background and handle to match. A
 * press claims the finger and, unless the type is Fixed, places the background; drags from that
 * finger go through Track, and its lift or a disable goes through Release. m_Finger is -1 while
 * released, which also decides whether a background that is not Fixed may be hidden.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Joystick::SetType(JoystickType t) {
    m_Type = t;
    if (m_Background && t == JoystickType::Fixed) {
        // Floating and Dynamic presses move the background, so Fixed puts it back where
        // SetBackground found it.
        m_Background->SetAnchoredPosition(m_FixedPosition);
        ShowBackground(true);
    } else if (t != JoystickType::Fixed && m_Finger < 0) {
        ShowBackground(false);
    }
}

void Joystick::SetBackground(RectTransform* rt) {
    m_Background = rt;
    if (rt) m_FixedPosition = rt->AnchoredPosition();
    if (rt && m_Type != JoystickType::Fixed && m_Finger < 0) ShowBackground(false);
}

void Joystick::SetHandle(RectTransform* rt) { m_Handle = rt; }

// No hierarchy changes while the object is being switched off.
void Joystick::OnDisable() { Release(false); }

void Joystick::ShowBackground(bool show) {
    // A joystick that is its own background must not switch itself off, as it could then take no
    // further press.
    if (RectTransform* bg = m_Background.Get(); bg && bg != GetTransform() && bg->GetGameObject()->ActiveSelf() != show)
        bg->GetGameObject()->SetActive(show);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (m_Finger >= 0 && e.fingerIndex != m_Finger) return;  // one finger at a time
    m_Finger = e.fingerIndex;
    RectTransform* bg = m_Background.Get();
    if (bg && m_Type != JoystickType::Fixed) {
        // Put the background's centre under the finger.
        if (auto* parent = AsRect(bg->GetParent())) {
            Vector2 local;
            if (parent->ScreenPointToLocalPoint(e.position, local)) {
                Vector2 centreOffset = bg->GetRect().Center();  // pivot to centre, local units
                // Anchored positions move the pivot, so the shift is measured from the centre.
                // With a corner pivot, a 100x100 background at (10, 10) has its centre at (60,
                // 60); a finger at (200, 100) shifts it by (140, 40).
                Vector2 now = Vector2(bg->LocalPosition()) + centreOffset;
                bg->SetAnchoredPosition(bg->AnchoredPosition() + (local - now));
            }
        }
        ShowBackground(true);
    }
    // Runs after the background has moved, so a floating press starts near zero input.
    Track(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.fingerIndex == m_Finger) Track(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.fingerIndex == m_Finger) Release(true);
}

void Joystick::Track(Vector2 screen) {
    RectTransform* bg = m_Background.Get();
    if (!bg) return;
    Vector2 local;
    if (!bg->ScreenPointToLocalPoint(screen, local)) return;
    Rect r = bg->GetRect();
    Vector2 half = r.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // In half sizes: 25 units right of the centre of a 100 unit wide background gives 0.5.
    Vector2 input = (local - r.Center()) / half;
    // The locked axis is dropped before the length is taken, so it affects neither the threshold
    // nor the dead zone.
    if (m_Axes == AxisOptions::Horizontal) input.y = 0;
    if (m_Axes == AxisOptions::Vertical) input.x = 0;

    float mag = glm::length(input);
    // With a threshold of 1 and a half size of 50, an input of (1.5, 0) moves the background by 25
    // units and leaves (1, 0). The threshold is never negative, so mag is above zero in the
    // divisions.
    if (m_Type == JoystickType::Dynamic && mag > m_MoveThreshold) {
        // Drag the background along behind the finger.
        Vector2 excess = input / mag * (mag - m_MoveThreshold) * half;
        // The excess is in the background's own space, but its anchored position moves in the
        // parent's, so it goes through world space.
        Vector3 world = bg->TransformVector(Vector3(excess, 0));
        if (Transform* parent = bg->GetParent()) {
            Vector3 parentDelta = parent->InverseTransformVector(world);
            bg->SetAnchoredPosition(bg->AnchoredPosition() + Vector2(parentDelta));
        }
        input = input / mag * m_MoveThreshold;
        mag = m_MoveThreshold;
    }
    // Scaling the vector as a whole keeps its direction. Values past the dead zone are not
    // rescaled: with a dead zone of 0.1, 0.05 reads as 0 and 0.12 stays 0.12.
    if (mag > 1.0f) input /= mag;
    else if (mag < m_DeadZone) input = Vector2(0);
    m_Input = input;
    if (RectTransform* h = m_Handle.Get()) h->SetAnchoredPosition(input * half * m_HandleRange);
}

// Forgets the finger, so the next press from any finger is accepted.
void Joystick::Release(bool hide) {
    m_Finger = -1;
    m_Input = Vector2(0);
    if (RectTransform* h = m_Handle.Get()) h->SetAnchoredPosition({0, 0});
    if (hide && m_Type != JoystickType::Fixed) ShowBackground(false);
}

} // namespace engine::ui
