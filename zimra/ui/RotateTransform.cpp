/*
 * Runs a per-frame routine from enable to disable, with IsRotation as the flag that ends it.
 */
#include "zimra/ui/RotateTransform.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zimra::Tech {

void RotateTransform::OnEnable() {
    IsRotation = true;
    StartRoutine(Spin());
}

void RotateTransform::OnDisable() { IsRotation = false; }

engine::Routine RotateTransform::Spin() {
    while (IsRotation) {
        co_await engine::NextFrame();
        // OnDisable may have cleared the flag during the wait, so it is tested again before the
        // turn.
        if (!IsRotation) break;
        engine::Transform* t = GetTransform();
        const float z = engine::Mathf::Repeat(t->EulerAngles().z, 360.0f);
        t->SetRotation(engine::AngleAxis(z - m_RotationSpeed * engine::Time::unscaledDeltaTime(), engine::Vec3::Forward));
    }
}

} // namespace Zimra::Tech
