/*
 * Keeps fast bodies from tunnelling by casting a sphere along their motion and stopping them at
 * the first hit. Within a step updateAabbs runs first and stretches the broadphase boxes, and
 * integrateTransforms later relies on the pairs those boxes produced. It numbers the fast bodies,
 * gathers their pair partners in m_Candidates under that number, and gives Sweep each body's range
 * of that list. User index 3 of the bodies carries the number in between, so no other code can
 * keep a value there.
 */
#include "engine/physics/SweptDynamicsWorld.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Filters in two stages: needsCollision drops whole objects before any geometry is tested,
// addSingleResult drops single hits, and the base class keeps the nearest of what remains. The
// scratch array is borrowed from the world, so a sweep need not allocate its own.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(btCollisionObject* me, const btVector3& from, const btVector3& to, btOverlappingPairCache* pairs,
                  btManifoldArray* scratch)
        : ClosestConvexResultCallback(from, to), m_me(me), m_pairCache(pairs), m_scratch(scratch) {}
    btCollisionObject* m_me;
    btOverlappingPairCache* m_pairCache;
    btManifoldArray* m_scratch;
    btScalar m_allowedPenetration = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == m_me) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        // Asks the pair cache too, so a custom overlap filter set there also holds for sweeps.
        if (!m_pairCache->needsBroadphaseCollision(proxy, m_me->getBroadphaseHandle())) return false;
        if (!other->hasContactResponse()) return false;
        // Has to come before the contact test: a body resting on a floor has contact points with
        // it and would be let through.
        if (other->isStaticOrKinematicObject()) return true;
        // Between two moving bodies keep Bullet's rule: no sweep once touching.
        if (btBroadphasePair* pair = m_pairCache->findPair(m_me->getBroadphaseHandle(), proxy))
            if (pair->m_algorithm) {
                btManifoldArray& manifolds = *m_scratch;
                // getAllContactManifolds appends, so manifolds left from the previous object would
                // otherwise count for this one.
                manifolds.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifolds);
                // A pair whose boxes overlap can own a manifold without points; only actual
                // contact points rule out the sweep.
                for (int i = 0; i < manifolds.size(); ++i)
                    if (manifolds[i]->getNumContacts() > 0) return false;
            }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitCollisionObject == m_me || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        // No time of impact for motion along or away from the surface.
        btVector3 motion = m_convexToWorld - m_convexFromWorld;
        // With 0.005 allowed and an upward normal, a motion of (0.1, -0.002, 0) gives -0.002 and
        // is ignored as sliding, while 0.05 straight down gives -0.05 and counts as a hit.
        // Returning 1 leaves the closest fraction alone, so farther candidates can still register.
        if (r.m_hitNormalLocal.dot(motion) >= -m_allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

} // namespace

void SweptDynamicsWorld::updateAabbs() {
    const btScalar dt = getDispatchInfo().m_timeStep;
    // The margin makes pairs exist slightly before the shapes touch.
    const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* co = m_collisionObjects[i];
        if (!co->isActive() || !co->getBroadphaseHandle()) continue;
        btVector3 mn, mx;
        co->getCollisionShape()->getAabb(co->getWorldTransform(), mn, mx);
        mn -= pad;
        mx += pad;
        if (co->getInternalType() == btCollisionObject::CO_RIGID_BODY && !co->isStaticOrKinematicObject()) {
            auto* body = static_cast<btRigidBody*>(co);
            btVector3 pmn, pmx;
            co->getCollisionShape()->getAabb(co->getInterpolationWorldTransform(), pmn, pmx);
            mn.setMin(pmn - pad);
            mx.setMax(pmx + pad);
            btVector3 motion = body->getLinearVelocity() * dt;
            // The threshold is a squared distance: 5 m/s over 0.02 s is 0.1 m, which is compared
            // as 0.01. The box only grows on the side the body moves to: for x from 0 to 1 and a
            // motion of +0.1, the minimum stays 0 and the maximum becomes 1.1.
            if (body->getCcdSquareMotionThreshold() > 0 && motion.length2() > body->getCcdSquareMotionThreshold()) {
                mn.setMin(mn + motion);
                mx.setMax(mx + motion);
            }
        }
        // A box with a diagonal of a million metres or more, or with NaN in it, fails this test
        // and the broadphase keeps the previous box.
        if ((mx - mn).length2() < btScalar(1e12)) getBroadphase()->setAabb(co->getBroadphaseHandle(), mn, mx, getDispatcher());
    }
}

