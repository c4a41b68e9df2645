#pragma once
// ZoneDisplay: what a zone shows once unlocked. OnUnlocked scales the target
// from zero back to its scale over m_TweenTime with m_Ease.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Zimra::Tech {

class ZoneDisplay : public engine::Component {
public:
    engine::Ref<engine::Transform> m_TweenTarget;  // this object's transform when unset
    float m_TweenTime = 0.3f;
    engine::Ease m_Ease = engine::Ease::OutBack;

    void OnUnlocked();

private:
    engine::Tween m_Tween;
};

} // namespace Zimra::Tech
