/*
 * Times a press on the UI and opens m_CheatCanvas once it has lasted long enough. The finger
 * handlers only record the start time and whether a press is pending; LateUpdate compares the time
 * each frame.
 */
#include "zimra/ui/CheatMenuSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Zimra::Tech {

void CheatMenuSystem::OnEnable() {
    m_DownHandler = engine::Input::OnFingerDown().Add([this](const engine::Finger& f) { OnFingerDown(f); });
    m_UpHandler = engine::Input::OnFingerUp().Add([this](const engine::Finger& f) { OnFingerUp(f); });
}

void CheatMenuSystem::OnDisable() {
    if (m_DownHandler) engine::Input::OnFingerDown().Remove(m_DownHandler);
    if (m_UpHandler) engine::Input::OnFingerUp().Remove(m_UpHandler);
    m_DownHandler = m_UpHandler = 0;
    m_InTouch = false;
}

void CheatMenuSystem::OnFingerDown(const engine::Finger& finger) {
    // Ignored touches return before any state changes, so they leave a press that is already being
    // timed as it was.
    if (!finger.startedOverGui) return;
    // A steering joystick is held for long stretches on purpose.
    for (const auto& control : m_IgnoredControls)
        if (control && control->GetGameObject()->ActiveInHierarchy() && control->ContainsScreenPoint(finger.startScreenPosition)) return;
    m_TouchStartTime = engine::Time::time();
    m_InTouch = true;
}

void CheatMenuSystem::OnFingerUp(const engine::Finger&) { m_InTouch = false; }

void CheatMenuSystem::LateUpdate() {
    // With the default 5 seconds, a press begun at 10 s opens the menu on the first frame later
    // than 15 s.
    if (m_InTouch && engine::Time::time() - m_TouchStartTime > m_HoldTime && m_CheatCanvas)
        m_CheatCanvas->SetActive(true);
}

void CheatMenuSystem::CloseCheatMenu() {
    if (m_CheatCanvas) m_CheatCanvas->SetActive(false);
}

} // namespace Zimra::Tech
