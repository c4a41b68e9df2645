/*
 * Records the object's scale in Awake, before the first OnEnable sets it to zero, and grows to
 * that scale on each enable.
 */
#include "zimra/upgrades/ScaleInTransition.h"

#include "engine/core/Transform.h"

namespace Zimra::Tech {

void ScaleInTransition::Awake() { m_TargetScale = GetTransform()->LocalScale(); }

void ScaleInTransition::OnEnable() {
    GetTransform()->SetLocalScale(engine::Vector3(0));
    m_Tween = engine::Tween::Scale(GetTransform(), m_TargetScale, m_Duration)
                  .SetDelay(m_StartDelay)
                  .SetEase(engine::Ease::OutBack);
}

void ScaleInTransition::OnDisable() {
    m_Tween.Kill();
    // A transition cut short would otherwise leave the object at a partial scale.
    GetTransform()->SetLocalScale(m_TargetScale);
}

} // namespace Zimra::Tech
