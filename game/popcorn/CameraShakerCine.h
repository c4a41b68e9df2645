#pragma once
// Short bursts of camera noise on a virtual camera (the debuff hit).
#include "engine/core/Core.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"

namespace Popcorn {

class CameraShakerCine : public engine::Component {
public:
    static CameraShakerCine* Instance() { return s_Instance.Get(); }

    engine::Ref<engine::VirtualCamera> m_CameraToShake;

    void Awake() override;
    // Amplitude gain 6 and frequency gain 3 for 0.4 s.
    void ShakeOnce();

private:
    engine::Routine ProcessShake(float amplitude, float frequency, float seconds);
    static inline engine::Ref<CameraShakerCine> s_Instance;
};

// Shakes a camera object's position with a tween, one shake at a time.
class CameraShaker : public engine::Component {
public:
    void shake(engine::GameObject* cameraObject, float duration, float strength, int vibrato);
    bool IsShaking() const;

private:
    engine::Tween shakeTween;
};

} // namespace Popcorn
