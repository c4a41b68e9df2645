/*
 * Connects a collider to the physics world: enabling adds it, disabling removes it, and the
 * setters pass a change on only while m_Slot marks an entry in the world. Apart from OnEnable,
 * which uses Get, the methods ask TryGet and skip the world when it returns null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ForgetCollider(this);
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
    if (auto* w = detail::PhysicsWorld::TryGet()) w->RemoveCollider(this, true);
}

void Collider::SetTrigger(bool trigger) {
    if (m_Trigger == trigger) return;
    auto* w = m_Slot >= 0 ? detail::PhysicsWorld::TryGet() : nullptr;
    // Taken out under the old trigger state and added again under the new one, so the flag never
    // changes while the world holds the collider. An inactive collider only gets the flag.
    if (w) w->RemoveCollider(this, true);
    m_Trigger = trigger;
    if (w && IsActiveAndEnabled() && GetGameObject()->ActiveInHierarchy()) w->AddCollider(this);
}

void Collider::SetFriction(float friction) {
    m_Friction = friction;
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ColliderMaterialChanged(this);
}

void Collider::SetBounciness(float bounciness) {
    m_Bounciness = bounciness;
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ColliderMaterialChanged(this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    auto* w = m_Slot >= 0 ? detail::PhysicsWorld::TryGet() : nullptr;
    return w ? w->AttachedBody(this) : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto* w = m_Slot >= 0 ? detail::PhysicsWorld::TryGet() : nullptr;
    return w && w->Raycast(ray, maxDistance, LayerMask::EVERYTHING, QueryTriggerInteraction::Collide, &hit, nullptr, this);
}

void Collider::ShapeChanged() {
    if (m_Slot >= 0)
        if (auto* w = detail::PhysicsWorld::TryGet()) w->ColliderShapeChanged(this);
}

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

// Prefers the transform of the body, which may sit on an ancestor of the object that was hit.
Transform* RaycastHit::GetTransform() const {
    if (!collider) return nullptr;
    if (Rigidbody* rb = collider->AttachedRigidbody()) return rb->GetTransform();
    return collider->GetTransform();
}

} // namespace engine
