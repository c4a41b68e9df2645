/*
 * Both handlers register three lambdas on the finger events when enabled and drop them when
 * disabled; the lambdas maintain the flag and finger that the getters read on demand. The touch
 * handler derives its vectors from that finger, while the joystick handler asks its stick.
 */
#include "zimra/input/JoystickBasedInputHandler.h"
#include "zimra/input/TouchBasedInputHandler.h"

namespace Zimra::Tech {


using engine::Vector3;

Vector3 TouchBasedInputHandler::SwipeScaledDelta() const {
    engine::Vector2 d = m_Finger.SwipeScaledDelta();
    return {d.x, d.y, 0};
}

Vector3 TouchBasedInputHandler::ScaledDelta() const {
    engine::Vector2 d = m_Finger.ScaledDelta();
    return {d.x, d.y, 0};
}

void TouchBasedInputHandler::OnEnable() {
    // Add removes the earlier set first, so enabling twice still leaves one lambda per event.
    m_Listeners.Add([this](const engine::Finger& f) { m_IsFingerDown = true; m_Finger = f; },
                    [this](const engine::Finger& f) { m_Finger = f; },
                    [this](const engine::Finger&) { m_IsFingerDown = false; });
}

void TouchBasedInputHandler::OnDisable() { m_Listeners.Remove(); }

Vector3 JoystickBasedInputHandler::SwipeScaledDelta() const {
    // Without a joystick the steering is zero, which the movement handler takes as standing still.
    if (!m_JoyStick) return Vector3(0);
    engine::Vector2 j = m_JoyStick->Direction();
    return {j.x, 0, j.y};
}

void JoystickBasedInputHandler::OnEnable() {
    m_Listeners.Add([this](const engine::Finger& f) { m_IsFingerDown = true; m_Finger = f; },
                    [this](const engine::Finger& f) { m_Finger = f; },
                    [this](const engine::Finger&) { m_IsFingerDown = false; });
}

void JoystickBasedInputHandler::OnDisable() { m_Listeners.Remove(); }

} // namespace Zimra::Tech
