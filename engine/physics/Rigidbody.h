#pragma once
// Rigidbody: puts its object (and the colliders on it and its children) under
// the physics step.
//
// Dynamic bodies are moved by the step; their transform is written after it.
// Moving a dynamic body's transform by code teleports the body.
// Kinematic bodies follow their transform or MovePosition / MoveRotation: the
// move is spread over the next step (the body gets the velocity of the move),
// so bodies resting on a moving kinematic floor are carried along.
//
// Damping rule, for drag and angular drag alike, applied once per step:
//   velocity *= 1 / (1 + drag * dt)
// so drag 0 keeps velocity, and drag 1 at the 0.02 s step removes ~2 % per step.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float kilograms);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);
    uint32_t Constraints() const { return m_Constraints; }
    void SetConstraints(uint32_t constraints);
    CollisionDetectionMode DetectionMode() const { return m_Detection; }
    void SetDetectionMode(CollisionDetectionMode mode);

    // Meters per second / radians per second, world space.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic bodies: reach this placement at the end of the next step.
    // Dynamic bodies: teleported there at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // The body's placement as the physics world sees it.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleport at once (no velocity from the move).
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    // A crowd member is stepped by the crowd solver while it is dynamic and
    // its only collider is one sphere on its own object, centred on it
    // (kernels); otherwise, or with PhysicsSettings::crowdSolver off, by
    // Bullet. Crowd members push static, kinematic and other bodies' shapes
    // without moving them. Changing this while in the world re-adds the body
    // (its contacts end and begin again).
    bool IsCrowdMember() const { return m_CrowdMember; }
    void SetCrowdMember(bool member);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class detail::PhysicsWorld;
    int m_Slot = -1;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_Kinematic = false;
    bool m_CrowdMember = false;
    uint32_t m_Constraints = CONSTRAINTS_NONE;
    CollisionDetectionMode m_Detection = CollisionDetectionMode::Continuous;
    // Kept while not in the world.
    Vector3 m_Velocity{0};
    Vector3 m_AngularVelocity{0};
};

} // namespace engine
