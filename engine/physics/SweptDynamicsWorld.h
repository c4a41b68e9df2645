#pragma once
// Bullet's dynamics world with the physics layer's continuous collision
// (internal to engine/physics; benchmarks use it for their raw copies so both
// sides run the same tuning).
//
// Continuous collision as Bullet does it, with two changes: candidates come
// from the body's broadphase pairs (its box already covers the step's motion;
// the sweep-and-prune broadphase has no tree to cast through, and casting
// through all of it costs a convex cast per object), and a body already
// touching a static or kinematic object is still swept against it. Bullet skips any object the body already
// touches, so a kernel rolling on the ladle's floor would pass through its
// wall; sweeps moving along or away from a surface are ignored anyway.
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class SweptDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // For a dispatcher with bigger pools; the world must hold no objects.
    void SetDispatcher(btDispatcher* dispatcher) { m_dispatcher1 = dispatcher; }

protected:
    // Boxes of bodies that will be swept reach over this step's motion (Bullet
    // covers the last step's), so the sweep finds its candidates among the pairs.
    void updateAabbs() override;
    // Bullet would also sweep every fast body through the whole broadphase
    // here to add speculative contacts; the clamped integration keeps fast
    // bodies out of walls without that.
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
    void integrateTransforms(btScalar timeStep) override;

private:
    bool Sweep(btRigidBody* body, btScalar timeStep, btTransform& predicted, size_t first, size_t last);

    std::vector<btRigidBody*> m_Sweeping;
    std::vector<std::pair<int, const btCollisionObject*>> m_Candidates;
    btManifoldArray m_Manifolds;
};

} // namespace engine::detail
