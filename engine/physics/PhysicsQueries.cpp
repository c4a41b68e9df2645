// Queries: ray casts and sphere overlaps.
#include "engine/physics/PhysicsWorld.h"

#include <functional>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Answers ray casts and sphere overlaps against Bullet's world and then against the crowd members,
// which are kept apart from it. Raycast fills a RayCallback and hands it to Bullet: boxes are
// filtered first, then each reported shape hit is turned into a collider and checked for trigger
// and layer. OverlapSphere takes candidates from the broadphase and settles them with the exact
// Overlaps test. Both flush pending bodies first, so a body created since the last step is found
// too.
struct RayCallback : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world;
    btVector3 from, to, invDir;
    float length = 0;
    uint32_t mask = 0;
    bool hitTriggers = true;
    const btCollisionObject* only = nullptr;
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    RaycastHit best;
    std::vector<RaycastHit>* all = nullptr;

    // Replaces Bullet's group and mask check, so layers are not looked at here; addSingleResult
    // filters them per collider, since one body can hold colliders on several layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (only && proxy->m_clientObject != only) return false;
        // Slab test of the ray against the proxy's box.
        float tmin = 0, tmax = 1;
        btVector3 d = to - from;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces never crosses them, so it misses unless it
            // starts between them. Leaving here also keeps the zeros Raycast puts into invDir out
            // of the division below.
            if (std::fabs(d[i]) < 1e-12f) {
                if (from[i] < proxy->m_aabbMin[i] || from[i] > proxy->m_aabbMax[i]) return false;
                continue;
            }
            float t1 = (proxy->m_aabbMin[i] - from[i]) * invDir[i];
            float t2 = (proxy->m_aabbMax[i] - from[i]) * invDir[i];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        // Drops a box the ray enters beyond the nearest hit so far. When all hits are collected
        // the fraction stays at 1, so nothing is dropped for distance.
        return tmin <= m_closestHitFraction;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = -1;
        // For a compound Bullet reports part -1 and puts the child's index in the triangle field;
        // a mesh hit has a real part number and leaves child at -1.
        if (r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1) child = r.m_localShapeInfo->m_triangleIndex;
        Collider* c = resolve(r.m_collisionObject, child);
        // Handing back the unchanged fraction rejects the hit without shortening the ray, so
        // colliders behind a filtered one are still found.
        if (!c) return m_closestHitFraction;
        if (c->IsTrigger() && !hitTriggers) return m_closestHitFraction;
        if (!(mask & LayerMask::Bit(c->GetGameObject()->GetLayer()))) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        // The fraction runs along from..to, which is length units long: 0.25 of a ray of length 8
        // is a distance of 2.
        hit.distance = float(r.m_hitFraction) * length;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal = SafeNormalize(FromBt(n));
        if (all) {
            all->push_back(hit);
            // The ray is not shortened here, or hits farther away would be lost.
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = hit;
        return r.m_hitFraction;
    }
};

} // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggerInteraction q,
                           RaycastHit* closest, std::vector<RaycastHit>* all, const Collider* only) {
    Vector3 dir = SafeNormalize(ray.direction);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    FlushPending();
    // INFINITE_DISTANCE would give an end point that is not finite, so the ray is cut at 1e5.
    float length = std::min(maxDistance, 1e5f);
    RayCallback cb;
    cb.world = this;
    cb.from = ToBt(ray.origin);
    cb.to = ToBt(ray.origin + dir * length);
    btVector3 d = cb.to - cb.from;
    cb.invDir = btVector3(d.x() != 0 ? 1 / d.x() : 0, d.y() != 0 ? 1 / d.y() : 0, d.z() != 0 ? 1 / d.z() : 0);
    cb.length = length;
    cb.mask = mask;
    cb.hitTriggers = q == QueryTriggerInteraction::Collide ||
                     (q == QueryTriggerInteraction::UseGlobal && m_Settings.queriesHitTriggers);
    cb.all = all;
    cb.resolve = [this](const btCollisionObject* co, int child) { return ResolveCollider(co, child); };
    if (only) {
        if (only->m_Slot < 0) return false;
        const ColliderEntry& e = m_Colliders[size_t(only->m_Slot)];
        // A collider with neither an object of its own nor a Bullet body, or whose body is in the
        // crowd, cannot be met by rayTest; the crowd cast is limited to its slot instead.
        if (!e.object && (e.body < 0 || !m_Bodies[size_t(e.body)].body || m_Bodies[size_t(e.body)].crowd >= 0)) {
            RaycastHit hit;
            RaycastCrowd(Ray{ray.origin, dir}, length, LayerMask::EVERYTHING, &hit, nullptr, only->m_Slot);
            if (!hit.collider) return false;
            if (closest) *closest = hit;
            return true;
        }
        cb.only = e.object ? e.object.get() : m_Bodies[size_t(e.body)].body.get();
        // A cast at one named collider ignores the caller's layer mask and trigger setting.
        cb.hitTriggers = true;
        cb.mask = LayerMask::EVERYTHING;
        cb.all = nullptr;
        // The body may carry other colliders in front of the wanted one, so all its hits are
        // gathered and the others removed before the nearest is taken.
        std::vector<RaycastHit> hits;
        cb.all = &hits;
        m_World->rayTest(cb.from, cb.to, cb);
        std::erase_if(hits, [&](const RaycastHit& h) { return h.collider != only; });
        if (hits.empty()) return false;
        if (closest)
            *closest = *std::min_element(hits.begin(), hits.end(),
                                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return true;
    }
    m_World->rayTest(cb.from, cb.to, cb);
    RaycastCrowd(Ray{ray.origin, dir}, length, mask, all ? nullptr : &cb.best, all, -1);
    if (all) {
        // Bullet and the crowd append in no common order. The vector is not cleared first, so
        // entries already in it are sorted in and count for the return value.
        std::sort(all->begin(), all->end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return !all->empty();
    }
    if (!cb.best.collider) return false;
    if (closest) *closest = cb.best;
    return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t mask, QueryTriggerInteraction q,
                                std::vector<Collider*>* out, bool stopAtFirst) {
    UseThreshold();
    FlushPending();
    bool hitTriggers = q == QueryTriggerInteraction::Collide ||
                       (q == QueryTriggerInteraction::UseGlobal && m_Settings.queriesHitTriggers);
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    float r = std::max(1e-5f, radius);
    m_ProbeSphere->setUnscaledRadius(r);
    ShapeDims dims;
    dims.kind = ShapeDesc::SPHERE;
    dims.radius = r;
    btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    ShapeRef probe{&dims, m_ProbeSphere.get(), pose, nullptr};
    m_QueryCandidates.clear();
    AabbCollector collect(&m_QueryCandidates);
    m_Broadphase->aabbTest(ToBt(center - Vector3(r)), ToBt(center + Vector3(r)), collect);
    int count = 0;
    for (const btCollisionObject* co : m_QueryCandidates) {
        m_QuerySlots.clear();
        CollectColliders(co, m_QuerySlots);
        for (int s : m_QuerySlots) {
            const ColliderEntry& c = m_Colliders[size_t(s)];
            if (!c.inUse || (c.trigger && !hitTriggers)) continue;
            if (!(mask & LayerMask::Bit(c.collider->GetGameObject()->GetLayer()))) continue;
            // The pose is the collider's own, not the body's, as a compound's children sit at
            // different places.
            ShapeRef cr{&c.dims, c.shape, WorldPose(c), c.object.get()};
            if (!Overlaps(probe, cr)) continue;
            ++count;
            if (out) out->push_back(c.collider);
            // Ends with a count of 1 and skips the crowd, which is enough for a yes or no
            // question.
            if (stopAtFirst) return count;
        }
    }
    return count + OverlapCrowd(center, r, mask, out, stopAtFirst);
}

} // namespace engine::detail
