#pragma once
// Physics: queries and settings of the running engine's physics world.
//
// Step: each fixed step (FixedUpdate first) the world syncs transforms moved
// by code, steps Bullet once by fixedDeltaTime, then the crowd solver (crowd
// members against each other and against Bullet's shapes, which see them as
// nothing), writes moved bodies back to their transforms; the contact
// callbacks follow in one phase (the "contact delivery" row of the engine's
// system order).
//
// Which pairs report: trigger and collision callbacks need at least one side
// with a Rigidbody (kinematic counts), both sides' layers allowed to collide
// by the layer matrix, and two different bodies (colliders of one body never
// meet). Trigger pairs are tested exactly (shape against shape), not by
// bounding boxes. Callbacks go to every component of the collider's object and,
// when the collider sits on a child of its body, of the body's object too,
// whether the component is enabled or not (so a disabled component can be
// switched on by a contact); objects inactive in the hierarchy get none.
// Only classes that override a callback are called for it, and trigger-stay
// is not even looked for when neither side has a class that wants it (who
// wants it is read when a pair begins and every 32 steps after).
// Order in one step: trigger enter, trigger stay, trigger exit, collision
// enter, collision exit. A collider that leaves the world (switched off, its
// object deactivated, made a trigger) ends its contacts with exits in the next
// delivery phase, ahead of that step's own events; a side destroyed by then is
// not named, and a collider being destroyed sends its exits at once. Tags, layers and names are read live, so a tag
// changed in one callback is seen by the next.
//
// Queries see the world as of the last step, plus colliders added since;
// SyncTransforms() brings code-moved transforms in first.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Tuning of the world; the defaults suit crowds of small spheres (see
// PhysicsWorld.cpp for the measured reasons).
struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    // Broadphase bounds (sweep and prune over this box): objects outside are
    // clamped to its faces, which is slow when many are out there.
    Vector3 worldMin{-250, -250, -250};
    Vector3 worldMax{250, 250, 250};
    // Contacts are kept while the gap is below this; also the broadphase's
    // padding of every bounding box. About a tenth of the smallest body radius.
    float contactBreakingThreshold = 0.005f;
    int solverIterations = 10;
    bool queriesHitTriggers = true;
    // Bodies slower than these for 2 s go to sleep (m/s, rad/s).
    float sleepLinearVelocity = 0.05f;
    float sleepAngularVelocity = 0.1f;
    // Bodies plus colliders outside a body (statics, triggers) the sweep-and-
    // prune broadphase has handles for (at most 32766, its 16-bit limit); one
    // more is refused with std::length_error (thrown from its OnEnable),
    // never written past the broadphase's array.
    int maxObjects = 32000;
    // Bodies marked as crowd members (Rigidbody::SetCrowdMember) are stepped
    // by the crowd solver; false steps them with Bullet like any other body
    // (kept selectable, so the two can be held against each other).
    bool crowdSolver = true;
};

class Physics {
public:
    static Vector3 Gravity();
    static void SetGravity(const Vector3& g);
    static PhysicsSettings Settings();
    // Rebuilds the broadphase when the bounds or the capacity change.
    static void ApplySettings(const PhysicsSettings& settings);
    static bool QueriesHitTriggers();

    // 32 x 32 layer collision matrix, symmetric; all pairs collide at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = INFINITE_DISTANCE,
                        uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders overlapping the sphere (exact shape tests).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                uint32_t layerMask = LayerMask::EVERYTHING,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills out (cleared first) without allocating once it has capacity.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& out,
                                     uint32_t layerMask = LayerMask::EVERYTHING,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = LayerMask::EVERYTHING,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void SyncTransforms();

    // Counts, for tools and benchmarks.
    struct Stats {
        int bodies = 0, colliders = 0, triggers = 0;
        int manifolds = 0, touchingPairs = 0, triggerPairs = 0;
        // Milliseconds spent in each part of the steps so far.
        double syncMs = 0, bulletMs = 0, writeBackMs = 0, triggersMs = 0, contactsMs = 0, callbacksMs = 0;
        double crowdMs = 0;     // the crowd solver's own step
        double crowdCpuMs = 0;  // the same in thread CPU time
        int steps = 0;
        int crowdMembers = 0, crowdContacts = 0;
        int64_t crowdPasses = 0;  // solver passes over the crowd's contacts, all steps
    };
    static Stats GetStats();
};

} // namespace engine
