#include "zimra/idlearcade/zones/ZoneDisplay.h"

namespace Zimra::Tech {

void ZoneDisplay::OnUnlocked() {
    // An unlock during a running scale-in starts from the full scale, not a partial one.
    if (m_Tween.IsActive()) m_Tween.Complete();
    engine::Transform* target = m_TweenTarget ? m_TweenTarget.Get() : GetTransform();
    const engine::Vector3 scale = target->LocalScale();
    target->SetLocalScale(engine::Vector3(0));
    m_Tween = engine::Tween::Scale(target, scale, m_TweenTime).SetEase(m_Ease);
}

} // namespace Zimra::Tech
