// Triggers: exact shape-against-shape overlap tests of every trigger with
// what its box meets.
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// Finds what touches each trigger in the current step and records it in the pair table under the
// step's stamp. DetectTriggers first brings moved triggers up to date, then asks the broadphase
// for the boxes each one meets and passes the candidates to Overlaps. Overlaps picks the cheapest
// test that fits the two shapes: closed formulas in SphereOverlaps, GJK for other convex pairs,
// single triangles for a mesh, and Bullet's pair test for the rest. A hit on a single-collider
// body goes through MarkTriggerHit, which tries the remembered pairs before the table. It runs
// after the write-back of the poses.
bool PhysicsWorld::SphereOverlaps(const btVector3& c, float r, const ShapeDims& o, const btTransform& pose,
                                  bool& touches) {
    // The return value says whether a formula exists for this kind; the answer itself is in
    // touches, which stays untouched in the default case.
    switch (o.kind) {
    case ShapeDesc::SPHERE: {
        // Squared lengths avoid a root: radii 0.05 and 0.05 give 0.01, so centres 0.08 apart
        // (0.0064) touch.
        const float rr = r + o.radius;
        touches = (c - pose.getOrigin()).length2() <= rr * rr;
        return true;
    }
    case ShapeDesc::BOX: {
        const btVector3 local = pose.invXform(c);
        const btVector3& he = o.halfExtents;
        // The point of the box nearest to the centre, in the box's own axes. With half extents of
        // 1, a centre at (3, 0.5, 0) gives (1, 0.5, 0), so a radius of 2 just touches. A centre
        // inside the box is its own nearest point, at distance 0.
        const btVector3 q(std::clamp(local.x(), -he.x(), he.x()), std::clamp(local.y(), -he.y(), he.y()),
                          std::clamp(local.z(), -he.z(), he.z()));
        touches = (local - q).length2() <= r * r;
        return true;
    }
    case ShapeDesc::CAPSULE: {
        const btVector3 local = pose.invXform(c);
        btVector3 q(0, 0, 0);
        // A capsule is a segment with a radius, so this finds the nearest point of the segment and
        // then tests as between two spheres. The half height therefore covers the segment without
        // the round caps.
        q[o.axis] = std::clamp(local[o.axis], -o.halfHeight, o.halfHeight);
        const float rr = r + o.radius;
        touches = (local - q).length2() <= rr * rr;
        return true;
    }
    default:
        return false;
    }
}

