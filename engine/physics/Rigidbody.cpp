/*
 * Each call is sent to whichever simulation holds the body at that moment: the crowd solver's
 * arrays first, then the Bullet body, and failing both the component's own fields or its
 * transform. The lookup is repeated on every call, so no solver pointer or member index is stored
 * here. Settings are written to the fields first and the physics world is told afterwards, if the
 * body is registered. Forces and velocity changes also wake the body they reach.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Bt and Gl convert between the engine's vectors and Bullet's; the casts in Gl cover a Bullet
// built with double scalars.
btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Gl(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

// Null when no physics world exists or the world has no Bullet body for rb, so callers must test
// the result.
btRigidBody* Body(const Rigidbody* rb) {
    auto* w = detail::PhysicsWorld::TryGet();
    return w ? w->BulletBody(rb) : nullptr;
}

// The crowd solver and the body's member index, when the crowd steps it.
struct Member {
    detail::CrowdSolver* crowd = nullptr;
    size_t i = 0;
    explicit operator bool() const { return crowd != nullptr; }
};
// Index 0 is a valid member, so absence is signalled by a null crowd pointer and not by the index.
Member CrowdMember(const Rigidbody* rb) {
    auto* w = detail::PhysicsWorld::TryGet();
    if (!w) return {};
    int i = w->CrowdIndex(rb);
    return i >= 0 ? Member{&w->Crowd(), size_t(i)} : Member{};
}
} // namespace

// Uses TryGet so that destruction cannot create a world, and ForgetBody because callbacks and
// transforms must not be touched during teardown.
Rigidbody::~Rigidbody() {
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ForgetBody(this);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->RemoveBody(this, true);
}

// The slot test lets properties be set before the body is registered: they then only land in the
// fields. The do/while wrapper makes the macro a single statement.
#define POPCORN_BODY_PROPS_CHANGED()                                      \
    do {                                                                  \
        if (m_Slot >= 0)                                                  \
            if (auto* w = detail::PhysicsWorld::TryGet()) w->BodyPropertiesChanged(this); \
    } while (0)

void Rigidbody::SetMass(float kilograms) {
    // The floor keeps later divisions by m_Mass finite: SetMass(0) stores 0.000001.
    m_Mass = std::max(1e-6f, kilograms);
    POPCORN_BODY_PROPS_CHANGED();
}
void Rigidbody::SetDrag(float drag) {
    m_Drag = std::max(0.0f, drag);
    if (Member m = CrowdMember(this)) m.crowd->drag[m.i] = m_Drag;
}
void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(0.0f, drag);
    if (Member m = CrowdMember(this)) m.crowd->angularDrag[m.i] = m_AngularDrag;
}
void Rigidbody::SetCrowdMember(bool member) {
    if (m_CrowdMember == member) return;
    m_CrowdMember = member;
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->CrowdFlagChanged(this);
}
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
    // Stored before the world is told, because BodyModeChanged is passed only the body and not the
    // new mode.
    m_Kinematic = kinematic;
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->BodyModeChanged(this);
}

Vector3 Rigidbody::Velocity() const {
    if (Member m = CrowdMember(this)) return m.crowd->velocity[m.i];
    if (btRigidBody* b = Body(this)) return Gl(b->getLinearVelocity());
    return m_Velocity;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    // Kept even when no solver holds the body, so Velocity() can return it and later impulses can
    // add to it.
    m_Velocity = v;
    if (Member m = CrowdMember(this)) {
        // The factor scales each axis: with (1, 0, 1), a velocity of (3, 2, 0) becomes (3, 0, 0).
        m.crowd->velocity[m.i] = v * m.crowd->linearFactor[m.i];
        m.crowd->Wake(int(m.i));
        return;
    }
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setLinearVelocity(Bt(v) * b->getLinearFactor());
        // Bullet does not move a sleeping body, so without this the new velocity would have no
        // effect until something else woke it.
        b->activate(true);
    }
}
Vector3 Rigidbody::AngularVelocity() const {
    if (Member m = CrowdMember(this)) return m.crowd->angularVelocity[m.i];
    if (btRigidBody* b = Body(this)) return Gl(b->getAngularVelocity());
    return m_AngularVelocity;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    m_AngularVelocity = w;
    if (Member m = CrowdMember(this)) {
        m.crowd->angularVelocity[m.i] = w * m.crowd->angularFactor[m.i];
        m.crowd->Wake(int(m.i));
        return;
    }
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setAngularVelocity(Bt(w) * b->getAngularFactor());
        b->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_Kinematic) return;
    if (Member m = CrowdMember(this)) {
        detail::CrowdSolver& c = *m.crowd;
        // Force and Acceleration add to an accumulator, while the other two modes change the
        // velocity at once. For a mass of 2, an acceleration of 3 adds a force of 6, and an
        // impulse of 6 adds a velocity of 3.
        switch (mode) {
        case ForceMode::Force: c.force[m.i] += force; break;
        case ForceMode::Acceleration: c.force[m.i] += force * m_Mass; break;
        case ForceMode::Impulse: c.velocity[m.i] += force * c.invMass[m.i] * c.linearFactor[m.i]; break;
        case ForceMode::VelocityChange: c.velocity[m.i] += force * c.linearFactor[m.i]; break;
        }
        c.Wake(int(m.i));
        return;
    }
    btRigidBody* b = Body(this);
    // There is no accumulator without a body, so Force and Acceleration are dropped here. An
    // impulse of 10 on a mass of 2 adds 5 to the stored velocity.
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
    // Turns the force from the body's axes to world axes, using the rotation of the solver that
    // holds it.
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (Member m = CrowdMember(this); m && !m_Kinematic) {
        AddForce(force, mode);
        // The lever arm runs from the member's centre to the point: an offset of (1, 0, 0) and a
        // force of (0, 1, 0) give a torque of (0, 0, 1).
        AddTorque(glm::cross(position - m.crowd->position[m.i], force), mode);
        return;
    }
    btRigidBody* b = Body(this);
    // Without a Bullet body the force acts with no turning effect; for a kinematic body AddForce
    // returns at once.
    if (!b || m_Kinematic) {
        AddForce(force, mode);
        return;
    }
    // Bullet expects the offset from the centre of mass in world axes, not the world point itself.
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
    if (m_Kinematic) return;
    if (Member m = CrowdMember(this)) {
        // A sphere: the same inertia about every axis.
        detail::CrowdSolver& c = *m.crowd;
        float invI = c.invInertia[m.i];
        switch (mode) {
        case ForceMode::Force: c.torque[m.i] += torque; break;
        case ForceMode::Acceleration: c.torque[m.i] += torque / invI; break;
        case ForceMode::Impulse: c.angularVelocity[m.i] += torque * invI * c.angularFactor[m.i]; break;
        case ForceMode::VelocityChange: c.angularVelocity[m.i] += torque * c.angularFactor[m.i]; break;
        }
        c.Wake(int(m.i));
        return;
    }
    btRigidBody* b = Body(this);
    if (!b) {
        // No inertia is at hand without a body, so only a direct change of angular velocity can be
        // kept.
        if (mode == ForceMode::VelocityChange) m_AngularVelocity += torque;
        return;
    }
    btVector3 t = Bt(torque);
    // Torque that gives the angular acceleration t: I_world * t.
    auto inertiaTimes = [&](const btVector3& a) {
        // The inertia is diagonal only in the body's own axes, so the vector is turned into them,
        // scaled, and turned back.
        const btMatrix3x3& R = b->getWorldTransform().getBasis();
        btVector3 inv = b->getInvInertiaDiagLocal();
        btVector3 local = a * R;  // R^T a
        // An inverse of 0 marks an axis that cannot turn, and it maps to 0 to avoid dividing by
        // zero: (0.5, 0, 0.25) gives (2, 0, 4).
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

// Queues the move with the world, unlike SetPosition, which teleports. The null argument means the
// rotation is not part of the request.
void Rigidbody::MovePosition(const Vector3& position) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->QueueMove(this, &position, nullptr);
    else GetTransform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->QueueMove(this, nullptr, &rotation);
    else GetTransform()->SetRotation(rotation);
}

Vector3 Rigidbody::Position() const {
    if (Member m = CrowdMember(this)) return m.crowd->position[m.i];
    if (btRigidBody* b = Body(this)) return Gl(b->getWorldTransform().getOrigin());
    return GetTransform()->Position();
}

Quaternion Rigidbody::Rotation() const {
    if (Member m = CrowdMember(this)) return m.crowd->rotation[m.i];
    if (btRigidBody* b = Body(this)) {
        btQuaternion q = b->getWorldTransform().getRotation();
        // Quaternion takes w first, whereas Bullet's own constructor takes it last.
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
    if (Member m = CrowdMember(this)) return m.crowd->flags[m.i] & detail::CrowdSolver::ASLEEP;
    btRigidBody* b = Body(this);
    // Kinematic bodies and those held by neither solver report that they are awake.
    return b && !m_Kinematic && !b->isActive();
}

void Rigidbody::Sleep() {
    if (Member m = CrowdMember(this)) {
        // Velocities are cleared first, so a later wake does not resume the old motion.
        m.crowd->velocity[m.i] = Vector3(0);
        m.crowd->angularVelocity[m.i] = Vector3(0);
        m.crowd->flags[m.i] |= detail::CrowdSolver::ASLEEP;
        return;
    }
    if (btRigidBody* b = Body(this); b && !m_Kinematic) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (Member m = CrowdMember(this)) {
        m.crowd->Wake(int(m.i));
        return;
    }
    if (btRigidBody* b = Body(this)) b->activate(true);
}

} // namespace engine
