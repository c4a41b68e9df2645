#pragma once
// CameraBrain: sits on the main camera and moves it to the live virtual
// camera (see VirtualCamera.h for which one is live). A change of live camera
// blends from where the view was to the new camera over blendTime seconds
// with the chosen curve (ease in-out by default); the first camera and a
// blendTime of 0 cut. A change during a blend starts a new blend from the
// view at that moment. The brain runs after LateUpdate, so it sees every
// move of the frame's targets. Blends use game time unless ignoreTimeScale.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class Camera;

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

class CameraBrain : public Component {
public:
    float blendTime = 2.0f;
    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return m_Live.Get(); }
    bool IsBlending() const { return m_Blending; }
    // 0..1 along the running blend (1 when none runs).
    float BlendProgress() const;
    const CameraState& CurrentState() const { return m_Output; }

    // (from, to) when the live camera changes; from may be null.
    Event<VirtualCamera*, VirtualCamera*>& CameraActivated() { return m_Activated; }

    // One step of choosing, blending and placing the camera.
    void ManualUpdate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    float Curve(float t) const;

    Ref<VirtualCamera> m_Live;
    Ref<VirtualCamera> m_From;  // the camera blended from, while it lives
    CameraState m_FromSnapshot;
    CameraState m_Output;
    bool m_HasOutput = false;
    bool m_Blending = false;
    float m_BlendElapsed = 0;
    float m_BlendDuration = 0;
    Event<VirtualCamera*, VirtualCamera*> m_Activated;
    int m_RenderSlot = -1;
};

} // namespace engine