// Neither shape is changed and the order of a and b does not matter to the result. The object in a
// ShapeRef may be null; it is needed in the last route alone, where a probe stands in for it.
bool PhysicsWorld::Overlaps(const ShapeRef& a, const ShapeRef& b) {
    const ShapeDims& da = *a.dims;
    const ShapeDims& db = *b.dims;
    if (!da.concave && !db.concave) {
        const ShapeRef* s = &a;
        const ShapeRef* o = &b;
        // Puts the sphere first, whichever side it came in on, because SphereOverlaps takes the
        // sphere as centre and radius.
        if (db.kind == ShapeDesc::SPHERE && da.kind != ShapeDesc::SPHERE) std::swap(s, o);
        if (s->dims->kind == ShapeDesc::SPHERE) {
            bool touches = false;
            if (SphereOverlaps(s->pose.getOrigin(), s->dims->radius, *o->dims, o->pose, touches)) return touches;
        }
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver epa;
        btGjkPairDetector gjk(static_cast<const btConvexShape*>(a.shape), static_cast<const btConvexShape*>(b.shape),
                              &simplex, &epa);
        btGjkPairDetector::ClosestPointInput in;
        in.m_transformA = a.pose;
        in.m_transformB = b.pose;
        btPointCollector out;
        gjk.getClosestPoints(in, out, nullptr);
        // Without a result the shapes are apart; a distance of exactly 0 counts as touching. The
        // EPA solver supplies the negative distance once the shapes penetrate, where GJK alone has
        // none.
        return out.m_hasResult && out.m_distance <= 0;
    }
    // A convex shape against a triangle mesh: the mesh's triangles near the
    // convex one's box, one exact test each until one touches. (Bullet's pair
    // test would build every triangle's contacts.)
    if (da.concave != db.concave && a.shape->isConcave() != b.shape->isConcave()) {
        const ShapeRef& mesh = da.concave ? a : b;
        const ShapeRef& convex = da.concave ? b : a;
        // Guards the unchecked static_casts further down, which need a real concave and a real
        // convex shape.
        if (!mesh.shape->isConcave() || !convex.shape->isConvex()) return false;
        // Working in the mesh's space lets its triangles be used as stored, and the box that
        // selects them must be in that space too.
        btTransform toMesh = mesh.pose.inverse() * convex.pose;
        btVector3 mn, mx;
        convex.shape->getAabb(toMesh, mn, mx);
        struct Near : btTriangleCallback {
            const btConvexShape* convex;
            btTransform convexInMesh;
            bool hit = false;
            void processTriangle(btVector3* tri, int, int) override {
                // The mesh walk has no way to stop early, so the remaining triangles are passed
                // over once one has touched.
                if (hit) return;
                btTriangleShape triangle(tri[0], tri[1], tri[2]);
                // Bullet's default margin would thicken the triangle and report a touch before the
                // surfaces meet.
                triangle.setMargin(0);
                btVoronoiSimplexSolver simplex;
                btGjkEpaPenetrationDepthSolver epa;
                btGjkPairDetector gjk(convex, &triangle, &simplex, &epa);
                btGjkPairDetector::ClosestPointInput in;
                in.m_transformA = convexInMesh;
                in.m_transformB = btTransform::getIdentity();
                btPointCollector out;
                gjk.getClosestPoints(in, out, nullptr);
                if (out.m_hasResult && out.m_distance <= 0) hit = true;
            }
        } near;
        near.convex = static_cast<const btConvexShape*>(convex.shape);
        near.convexInMesh = toMesh;
        static_cast<const btConcaveShape*>(mesh.shape)->processAllTriangles(&near, mn, mx);
        return near.hit;
    }
    btCollisionObject* oa = a.object;
    btCollisionObject* ob = b.object;
    // Bullet's pair test takes collision objects, so a shape without one borrows a shared probe. A
    // probe keeps the shape pointer after the call, so shape and pose must be set anew before each
    // use.
    if (!oa) {
        oa = m_ProbeA.get();
        oa->setCollisionShape(const_cast<btCollisionShape*>(a.shape));
        oa->setWorldTransform(a.pose);
    }
    if (!ob) {
        ob = m_ProbeB.get();
        ob->setCollisionShape(const_cast<btCollisionShape*>(b.shape));
        ob->setWorldTransform(b.pose);
    }
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool hit = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet also reports points that are merely close, with a positive distance; those
            // are not a touch.
            if (cp.getDistance() <= 0) hit = true;
            return 0;
        }
    } touch;
    m_World->contactPairTest(oa, ob, touch);
    return touch.hit;
}

