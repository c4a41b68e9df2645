#pragma once
// VirtualCamera: a candidate view for the main camera. The CameraBrain on the
// main camera shows the active virtual camera (object active, component
// enabled) with the highest priority; on a tie, the one activated last.
//
// Placement each frame:
//  - body (framing follower): with a Follow target and the body enabled, the
//    camera sits cameraDistance behind the target (plus the target offset)
//    along the virtual camera's own forward; the object's rotation sets the
//    viewing direction. damping > 0 eases the move (seconds to close ~63%).
//  - aim: with a LookAt target the camera turns to face it.
//  - without targets it is where its object is.
//  - noise: a smooth shake of position and rotation scaled by amplitudeGain
//    and sped up by frequencyGain (both 0: no noise). The profile sets what
//    gain 1 means: positionAmplitude world units, rotationAmplitude degrees,
//    at `frequency` cycles per second.
// The computed placement (without noise) is written back to the object, so
// its transform shows where the view is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

struct CameraState {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

struct FramingFollower {
    bool enabled = true;
    float cameraDistance = 10.0f;
    Vector3 trackedObjectOffset{0};
    float damping = 0.0f;
};

struct CameraNoise {
    float amplitudeGain = 0.0f;
    float frequencyGain = 0.0f;
    Vector3 positionAmplitude{0.05f, 0.05f, 0.05f};
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees about X, Y, Z
    float frequency = 1.0f;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60.0f;

    FramingFollower& Framing() { return m_Framing; }
    const FramingFollower& Framing() const { return m_Framing; }
    CameraNoise& Noise() { return m_Noise; }
    const CameraNoise& Noise() const { return m_Noise; }

    // Placement without noise, as of the last update.
    const CameraState& State() const { return m_State; }
    // The shake offset added on top of State(), as of the last update.
    const CameraState& NoisyState() const { return m_Noisy; }
    // Sequence number of the last activation (ties in priority go to the latest).
    uint64_t ActivationSequence() const { return m_ActivatedAt; }

    // Computes this frame's placement; the brain calls it, tests may too.
    void UpdateState(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    FramingFollower m_Framing;
    CameraNoise m_Noise;
    CameraState m_State;
    CameraState m_Noisy;
    float m_NoiseTime = 0;
    bool m_HasState = false;
    uint64_t m_ActivatedAt = 0;
    int m_RenderSlot = -1;
};

} // namespace engine
