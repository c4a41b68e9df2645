/*
 * Moves a hand image with the pointer, driven by global finger events. The handlers set
 * m_IsFingerDown, and Update moves the hand only while it is set. The handlers capture this, so
 * OnDisable has to remove them.
 */
#include "zimra/ui/CPIHandMarker.h"

#include "engine/core/Invoke.h"

namespace Zimra::Tech {

ENGINE_INVOKABLE(CPIHandMarker, DisableHandAfter);

void CPIHandMarker::OnEnable() {
    m_DownHandler = engine::Input::OnFingerDown().Add([this](const engine::Finger&) {
        m_IsFingerDown = true;
        // A release at 0 s schedules a hide for 0.5 s; without this, a new touch at 0.3 s would
        // lose its hand at 0.5 s.
        CancelInvoke("DisableHandAfter");
        if (m_HandParent) m_HandParent->SetActive(true);
    });
    m_UpHandler = engine::Input::OnFingerUp().Add([this](const engine::Finger&) {
        m_IsFingerDown = false;
        Invoke("DisableHandAfter", m_DisableHandAfter);
    });
}

void CPIHandMarker::OnDisable() {
    if (m_DownHandler) engine::Input::OnFingerDown().Remove(m_DownHandler);
    if (m_UpHandler) engine::Input::OnFingerUp().Remove(m_UpHandler);
    m_DownHandler = m_UpHandler = 0;
    m_IsFingerDown = false;
}

void CPIHandMarker::Update() {
    if (!m_IsFingerDown || !m_HandParent) return;
    const engine::Vector2 p = engine::Input::MousePosition();
    m_HandParent->GetTransform()->SetPosition({p.x, p.y, 0});
}

void CPIHandMarker::DisableHandAfter() {
    if (m_HandParent) m_HandParent->SetActive(false);
}

} // namespace Zimra::Tech
