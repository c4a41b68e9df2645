/*
 * Computes a virtual camera's placement from its object's transform, then from the follow and aim
 * targets, and keeps two results: the steady state and a copy with noise added. The steady state
 * carries over between updates, as the starting point for damping. Enabling registers the camera
 * with the renderer and disabling removes it.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
}

void VirtualCamera::UpdateState(float dt) {
    Transform* self = GetTransform();
    CameraState target;
    target.position = self->Position();
    target.rotation = self->Rotation();
    target.fieldOfView = fieldOfView;

    if (Transform* f = follow.Get(); f && m_Framing.enabled) {
        Vector3 forward = target.rotation * Vec3::Forward;
        target.position = f->Position() + m_Framing.trackedObjectOffset - forward * m_Framing.cameraDistance;
        if (m_HasState && m_Framing.damping > 0 && dt > 0) {
            // Exponential easing from the last steady position: with damping 0.5 and dt 0.5, k is
            // 1 - 1/e, about 0.63. Two half steps leave the same remainder as one whole step, so
            // frame rate hardly matters.
            float k = 1.0f - std::exp(-dt / m_Framing.damping);
            target.position = glm::mix(m_State.position, target.position, k);
        }
    }
    if (Transform* l = lookAt.Get()) {
        Vector3 to = l->Position() - target.position;
        if (glm::length(to) > 1e-5f) target.rotation = LookRotation(to, Vec3::Up);
    }
    m_State = target;
    m_HasState = true;
    // The next update reads this transform back, so noise must stay out of it or the shake would
    // accumulate.
    self->SetPositionAndRotation(target.position, target.rotation);

    // Noise: smooth 1D gradient noise per channel, time advanced by the
    // frequency so a change of gain never jumps.
    m_Noisy = m_State;
    if (m_Noise.amplitudeGain != 0.0f) {
        m_NoiseTime += dt * m_Noise.frequency * m_Noise.frequencyGain;
        auto n = [this](float channel) { return glm::perlin(Vector2(m_NoiseTime, channel * 17.13f)); };
        float a = m_Noise.amplitudeGain;
        Vector3 offset = Vector3(n(0), n(1), n(2)) * m_Noise.positionAmplitude * a;
        Vector3 euler = Vector3(n(3), n(4), n(5)) * m_Noise.rotationAmplitude * a;
        // Rotating the offset makes the shake follow the camera's own axes.
        m_Noisy.position += m_State.rotation * offset;
        m_Noisy.rotation = m_State.rotation * EulerToQuaternion(euler);
    }
}

void VirtualCamera::OnEnable() {
    // Makes the first update snap into place instead of easing from a stale position.
    m_HasState = false;
    Renderer::Get().Register(this);
}
void VirtualCamera::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
