#pragma once
// HandSliderUI: a slider hint. While a finger is down the track
// (m_TrackerParent) shows and its hand slides sideways with the finger's
// resolution-scaled movement, kept within m_SliderMinMax (local X); the
// track hides when the finger lifts. It follows the first finger down.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace Zimra::Tech {

class HandSliderUI : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::GameObject> m_TrackerParent;
    engine::Ref<engine::Transform> m_Hand;
    engine::Vector2 m_SliderMinMax{-400, 400};

    bool IsFingerDown() const { return m_Finger >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Finger = -1;
    int m_DownHandler = 0;
    int m_UpdateHandler = 0;
    int m_UpHandler = 0;
};

} // namespace Zimra::Tech
