#pragma once
// RotateTransform: a spinner. While active it turns about the world forward
// axis by m_RotationSpeed degrees a second of real (unscaled) time, so it
// keeps turning while the game clock is slowed or stopped; any X or Y
// rotation is dropped.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Zimra::Tech {

class RotateTransform : public engine::Component {
public:
    // Authored.
    float m_RotationSpeed = 10;

    bool IsRotation = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spin();
};

} // namespace Zimra::Tech
