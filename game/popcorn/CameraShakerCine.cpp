#include "game/popcorn/CameraShakerCine.h"

#include "engine/render/Camera.h"

namespace Popcorn {

void CameraShakerCine::Awake() {
    // The first shaker stays the instance; later ones are kept but not used by it.
    if (!s_Instance) s_Instance = this;
}

void CameraShakerCine::ShakeOnce() { StartRoutine(ProcessShake(6.0f, 3.0f, 0.4f)); }

engine::Routine CameraShakerCine::ProcessShake(float amplitude, float frequency, float seconds) {
    if (auto* cam = m_CameraToShake.Get()) {
        cam->Noise().amplitudeGain = amplitude;
        cam->Noise().frequencyGain = frequency;
    }
    co_await engine::Wait(seconds);
    if (auto* cam = m_CameraToShake.Get()) {
        cam->Noise().amplitudeGain = 0.0f;
        cam->Noise().frequencyGain = 0.0f;
    }
}

bool CameraShaker::IsShaking() const { return shakeTween.IsPlaying(); }

void CameraShaker::shake(engine::GameObject* cameraObject, float duration, float strength, int vibrato) {
    // Main thread only, like every component; the check-then-start needs no lock here.
    if (IsShaking() || !cameraObject) return;
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    engine::Transform* target = camera ? camera->GetTransform() : cameraObject->GetTransform();
    shakeTween = engine::Tween::ShakePosition(target, duration, strength, vibrato, 0.0f, true);
}

} // namespace Popcorn
