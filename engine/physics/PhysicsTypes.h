#pragma once
// Plain value types of the physics layer: rays, hits, contacts, force modes.
// No Bullet type appears here or in any component header, so a specialised
// solver can take over some bodies later behind the same API.
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
};

// How a force or torque call changes the body:
//   Force           newtons, acts over the next step (dv = F / m * dt)
//   Acceleration    m/s², acts over the next step, ignores mass
//   Impulse         newton-seconds, at once (dv = J / m)
//   VelocityChange  m/s, at once, ignores mass
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : uint32_t {
    CONSTRAINTS_NONE = 0,
    FREEZE_POSITION_X = 1u << 1,
    FREEZE_POSITION_Y = 1u << 2,
    FREEZE_POSITION_Z = 1u << 3,
    FREEZE_ROTATION_X = 1u << 4,
    FREEZE_ROTATION_Y = 1u << 5,
    FREEZE_ROTATION_Z = 1u << 6,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

// Discrete: positions are tested at the end of each step only. Continuous:
// a body that moves more than about half its size in one step is swept, so a
// small fast body cannot pass through a thin wall or a triangle mesh.
enum class CollisionDetectionMode : uint8_t { Discrete, Continuous };

// Whether a query reports trigger colliders; UseGlobal follows
// Physics::QueriesHitTriggers() (true by default).
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0};     // from the other collider towards the receiver
    float separation = 0;  // negative while penetrating
};

// What a collision callback is told about the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, or null for a static collider
    GameObject* gameObject = nullptr;  // the body's object, else the collider's
    Transform* transform = nullptr;
    Vector3 relativeVelocity{0};  // receiver's velocity minus the other's, at the step
    std::array<ContactPoint, 4> contacts{};
    int contactCount = 0;  // 0 in exit callbacks
    const ContactPoint& GetContact(int i) const { return contacts.at(size_t(i)); }
};

// Ray casts skip layer 2 ("Ignore Raycast") unless asked for.
inline constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << 2);
inline constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

} // namespace engine
