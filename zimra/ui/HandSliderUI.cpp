/*
 * Moves a hand along a track with one finger. OnEnable registers three input handlers that share
 * m_Finger: down claims it, update moves the hand for that finger alone, up releases it. OnDisable
 * removes them by their ids.
 */
#include "zimra/ui/HandSliderUI.h"

#include <algorithm>

namespace Zimra::Tech {

void HandSliderUI::OnEnable() {
    m_DownHandler = engine::Input::OnFingerDown().Add([this](const engine::Finger& f) {
        if (m_Finger >= 0) return;
        m_Finger = f.index;
        if (m_TrackerParent) m_TrackerParent->SetActive(true);
    });
    m_UpdateHandler = engine::Input::OnFingerUpdate().Add([this](const engine::Finger& f) {
        if (f.index != m_Finger || !m_Hand) return;
        // With the default limits, a hand at 390 moved by 25 stops at 400.
        const float x = std::clamp(m_Hand->LocalPosition().x + f.ScaledDelta().x, m_SliderMinMax.x, m_SliderMinMax.y);
        m_Hand->SetLocalPosition({x, 0, 0});
    });
    m_UpHandler = engine::Input::OnFingerUp().Add([this](const engine::Finger& f) {
        if (f.index != m_Finger) return;
        m_Finger = -1;
        if (m_TrackerParent) m_TrackerParent->SetActive(false);
    });
}

void HandSliderUI::OnDisable() {
    if (m_DownHandler) engine::Input::OnFingerDown().Remove(m_DownHandler);
    if (m_UpdateHandler) engine::Input::OnFingerUpdate().Remove(m_UpdateHandler);
    if (m_UpHandler) engine::Input::OnFingerUp().Remove(m_UpHandler);
    m_DownHandler = m_UpdateHandler = m_UpHandler = 0;
    // A lift during the disabled time goes unheard; a finger still held here would block later
    // ones.
    m_Finger = -1;
}

} // namespace Zimra::Tech
