/*
 * Forwards each physics call to the one PhysicsWorld and keeps no state of its own. Ray and sphere
 * queries each share a single world function; the variants differ in the outputs they pass, where
 * null means the caller does not want that result. Settings are read from the world and applied to
 * it as a whole.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
detail::PhysicsWorld& W() { return detail::PhysicsWorld::Get(); }
} // namespace

Vector3 Physics::Gravity() { return W().Settings().gravity; }
void Physics::SetGravity(const Vector3& g) {
    // Edits a copy and applies it whole, so the other settings keep their values and gravity takes
    // the same path as ApplySettings.
    PhysicsSettings s = W().Settings();
    s.gravity = g;
    W().ApplySettings(s);
}
PhysicsSettings Physics::Settings() { return W().Settings(); }
void Physics::ApplySettings(const PhysicsSettings& settings) { W().ApplySettings(settings); }
bool Physics::QueriesHitTriggers() { return W().Settings().queriesHitTriggers; }

// The world stores the opposite sense: ignore = true becomes collide = false, and the getter below
// negates it back.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { W().SetLayersCollide(layer1, layer2, !ignore); }
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !W().LayersCollide(layer1, layer2); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return W().Raycast(ray, maxDistance, layerMask, triggers, &hit, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return W().Raycast(Ray{origin, direction}, maxDistance, layerMask, triggers, nullptr, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    W().Raycast(ray, maxDistance, layerMask, triggers, nullptr, &hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    W().OverlapSphere(center, radius, layerMask, triggers, &out, false);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& out,
                                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Drops the results of an earlier call; clear() keeps the capacity, so a reused list allocates
    // only when it must grow.
    out.clear();
    return W().OverlapSphere(center, radius, layerMask, triggers, &out, false);
}

bool Physics::CheckSphere(const Vector3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // There is no list to fill, so the answer rests on the returned count alone.
    return W().OverlapSphere(center, radius, layerMask, triggers, nullptr, true) > 0;
}

void Physics::SyncTransforms() { W().SyncTransforms(); }

Physics::Stats Physics::GetStats() { return W().GetStats(); }

} // namespace engine
