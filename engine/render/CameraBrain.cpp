/*
 * Each step picks the live virtual camera, updates all of them, then writes either its state or a
 * blend towards it to this object's transform and Camera. The last output is kept between steps,
 * and a new blend starts from it.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

float CameraBrain::Curve(float t) const {
    t = Mathf::Clamp01(t);
    switch (blendStyle) {
    case CameraBlendStyle::Cut: return 1.0f;
    case CameraBlendStyle::Linear: return t;
    // Smoothstep, flat at both ends: a quarter of the way gives 0.0625 * 2.5 = 0.156.
    case CameraBlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

// The share of time elapsed, before the curve is applied.
float CameraBrain::BlendProgress() const {
    if (!m_Blending || m_BlendDuration <= 0) return 1.0f;
    return Mathf::Clamp01(m_BlendElapsed / m_BlendDuration);
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Renderer::Get().VirtualCameras()) {
        // Highest priority wins; between equals, the one activated last.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->ActivationSequence() > best->ActivationSequence()))
            best = v;
    }
    // Cameras update every frame, live or not, so a blend can start from a
    // camera's current placement.
    for (VirtualCamera* v : Renderer::Get().VirtualCameras()) v->UpdateState(dt);

    VirtualCamera* live = m_Live.Get();
    if (best != live) {
        // Without an earlier output there is no view to blend from, so the first camera cuts.
        if (best && m_HasOutput && blendTime > 0 && blendStyle != CameraBlendStyle::Cut) {
            m_FromSnapshot = m_Output;
            // Blend from a live camera while no blend runs; mid-blend, from the frozen view.
            m_From = m_Blending ? Ref<VirtualCamera>() : Ref<VirtualCamera>(live);
            m_Blending = true;
            m_BlendElapsed = 0;
            // Copied, so changing blendTime later does not disturb a running blend.
            m_BlendDuration = blendTime;
        } else {
            m_Blending = false;
        }
        m_Live = best;
        // Listeners already see the new live camera, but CurrentState() still holds the previous
        // step's view.
        m_Activated.Invoke(live, best);
        live = best;
    }
    // With no virtual camera, the transform and last output stay as they were, and the next camera
    // can blend from there.
    if (!live) return;

    CameraState target = live->NoisyState();
    if (m_Blending) {
        m_BlendElapsed += dt;
        // A source that is still enabled keeps moving during the blend; once it is disabled or
        // gone, its last snapshot is used.
        if (VirtualCamera* from = m_From.Get(); from && from->IsActiveAndEnabled()) m_FromSnapshot = from->NoisyState();
        float t = Curve(m_BlendElapsed / m_BlendDuration);
        m_Output = CameraState::Lerp(m_FromSnapshot, target, t);
        // The curve has reached 1 by now, so the output equals the target and ending the blend
        // causes no jump.
        if (m_BlendElapsed >= m_BlendDuration) {
            m_Blending = false;
            m_From.Reset();
        }
    } else {
        m_Output = target;
    }
    m_HasOutput = true;

    GetTransform()->SetPositionAndRotation(m_Output.position, m_Output.rotation);
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = m_Output.fieldOfView;
}

void CameraBrain::OnEnable() { Renderer::Get().Register(this); }
void CameraBrain::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