void PhysicsWorld::DetectTriggers() {
    // Place every moved trigger first: a trigger is also a candidate of the
    // others, and must not be tested where it used to be.
    for (int ts : m_Triggers) {
        ColliderEntry& t = m_Colliders[size_t(ts)];
        if (t.transform->ChangeVersion() != t.syncedVersion) {
            // Consume comes before PlaceStatic so that the same move is not handled again by the
            // next sync. The box must then be updated by hand, because the world is set not to
            // refresh all boxes in its step.
            t.syncedVersion = Consume(t.transform);
            PlaceStatic(t);
            m_World->updateSingleAabb(t.object.get());
        }
    }
    SweepCrowdTriggers();
    for (size_t ti = 0; ti < m_Triggers.size(); ++ti) {
        int ts = m_Triggers[ti];
        // A reference into m_Colliders, so nothing called in this loop may add or remove
        // colliders.
        const ColliderEntry& t = m_Colliders[size_t(ts)];
        const btBroadphaseProxy* proxy = t.object->getBroadphaseHandle();
        m_Candidates.clear();
        AabbCollector collect(&m_Candidates);
        m_Broadphase->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collect);
        int tLayer = t.collider->GetGameObject()->GetLayer();
        ShapeRef tr{&t.dims, t.shape, t.object->getWorldTransform(), t.object.get()};
        // The loop below waits on memory (entry, pair): start those loads for
        // all candidates first.
        for (const btCollisionObject* co : m_Candidates)
            if (co->getUserIndex2() == KIND_BODY)
                if (intptr_t single = reinterpret_cast<intptr_t>(co->getUserPointer()) - 1; single >= 0)
                    __builtin_prefetch(&m_Colliders[size_t(single)]);
        for (const btCollisionObject* co : m_Candidates)
            if (co->getUserIndex2() == KIND_BODY)
                if (intptr_t single = reinterpret_cast<intptr_t>(co->getUserPointer()) - 1; single >= 0)
                    if (size_t h = size_t(m_Colliders[size_t(single)].pairHint[0]); h < m_PairTable.Size())
                        __builtin_prefetch(m_PairTable.Keys() + h);
        for (const btCollisionObject* co : m_Candidates) {
            bool isBody = co->getUserIndex2() == KIND_BODY;
            // A single-collider body (a kernel) carries its slot + 1; the
            // body's group bit is its layer, kept current by the step.
            int single = isBody ? int(reinterpret_cast<intptr_t>(co->getUserPointer())) - 1 : -1;
            if (isBody && single >= 0) {
                // A trigger does not fire for the body it belongs to.
                if (t.body == co->getUserIndex()) continue;
                // A layer test without touching the GameObject: a body on layer 3 has group bit 8,
                // so bit 3 must be set in the trigger's row of the matrix.
                if (!(co->getBroadphaseHandle()->m_collisionFilterGroup & int(m_LayerMatrix[size_t(tLayer & 31)])))
                    continue;
                ColliderEntry& c = m_Colliders[size_t(single)];
                ShapeRef cr{&c.dims, c.shape, co->getWorldTransform(), nullptr};
                if (Overlaps(tr, cr)) MarkTriggerHit(ts, single, c.pairHint);
                continue;
            }
            m_CandidateSlots.clear();
            CollectColliders(co, m_CandidateSlots);
            for (int cs : m_CandidateSlots) {
                if (cs == ts) continue;
                const ColliderEntry& c = m_Colliders[size_t(cs)];
                // Two colliders without a body form no pair, even if both are triggers.
                if (t.body < 0 && c.body < 0) continue;
                if (t.body >= 0 && t.body == c.body) continue;
                if (!LayersCollide(tLayer, c.collider->GetGameObject()->GetLayer())) continue;
                // Two triggers find each other twice.
                if (c.trigger) {
                    int idx = m_PairTable.Find(PairTable::Key(uint32_t(ts), uint32_t(cs)));
                    // The pair was already marked in this step from the other trigger's side, so a
                    // second exact test would add nothing.
                    if (idx >= 0 && m_PairTable.Stamp(size_t(idx)) == m_Stamp) continue;
                }
                ShapeRef cr{&c.dims, c.shape, WorldPose(c), c.object.get()};
                if (Overlaps(tr, cr)) MarkPair(uint32_t(ts), uint32_t(cs), true, nullptr, -1);
            }
        }
        // Takes the position in m_Triggers, not the collider slot used everywhere above.
        DetectCrowdTriggers(int(ti));
    }
}

// A kernel stays in the same one or two triggers for many steps: its last
// two pairs (dense indices, checked by key) are tried before the table.
void PhysicsWorld::MarkTriggerHit(int ts, int single, std::array<int, 2>& hint) {
    const uint64_t key = PairTable::Key(uint32_t(ts), uint32_t(single));
    // Pairs can leave the dense table or change places, so a remembered index may now belong to
    // another pair; Touch is given the key to tell. A hit leaves the hints in their order, so a
    // body in two triggers finds both every step.
    for (int h : hint)
        if (m_PairTable.Touch(size_t(h), key, m_Stamp)) return;
    const int idx = MarkPair(uint32_t(ts), uint32_t(single), true, nullptr, -1);
    // The older hint must move before the new one is written: (4, 9) with a new pair at 12 becomes
    // (12, 4), and 9 is forgotten.
    hint[1] = hint[0];
    hint[0] = idx;
}

} // namespace engine::detail
