#pragma once
// Collider: the shape of an object for contacts and queries.
//
// A collider belongs to the nearest enabled Rigidbody on its object or an
// ancestor; without one it is static (it may still be moved by code: the
// world notices the move at the next step). A trigger collider takes part in
// no collision response; it reports enter / stay / exit contacts instead.
// A collider is in the world while it is active and enabled; leaving the
// world (disabled, deactivated, destroyed, or made trigger / solid) ends its
// contacts at once with exit callbacks to the other side.
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);

    // Surface response of solid colliders (friction 0..1, bounciness 0..1).
    float Friction() const { return m_Friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider belongs to, or null when it is static or not
    // in the world.
    Rigidbody* AttachedRigidbody() const;

    // Ray cast against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;

    // The local geometry; see ColliderShape.h.
    virtual detail::ShapeDesc Describe() const = 0;

protected:
    // Subclasses call this after a change of their geometry.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    int m_Slot = -1;  // entry in the physics world, -1 when not in it
    bool m_Trigger = false;
    float m_Friction = 0.6f;
    float m_Bounciness = 0.0f;
};

} // namespace engine
