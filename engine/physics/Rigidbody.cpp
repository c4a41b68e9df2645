#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Gl(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

btRigidBody* Body(const Rigidbody* rb) {
    auto* w = detail::PhysicsWorld::TryGet();
    return w ? w->BulletBody(rb) : nullptr;
}
} // namespace

Rigidbody::~Rigidbody() {
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ForgetBody(this);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->RemoveBody(this, true);
}

#define POPCORN_BODY_PROPS_CHANGED()                                      \
    do {                                                                  \
        if (m_Slot >= 0)                                                  \
            if (auto* w = detail::PhysicsWorld::TryGet()) w->BodyPropertiesChanged(this); \
    } while (0)

void Rigidbody::SetMass(float kilograms) {
    m_Mass = std::max(1e-6f, kilograms);
    POPCORN_BODY_PROPS_CHANGED();
}
void Rigidbody::SetDrag(float drag) { m_Drag = std::max(0.0f, drag); }
void Rigidbody::SetAngularDrag(float drag) { m_AngularDrag = std::max(0.0f, drag); }
void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    POPCORN_BODY_PROPS_CHANGED();
}
void Rigidbody::SetConstraints(uint32_t constraints) {
    m_Constraints = constraints;
    POPCORN_BODY_PROPS_CHANGED();
}
void Rigidbody::SetDetectionMode(CollisionDetectionMode mode) {
    m_Detection = mode;
    POPCORN_BODY_PROPS_CHANGED();
}
#undef POPCORN_BODY_PROPS_CHANGED

void Rigidbody::SetKinematic(bool kinematic) {
    if (m_Kinematic == kinematic) return;
    m_Kinematic = kinematic;
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->BodyModeChanged(this);
}

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* b = Body(this)) return Gl(b->getLinearVelocity());
    return m_Velocity;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    m_Velocity = v;
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setLinearVelocity(Bt(v) * b->getLinearFactor());
        b->activate(true);
    }
}
Vector3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* b = Body(this)) return Gl(b->getAngularVelocity());
    return m_AngularVelocity;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    m_AngularVelocity = w;
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setAngularVelocity(Bt(w) * b->getAngularFactor());
        b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (m_Kinematic) return;
    if (!b) {
        // Not in the world yet: instant modes still count.
        if (mode == ForceMode::Impulse) m_Velocity += force / m_Mass;
        else if (mode == ForceMode::VelocityChange) m_Velocity += force;
        return;
    }
    btVector3 f = Bt(force);
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * m_Mass); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (!b || m_Kinematic) {
        AddForce(force, mode);
        return;
    }
    btVector3 rel = Bt(position) - b->getCenterOfMassPosition();
    btVector3 f = Bt(force);
    switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * m_Mass, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * m_Mass, rel); break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = Body(this);
    if (m_Kinematic) return;
    if (!b) {
        if (mode == ForceMode::VelocityChange) m_AngularVelocity += torque;
        return;
    }
    btVector3 t = Bt(torque);
    // Torque that gives the angular acceleration t: I_world * t.
    auto inertiaTimes = [&](const btVector3& a) {
        const btMatrix3x3& R = b->getWorldTransform().getBasis();
        btVector3 inv = b->getInvInertiaDiagLocal();
        btVector3 local = a * R;  // R^T a
        btVector3 I(inv.x() != 0 ? 1 / inv.x() : 0, inv.y() != 0 ? 1 / inv.y() : 0, inv.z() != 0 ? 1 / inv.z() : 0);
        return R * (local * I);
    };
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(inertiaTimes(t)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    }
    b->activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->QueueMove(this, &position, nullptr);
    else GetTransform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->QueueMove(this, nullptr, &rotation);
    else GetTransform()->SetRotation(rotation);
}

Vector3 Rigidbody::Position() const {
    if (btRigidBody* b = Body(this)) return Gl(b->getWorldTransform().getOrigin());
    return GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
    if (btRigidBody* b = Body(this)) {
        btQuaternion q = b->getWorldTransform().getRotation();
        return Quaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
    }
    return GetTransform()->Rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->Teleport(this, &position, nullptr);
    else GetTransform()->SetPosition(position);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->Teleport(this, nullptr, &rotation);
    else GetTransform()->SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Body(this);
    return b && !m_Kinematic && !b->isActive();
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Body(this)) b->activate(true);
}

} // namespace engine
