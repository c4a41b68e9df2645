#pragma once
// ScaleInTransition: on activation the object grows from nothing to its own
// scale, after a start delay (rows of a list come in one after another).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Zimra::Tech {

class ScaleInTransition : public engine::Component {
public:
    float m_StartDelay = 0.0f;
    float m_Duration = 0.3f;

    void SetStartDelay(float seconds) { m_StartDelay = seconds; }
    float StartDelay() const { return m_StartDelay; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 m_TargetScale{1};
    engine::Tween m_Tween;
};

} // namespace Zimra::Tech