void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    // Bodies moving far enough this step to be swept.
    m_Sweeping.clear();
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1.f);
        // Reset before any skip below, so -1 reliably means "not swept in this step".
        body->setUserIndex3(-1);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        // A threshold of 0, Bullet's default, leaves continuous collision off for the body.
        if (!getDispatchInfo().m_useContinuous || body->getCcdSquareMotionThreshold() <= 0 ||
            !body->getCollisionShape()->isConvex())
            continue;
        body->predictIntegratedTransform(timeStep, predicted);
        btScalar motion2 = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        if (body->getCcdSquareMotionThreshold() < motion2) {
            body->setUserIndex3(int(m_Sweeping.size()));
            m_Sweeping.push_back(body);
        }
    }
    // Their candidates: the broadphase box of a moving body already covers
    // its motion, so whatever it may hit is among its pairs.
    m_Candidates.clear();
    if (!m_Sweeping.empty()) {
        btBroadphasePairArray& pairs = getBroadphase()->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            // Both sides are checked, so a pair of two fast bodies yields one candidate entry for
            // each of them.
            if (o0->getUserIndex3() >= 0 && o0->getInternalType() == btCollisionObject::CO_RIGID_BODY)
                m_Candidates.push_back({o0->getUserIndex3(), o1});
            if (o1->getUserIndex3() >= 0 && o1->getInternalType() == btCollisionObject::CO_RIGID_BODY)
                m_Candidates.push_back({o1->getUserIndex3(), o0});
        }
        // Numbers were given in body order and the next loop visits bodies in the same order, so
        // after sorting one cursor moving forward finds every range.
        std::sort(m_Candidates.begin(), m_Candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    size_t next = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        // Bodies move one after another here, so a later sweep meets the earlier bodies at their
        // new places.
        body->predictIntegratedTransform(timeStep, predicted);
        int k = body->getUserIndex3();
        if (k >= 0) {
            while (next < m_Candidates.size() && m_Candidates[next].first < k) ++next;
            // With candidate numbers 0, 0, 1, body 0 gets the range [0, 2) and body 1 gets [2, 3).
            // A body without candidates gets an empty range, and its sweep finds nothing.
            size_t end = next;
            while (end < m_Candidates.size() && m_Candidates[end].first == k) ++end;
            bool clamped = Sweep(body, timeStep, predicted, next, end);
            next = end;
            body->setUserIndex3(-1);
            // Sweep has already placed the body at the hit; going on would carry it the full
            // distance.
            if (clamped) continue;
        }
        body->proceedToTransform(predicted);
    }
}

// Returns true only if it hit something and moved the body itself. On false, body placement and
// predicted are unchanged and the caller does the move.
bool SweptDynamicsWorld::Sweep(btRigidBody* body, btScalar timeStep, btTransform& predicted, size_t first, size_t last) {
    const btTransform& from = body->getWorldTransform();
    btTransform to = predicted;
    // Keeps the starting rotation, so the cast is a pure translation.
    to.setBasis(from.getBasis());
    SweepCallback result(body, from.getOrigin(), to.getOrigin(), getBroadphase()->getOverlappingPairCache(),
                         &m_Manifolds);
    // Bullet's default of 0.04 m would stop a kernel of radius 0.05 with its
    // centre on the surface; allow a tenth of the swept sphere instead.
    const btScalar allowed = std::min(getDispatchInfo().m_allowedCcdPenetration, 0.1f * body->getCcdSweptSphereRadius());
    // For a limit of 0.04, a radius of 0.05 gives 0.005, while a radius of 0.5 gives the full
    // 0.04. The hit filter and the cast use the same value.
    result.m_allowedPenetration = allowed;
    // The base needsCollision tests these two; without them the callback's default group and mask
    // would decide.
    result.m_collisionFilterGroup = body->getBroadphaseProxy()->m_collisionFilterGroup;
    result.m_collisionFilterMask = body->getBroadphaseProxy()->m_collisionFilterMask;
    btSphereShape sphere(body->getCcdSweptSphereRadius());
    for (size_t i = first; i < last; ++i) {
        const btCollisionObject* co = m_Candidates[i].second;
        if (!result.needsCollision(const_cast<btBroadphaseProxy*>(co->getBroadphaseHandle()))) continue;
        objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(co), co->getCollisionShape(),
                          co->getWorldTransform(), result, allowed);
    }
    if (!result.hasHit() || result.m_closestHitFraction >= 1.f) return false;
    body->setHitFraction(result.m_closestHitFraction);
    // A hit at fraction 0.25 of a 0.02 s step integrates only 0.005 s, rotation included. The rest
    // of the motion is dropped for this step, and the velocity is not changed here.
    body->predictIntegratedTransform(timeStep * body->getHitFraction(), predicted);
    body->setHitFraction(0.f);
    body->proceedToTransform(predicted);
    return true;
}

} // namespace engine::detail
