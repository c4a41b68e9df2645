#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/SweptDynamicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MouseHandler.h"
#include "engine/physics/Rigidbody.h"

// Defaults for crowds of small spheres (the popcorn level: thousands of
// kernels of radius 0.05 in a moving ladle), measured on Bullet 3.24:
//  - Sweep and prune (btAxisSweep3) over the level's bounds instead of the
//    dynamic-tree broadphase, and a contact-breaking threshold of a tenth of
//    the kernel radius: the default threshold pads every bounding box by about
//    the kernel's radius, which turns ~8,500 real contacts into ~129,000
//    persistent manifolds at 2,160 kernels. Together about 3.5x faster.
//  - Trigger volumes are tested exactly here (shape against shape) instead of
//    through Bullet ghost objects, which count padded boxes (2.5-4x the real
//    overlaps) and run full narrow-phase contact generation.
//  - No raycast accelerator in the broadphase (it mirrors every box into a
//    second tree each step); ray casts prefilter boxes with a slab test.
//  - 10 solver iterations: fewer let the pile sink into the floor and cost more.
//  - Swept bounding boxes and per-body continuous collision stay on, so a
//    kernel thrown out fast cannot pass through the ladle (switching them off
//    saves ~10 % and lets fast kernels tunnel). Sweeps look only at the body's
//    broadphase pairs, whose boxes reach over the step's motion; Bullet's own
//    sweeps (and its speculative contacts) cast through the whole world.
//  - Sleep stays allowed: it changes nothing while the ladle moves and lets
//    spilled kernels rest. Debian's Bullet has no threads, so one world, one core.
//  - Manifold and algorithm pools sized for the crowd, so a full ladle does not
//    allocate per step.

namespace engine::detail {

namespace {

constexpr int POOL_SIZE = 32768;

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out;
    explicit AabbCollector(std::vector<const btCollisionObject*>* o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

} // namespace

struct MeshHolder {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// Layer matrix (through the proxies' group and mask) and no pairs between two
// static-or-kinematic objects; triggers carry mask 0 and so never pair.
class PhysicsWorld::Filter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
    }
};

// ---------------------------------------------------------------- lifetime

PhysicsWorld* PhysicsWorld::TryGet() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : m_Engine(Engine::Get()) {
    m_LayerMatrix.fill(0xFFFFFFFFu);
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOL_SIZE;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOL_SIZE;
    m_Config = std::make_unique<btDefaultCollisionConfiguration>(info);
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    m_Filter = std::make_unique<Filter>();
    auto bp = std::make_unique<btAxisSweep3>(ToBt(m_Settings.worldMin), ToBt(m_Settings.worldMax), 32000, nullptr, true);
    bp->getOverlappingPairCache()->setOverlapFilterCallback(m_Filter.get());
    m_Broadphase = std::move(bp);
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<SweptDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                   m_Config.get());
    m_World->setGravity(ToBt(m_Settings.gravity));
    m_World->setForceUpdateAllAabbs(false);  // statics are updated when they move
    // Bullet keeps the threshold in a process-wide variable that also pads
    // every box it computes: set it before the first body arrives.
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    m_World->getSolverInfo().m_numIterations = m_Settings.solverIterations;

    m_ProbeSphere = std::make_unique<btSphereShape>(1.0f);
    m_ProbeA = std::make_unique<btCollisionObject>();
    m_ProbeB = std::make_unique<btCollisionObject>();
    m_Colliders.reserve(1024);
    m_Bodies.reserve(1024);
    for (auto& list : m_Events) list.reserve(1024);
    m_StepHook = m_Engine.AddHook(EnginePhase::FixedStep, [this](float dt) { Step(dt); }, 0);
    m_PickHook = m_Engine.AddHook(EnginePhase::FrameStart, [this](float) { PointerPick(); }, 0);
}

PhysicsWorld::~PhysicsWorld() {
    // Components are gone by now (the engine releases objects before hooks).
    for (auto& b : m_Bodies)
        if (b.body && b.dense >= 0) m_World->removeRigidBody(b.body.get());
    for (auto& e : m_Colliders)
        if (e.object && e.dense >= 0) m_World->removeCollisionObject(e.object.get());
    m_Bodies.clear();
    m_Colliders.clear();
    m_World.reset();
    m_Engine.RemoveHook(m_StepHook);
    m_Engine.RemoveHook(m_PickHook);
}

// ---------------------------------------------------------------- shapes

void PhysicsWorld::BuildShape(ColliderEntry& e, bool dynamicOwner) {
    ShapeDesc d = e.collider->Describe();
    Vector3 s = e.transform->LossyScale();
    e.scale = s;
    e.center = d.center;
    e.mesh.reset();
    e.dims = ShapeDims{};
    e.dims.kind = d.kind;
    switch (d.kind) {
    case ShapeDesc::SPHERE: {
        float r = std::max(1e-4f, std::fabs(d.radius) * MaxAbs(s));
        e.ownedShape = std::make_unique<btSphereShape>(r);
        e.dims.radius = r;
        break;
    }
    case ShapeDesc::BOX: {
        Vector3 he = glm::abs(d.size * s) * 0.5f;
        he = glm::max(he, Vector3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBt(he));
        box->setMargin(std::min(0.04f, 0.5f * std::min({he.x, he.y, he.z})));
        e.dims.halfExtents = ToBt(he);
        e.ownedShape = std::move(box);
        break;
    }
    case ShapeDesc::CAPSULE: {
        int axis = std::clamp(d.direction, 0, 2);
        float sa = std::fabs(s[axis]);
        float so = std::max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
        float r = std::max(1e-4f, std::fabs(d.radius) * so);
        float mid = std::max(0.0f, std::fabs(d.height) * sa - 2.0f * r);
        if (axis == 0) e.ownedShape = std::make_unique<btCapsuleShapeX>(r, mid);
        else if (axis == 2) e.ownedShape = std::make_unique<btCapsuleShapeZ>(r, mid);
        else e.ownedShape = std::make_unique<btCapsuleShape>(r, mid);
        e.dims.radius = r;
        e.dims.halfHeight = mid * 0.5f;
        e.dims.axis = axis;
        break;
    }
    case ShapeDesc::MESH: {
        const MeshData* m = d.mesh.get();
        if (!m || m->positions.empty() || m->indices.size() < 3) {
            Log::Warning("MeshCollider on \"" + e.collider->GetGameObject()->GetPath() + "\" has no triangles");
            e.ownedShape = std::make_unique<btEmptyShape>();
            e.dims.concave = true;
            break;
        }
        if (d.convex || dynamicOwner) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const auto& p : m->positions) hull->addPoint(ToBt(p * s), false);
            hull->recalcLocalAabb();
            e.ownedShape = std::move(hull);
            break;
        }
        auto h = std::make_unique<MeshHolder>();
        h->vertices.reserve(m->positions.size() * 3);
        for (const auto& p : m->positions) {
            h->vertices.push_back(p.x);
            h->vertices.push_back(p.y);
            h->vertices.push_back(p.z);
        }
        h->indices.assign(m->indices.begin(), m->indices.end() - std::ptrdiff_t(m->indices.size() % 3));
        h->array = std::make_unique<btTriangleIndexVertexArray>(int(h->indices.size() / 3), h->indices.data(),
                                                                int(3 * sizeof(int)), int(m->positions.size()),
                                                                h->vertices.data(), int(3 * sizeof(btScalar)));
        h->bvh = std::make_unique<btBvhTriangleMeshShape>(h->array.get(), true);
        if (glm::all(glm::equal(s, Vector3(1)))) {
            e.shape = h->bvh.get();
            e.ownedShape.reset();
        } else {
            e.ownedShape = std::make_unique<btScaledBvhTriangleMeshShape>(h->bvh.get(), ToBt(s));
        }
        e.mesh = std::move(h);
        e.dims.concave = true;
        if (!e.ownedShape) return;
        break;
    }
    }
    e.shape = e.ownedShape.get();
}

btTransform PhysicsWorld::BodyPoseFromTransform(const BodyEntry& b) const {
    return btTransform(ToBt(b.transform->Rotation()), ToBt(b.transform->Position()));
}

btTransform PhysicsWorld::ColliderPoseRelative(const ColliderEntry& e, const btTransform& owner) const {
    btTransform world(ToBt(e.transform->Rotation()), ToBt(e.transform->TransformPoint(e.center)));
    return owner.inverse() * world;
}

btTransform PhysicsWorld::WorldPose(const ColliderEntry& e) const {
    if (e.object) return e.object->getWorldTransform();
    if (e.body >= 0) return m_Bodies[size_t(e.body)].body->getWorldTransform() * e.localPose;
    return btTransform::getIdentity();
}

void PhysicsWorld::PlaceStatic(ColliderEntry& e) {
    e.object->setWorldTransform(ColliderPoseRelative(e, btTransform::getIdentity()));
    e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
}

// ---------------------------------------------------------------- registration

int PhysicsWorld::NewColliderSlot() {
    if (!m_FreeColliders.empty()) {
        int s = m_FreeColliders.back();
        m_FreeColliders.pop_back();
        return s;
    }
    m_Colliders.emplace_back();
    return int(m_Colliders.size()) - 1;
}

int PhysicsWorld::NewBodySlot() {
    if (!m_FreeBodies.empty()) {
        int s = m_FreeBodies.back();
        m_FreeBodies.pop_back();
        return s;
    }
    m_Bodies.emplace_back();
    return int(m_Bodies.size()) - 1;
}

Rigidbody* PhysicsWorld::FindOwnerBody(const Collider* c) const {
    for (const Transform* t = c->GetTransform(); t; t = t->GetParent())
        for (const auto& comp : t->GetGameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->m_Slot >= 0 && !rb->IsDestroyed())
                return rb;
    return nullptr;
}

void PhysicsWorld::AddStaticToWorld(ColliderEntry& e) {
    int layer = e.layer;
    int group = int(1u << layer);
    int mask = e.trigger ? 0 : int(m_LayerMatrix[size_t(layer)]);
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    m_World->addCollisionObject(e.object.get(), group, mask);
    // Sweep and prune keeps a proxy's float box only from its first update.
    m_World->updateSingleAabb(e.object.get());
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->m_Slot >= 0) return;
    // A collider a crowd member cannot carry sends its body to Bullet.
    if (Rigidbody* owner = FindOwnerBody(c); owner && m_Bodies[size_t(owner->m_Slot)].crowd >= 0) {
        const BodyEntry& ob = m_Bodies[size_t(owner->m_Slot)];
        ShapeDesc d = c->Describe();
        bool fits = !c->m_Trigger && c->GetGameObject() == owner->GetGameObject() && d.kind == ShapeDesc::SPHERE &&
                    d.center == Vector3(0) && m_Crowd.collider[size_t(ob.crowd)] < 0;
        if (!fits) Migrate(owner, false);
    }
    int slot = NewColliderSlot();
    ColliderEntry& e = m_Colliders[size_t(slot)];
    e = ColliderEntry{};
    e.collider = c;
    e.generation = m_NextGeneration++;
    e.inUse = true;
    e.trigger = c->m_Trigger;
    e.transform = c->GetTransform();
    e.parentAtSync = e.transform->GetParent();
    e.syncedVersion = Consume(e.transform);
    e.layer = c->GetGameObject()->GetLayer() & 31;
    c->m_Slot = slot;
    Rigidbody* owner = FindOwnerBody(c);
    int body = owner ? owner->m_Slot : -1;
    BuildShape(e, body >= 0 && !owner->m_Kinematic);
    if (body >= 0 && !e.trigger && m_Bodies[size_t(body)].crowd >= 0) {
        e.body = body;
        m_Bodies[size_t(body)].solids.push_back(slot);
        AttachCrowdCollider(slot, body);
        return;
    }
    if (body >= 0 && !e.trigger) {
        e.body = body;
        m_Bodies[size_t(body)].solids.push_back(slot);
        RebuildBody(body);
        return;
    }
    e.body = body;
    if (body >= 0) m_Bodies[size_t(body)].triggers.push_back(slot);
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape);
    e.object->setUserIndex(slot);
    e.object->setUserIndex2(KIND_OBJECT);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // Asleep, Bullet leaves its box alone each step; it is updated when moved.
    e.object->forceActivationState(ISLAND_SLEEPING);
    e.object->setFriction(c->m_Friction);
    e.object->setRestitution(c->m_Bounciness);
    PlaceStatic(e);
    AddStaticToWorld(e);
    auto& dense = e.trigger ? m_Triggers : m_Statics;
    e.dense = int(dense.size());
    dense.push_back(slot);
}

std::vector<PhysicsWorld::Ended> PhysicsWorld::TakeContacts(int slot) {
    std::vector<Ended> ended;
    ColliderEntry& e = m_Colliders[size_t(slot)];
    if (e.pairCount == 0) return ended;
    auto& pairs = m_PairTable.Pairs();
    for (size_t d = 0; d < pairs.size() && e.pairCount > 0;) {
        ContactPair& p = pairs[d];
        if (p.a != uint32_t(slot) && p.b != uint32_t(slot)) {
            ++d;
            continue;
        }
        uint32_t other = p.a == uint32_t(slot) ? p.b : p.a;
        uint32_t otherGen = p.a == uint32_t(slot) ? p.genB : p.genA;
        if (p.entered) ended.push_back({int(other), otherGen, p.trigger});
        m_Colliders[other].pairCount--;
        e.pairCount--;
        m_PairTable.RemoveAt(int(d));  // the last pair moves into d
    }
    return ended;
}

void PhysicsWorld::DeliverEnded(Collider* leaving, Rigidbody* leavingBody, const std::vector<Ended>& ended) {
    for (const Ended& x : ended) {
        Collider* other = LiveCollider(uint32_t(x.other), x.otherGen);
        if (!other) continue;
        auto type = x.trigger ? ContactEvent::TRIGGER_EXIT : ContactEvent::COLLISION_EXIT;
        Rigidbody* otherBody = BodyOf(uint32_t(x.other));
        Notify(other, otherBody, leaving, leavingBody, type, nullptr, true);
        if (!leaving->IsDestroyed()) Notify(leaving, leavingBody, other, otherBody, type, nullptr, true);
    }
}

void PhysicsWorld::FreeCollider(int slot) {
    ColliderEntry& e = m_Colliders[size_t(slot)];
    e.object.reset();
    e.ownedShape.reset();
    e.mesh.reset();
    e.shape = nullptr;
    e.collider = nullptr;
    e.inUse = false;
    e.generation = 0;
    e.body = -1;
    m_FreeColliders.push_back(slot);
}

void PhysicsWorld::RemoveCollider(Collider* c, bool notify) {
    int slot = c->m_Slot;
    if (slot < 0) return;
    ColliderEntry& e = m_Colliders[size_t(slot)];
    // The body may be leaving too (it is then no longer in use), but its
    // object still hears the exits.
    Rigidbody* body = e.body >= 0 ? m_Bodies[size_t(e.body)].rb : nullptr;
    if (e.object) {
        m_World->removeCollisionObject(e.object.get());
        auto& dense = e.trigger ? m_Triggers : m_Statics;
        int last = dense.back();
        dense[size_t(e.dense)] = last;
        m_Colliders[size_t(last)].dense = e.dense;
        dense.pop_back();
        e.dense = -1;
    }
    if (e.body >= 0 && m_Bodies[size_t(e.body)].inUse) {
        BodyEntry& b = m_Bodies[size_t(e.body)];
        std::erase(e.trigger ? b.triggers : b.solids, slot);
        if (!e.trigger && b.crowd >= 0) DetachCrowdCollider(slot);
        else if (!e.trigger) RebuildBody(e.body);
    }
    c->m_Slot = -1;
    std::vector<Ended> ended = TakeContacts(slot);
    FreeCollider(slot);
    if (notify) DeliverEnded(c, body, ended);
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    int slot = c->m_Slot;
    if (slot < 0) return;
    ColliderEntry& e = m_Colliders[size_t(slot)];
    if (e.object) {
        RemoveCollider(c, false);  // touches no transform
        return;
    }
    if (e.body >= 0 && m_Bodies[size_t(e.body)].inUse && m_Bodies[size_t(e.body)].crowd >= 0) {
        std::erase(m_Bodies[size_t(e.body)].solids, slot);
        DetachCrowdCollider(slot);
    } else if (e.body >= 0 && m_Bodies[size_t(e.body)].inUse) {
        // The body dies with the engine too; leave it shapeless.
        BodyEntry& b = m_Bodies[size_t(e.body)];
        if (b.dense >= 0) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.body->setUserPointer(nullptr);
        b.compound.reset();
        std::erase(b.solids, slot);
        if (b.dense >= 0) m_World->addRigidBody(b.body.get(), 0, 0);
    }
    c->m_Slot = -1;
    TakeContacts(slot);
    FreeCollider(slot);
}

void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    int slot = c->m_Slot;
    if (slot < 0) return;
    ColliderEntry& e = m_Colliders[size_t(slot)];
    ShapeDesc d = c->Describe();
    if (e.body >= 0 && !e.trigger && m_Bodies[size_t(e.body)].crowd >= 0) {
        if (d.kind == ShapeDesc::SPHERE && d.center == Vector3(0) && e.transform->LossyScale() == e.scale) {
            float r = std::max(1e-4f, std::fabs(d.radius) * MaxAbs(e.scale));
            static_cast<btSphereShape*>(e.shape)->setUnscaledRadius(r);
            e.dims.radius = r;
            ApplyCrowdProps(m_Bodies[size_t(e.body)]);
        } else {
            Rehome(slot);
        }
        return;
    }
    // Fast path: a sphere changing its radius keeps its pairs and algorithms.
    if (d.kind == ShapeDesc::SPHERE && e.dims.kind == ShapeDesc::SPHERE && d.center == e.center &&
        e.transform->LossyScale() == e.scale) {
        float r = std::max(1e-4f, std::fabs(d.radius) * MaxAbs(e.scale));
        static_cast<btSphereShape*>(e.shape)->setUnscaledRadius(r);
        e.dims.radius = r;
        if (e.object) {
            m_World->updateSingleAabb(e.object.get());
        } else if (e.body >= 0) {
            BodyEntry& b = m_Bodies[size_t(e.body)];
            if (b.compound) b.compound->updateChildTransform(e.childIndex, e.localPose, true);
            UpdateMassProps(b);
            m_World->updateSingleAabb(b.body.get());
            b.body->activate(true);
        }
        return;
    }
    if (e.object) {
        m_World->removeCollisionObject(e.object.get());
        e.object->setCollisionShape(m_ProbeSphere.get());
        BuildShape(e, false);
        e.object->setCollisionShape(e.shape);
        PlaceStatic(e);
        AddStaticToWorld(e);
        return;
    }
    if (e.body >= 0) {
        BodyEntry& b = m_Bodies[size_t(e.body)];
        // Detach the old shape before it is replaced.
        if (b.dense >= 0) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.compound.reset();
        BuildShape(e, !b.rb->m_Kinematic);
        if (b.dense >= 0) m_World->addRigidBody(b.body.get(), 0, 0);
        RebuildBody(e.body);
    }
}

void PhysicsWorld::ColliderMaterialChanged(Collider* c) {
    if (c->m_Slot < 0) return;
    ColliderEntry& e = m_Colliders[size_t(c->m_Slot)];
    if (e.object) {
        e.object->setFriction(c->m_Friction);
        e.object->setRestitution(c->m_Bounciness);
    } else if (e.body >= 0 && m_Bodies[size_t(e.body)].crowd >= 0) {
        ApplyCrowdProps(m_Bodies[size_t(e.body)]);
    } else if (e.body >= 0) {
        RebuildBody(e.body);
    }
}

void PhysicsWorld::Rehome(int slot) {
    Collider* c = m_Colliders[size_t(slot)].collider;
    RemoveCollider(c, true);
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->GetGameObject()->ActiveInHierarchy()) AddCollider(c);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBodyToWorld(BodyEntry& b) {
    int group = int(1u << b.layer);
    int mask = int(m_LayerMatrix[size_t(b.layer)]);
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    m_World->addRigidBody(b.body.get(), group, mask);
    m_World->updateSingleAabb(b.body.get());
}

void PhysicsWorld::ReaddBody(BodyEntry& b) {
    m_World->removeRigidBody(b.body.get());
    AddBodyToWorld(b);
    ApplyBodyProps(b);  // addRigidBody resets the gravity
}

void PhysicsWorld::ReaddStatic(ColliderEntry& e) {
    m_World->removeCollisionObject(e.object.get());
    AddStaticToWorld(e);
}

void PhysicsWorld::ReaddAll() {
    for (int bi : m_DenseBodies) ReaddBody(m_Bodies[size_t(bi)]);
    for (int s : m_Statics) ReaddStatic(m_Colliders[size_t(s)]);
    for (int s : m_Triggers) ReaddStatic(m_Colliders[size_t(s)]);
}

void PhysicsWorld::UpdateMassProps(BodyEntry& b) {
    btRigidBody* body = b.body.get();
    if (b.rb->m_Kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        float mass = std::max(1e-6f, b.rb->m_Mass);
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = body->getCollisionShape();
        if (shape == b.empty.get() || shape->isConcave()) {
            inertia = btVector3(mass, mass, mass) * 0.1f;
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
        body->setMassProps(mass, inertia);
    }
    body->updateInertiaTensor();
}

void PhysicsWorld::ApplyBodyProps(BodyEntry& b) {
    btRigidBody* body = b.body.get();
    Rigidbody* rb = b.rb;
    int flags = body->getFlags();
    if (rb->m_UseGravity) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(m_World->getGravity());
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    uint32_t c = rb->m_Constraints;
    body->setLinearFactor(btVector3(c & FREEZE_POSITION_X ? 0 : 1, c & FREEZE_POSITION_Y ? 0 : 1, c & FREEZE_POSITION_Z ? 0 : 1));
    body->setAngularFactor(btVector3(c & FREEZE_ROTATION_X ? 0 : 1, c & FREEZE_ROTATION_Y ? 0 : 1, c & FREEZE_ROTATION_Z ? 0 : 1));
    body->setDamping(0, 0);  // our own rule, applied before each step
    body->setSleepingThresholds(m_Settings.sleepLinearVelocity, m_Settings.sleepAngularVelocity);
    int cf = body->getCollisionFlags();
    if (rb->m_Kinematic) {
        body->setCollisionFlags(cf | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(cf & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    }
    UpdateMassProps(b);
    // Continuous collision: sweep when a step moves the body more than half
    // its smallest extent.
    btVector3 mn, mx;
    btCollisionShape* shape = body->getCollisionShape();
    if (!rb->m_Kinematic && rb->m_Detection == CollisionDetectionMode::Continuous && shape != b.empty.get()) {
        shape->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 he = (mx - mn) * 0.5f;
        float r = float(std::min({he.x(), he.y(), he.z()}));
        body->setCcdMotionThreshold(0.5f * r);
        body->setCcdSweptSphereRadius(0.8f * r);
    } else {
        body->setCcdMotionThreshold(0);
        body->setCcdSweptSphereRadius(0);
    }
}

void PhysicsWorld::RebuildBody(int bi) {
    BodyEntry& b = m_Bodies[size_t(bi)];
    btRigidBody* body = b.body.get();
    bool inWorld = b.dense >= 0;
    if (inWorld) m_World->removeRigidBody(body);
    body->setCollisionShape(b.empty.get());
    b.compound.reset();
    btTransform owner = BodyPoseFromTransform(b);
    btCollisionShape* shape = b.empty.get();
    if (b.solids.size() == 1) {
        ColliderEntry& e = m_Colliders[size_t(b.solids[0])];
        btTransform pose = ColliderPoseRelative(e, owner);
        if (IsIdentity(pose)) {
            e.localPose = btTransform::getIdentity();
            e.childIndex = -1;
            shape = e.shape;
        }
    }
    if (!b.solids.empty() && shape == b.empty.get()) {
        b.compound = std::make_unique<btCompoundShape>(true, int(b.solids.size()));
        for (size_t i = 0; i < b.solids.size(); ++i) {
            ColliderEntry& e = m_Colliders[size_t(b.solids[i])];
            e.localPose = ColliderPoseRelative(e, owner);
            e.childIndex = int(i);
            e.syncedVersion = Consume(e.transform);
            b.compound->addChildShape(e.localPose, e.shape);
        }
        shape = b.compound.get();
    }
    body->setCollisionShape(shape);
    // The single collider's slot + 1 (0 for none or a compound), for the contact scan.
    body->setUserPointer(reinterpret_cast<void*>(
        intptr_t(shape != b.empty.get() && shape != b.compound.get() ? b.solids[0] + 1 : 0)));
    if (!b.solids.empty()) {
        const Collider* first = m_Colliders[size_t(b.solids[0])].collider;
        body->setFriction(first->m_Friction);
        body->setRestitution(first->m_Bounciness);
    }
    if (inWorld) AddBodyToWorld(b);
    ApplyBodyProps(b);
}

void PhysicsWorld::AddBody(Rigidbody* rb, bool allowCrowd) {
    if (rb->m_Slot >= 0) return;
    int slot = NewBodySlot();
    BodyEntry& b = m_Bodies[size_t(slot)];
    b = BodyEntry{};
    b.rb = rb;
    b.inUse = true;
    b.transform = rb->GetTransform();
    b.layer = rb->GetGameObject()->GetLayer() & 31;
    if (allowCrowd && WantsCrowd(rb, nullptr)) {
        AddCrowdBody(rb, slot);
        return;
    }
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb->m_Kinematic ? 0.0f : rb->m_Mass, nullptr, b.empty.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(slot);
    b.body->setUserIndex2(KIND_BODY);
    btTransform pose = BodyPoseFromTransform(b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.syncedVersion = Consume(b.transform);
    rb->m_Slot = slot;
    ApplyBodyProps(b);
    AddBodyToWorld(b);
    ApplyBodyProps(b);
    b.dense = int(m_DenseBodies.size());
    m_DenseBodies.push_back(slot);
    if (!rb->m_Kinematic) {
        b.body->setLinearVelocity(ToBt(rb->m_Velocity));
        b.body->setAngularVelocity(ToBt(rb->m_AngularVelocity));
    }
    // Colliders already in the world that now belong to this body.
    for (Collider* c : rb->GetGameObject()->GetComponentsInChildren<Collider>())
        if (c->m_Slot >= 0 && FindOwnerBody(c) == rb) Rehome(c->m_Slot);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb, bool notify) {
    int slot = rb->m_Slot;
    if (slot < 0) return;
    BodyEntry& b = m_Bodies[size_t(slot)];
    if (b.crowd >= 0) {
        RemoveCrowdMember(b);
    } else {
        rb->m_Velocity = FromBt(b.body->getLinearVelocity());
        rb->m_AngularVelocity = FromBt(b.body->getAngularVelocity());
        m_World->removeRigidBody(b.body.get());
        int last = m_DenseBodies.back();
        m_DenseBodies[size_t(b.dense)] = last;
        m_Bodies[size_t(last)].dense = b.dense;
        m_DenseBodies.pop_back();
        b.dense = -1;
    }
    b.inUse = false;
    rb->m_Slot = -1;
    std::vector<int> attached = b.solids;
    attached.insert(attached.end(), b.triggers.begin(), b.triggers.end());
    std::vector<Ref<Collider>> colliders;
    for (int s : attached) colliders.emplace_back(m_Colliders[size_t(s)].collider);
    for (auto& c : colliders)
        if (c) RemoveCollider(c.Get(), notify);
    BodyEntry& dead = m_Bodies[size_t(slot)];
    dead.body.reset();
    dead.compound.reset();
    dead.empty.reset();
    dead.solids.clear();
    dead.triggers.clear();
    dead.rb = nullptr;
    m_FreeBodies.push_back(slot);
    if (!notify) return;
    // Colliders left behind become static (or join a body further up).
    for (auto& c : colliders)
        if (Collider* col = c.Get(); col && col->IsActiveAndEnabled() && col->GetGameObject()->ActiveInHierarchy())
            AddCollider(col);
}

void PhysicsWorld::ForgetBody(Rigidbody* rb) {
    int slot = rb->m_Slot;
    if (slot < 0) return;
    BodyEntry& b = m_Bodies[size_t(slot)];
    for (int s : b.solids) {
        ColliderEntry& e = m_Colliders[size_t(s)];
        e.body = -1;
        // A solid without a body is not in the world any more.
        if (e.collider) e.collider->m_Slot = -1;
        TakeContacts(s);
        FreeCollider(s);
    }
    for (int s : b.triggers) m_Colliders[size_t(s)].body = -1;
    if (b.crowd >= 0) {
        b.solids.clear();
        RemoveCrowdMember(b);
    } else {
        m_World->removeRigidBody(b.body.get());
        int last = m_DenseBodies.back();
        m_DenseBodies[size_t(b.dense)] = last;
        m_Bodies[size_t(last)].dense = b.dense;
        m_DenseBodies.pop_back();
    }
    b = BodyEntry{};
    rb->m_Slot = -1;
    m_FreeBodies.push_back(slot);
}

void PhysicsWorld::BodyPropertiesChanged(Rigidbody* rb) {
    if (rb->m_Slot < 0) return;
    BodyEntry& b = m_Bodies[size_t(rb->m_Slot)];
    if (b.crowd >= 0) {
        ApplyCrowdProps(b);
        m_Crowd.Wake(b.crowd);
        return;
    }
    ApplyBodyProps(b);
    b.body->activate(true);
}

void PhysicsWorld::BodyModeChanged(Rigidbody* rb) {
    if (rb->m_Slot < 0) return;
    int bi = rb->m_Slot;
    BodyEntry& b = m_Bodies[size_t(bi)];
    if (b.crowd >= 0 || WantsCrowd(rb, nullptr)) {
        Migrate(rb, true);
        return;
    }
    // A mesh is concave on kinematic bodies and a hull on dynamic ones.
    bool rebuilt = false;
    for (int s : b.solids)
        if (m_Colliders[size_t(s)].dims.kind == ShapeDesc::MESH) rebuilt = true;
    if (rebuilt) {
        if (b.dense >= 0) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.compound.reset();
        for (int s : b.solids) BuildShape(m_Colliders[size_t(s)], !rb->m_Kinematic);
        if (b.dense >= 0) AddBodyToWorld(b);
    }
    ApplyBodyProps(b);
    RebuildBody(bi);  // re-adds, so the pair filter sees the new mode
    if (rb->m_Kinematic) {
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    b.body->activate(true);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    if (c->m_Slot < 0) return nullptr;
    return BodyOf(uint32_t(c->m_Slot));
}

Rigidbody* PhysicsWorld::BodyOf(uint32_t slot) const {
    const ColliderEntry& e = m_Colliders[slot];
    if (e.body < 0 || !m_Bodies[size_t(e.body)].inUse) return nullptr;
    return m_Bodies[size_t(e.body)].rb;
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody* rb) const {
    return rb->m_Slot >= 0 ? m_Bodies[size_t(rb->m_Slot)].body.get() : nullptr;
}

void PhysicsWorld::QueueMove(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    if (rb->m_Slot < 0) {
        if (position) rb->GetTransform()->SetPosition(*position);
        if (rotation) rb->GetTransform()->SetRotation(*rotation);
        return;
    }
    BodyEntry& b = m_Bodies[size_t(rb->m_Slot)];
    if (b.crowd >= 0) m_Crowd.flags[size_t(b.crowd)] |= CrowdSolver::MOVE_QUEUED;
    if (position) {
        b.hasMovePosition = true;
        b.movePosition = *position;
    }
    if (rotation) {
        b.hasMoveRotation = true;
        b.moveRotation = *rotation;
    }
}

void PhysicsWorld::Teleport(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    Transform* t = rb->GetTransform();
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    if (rb->m_Slot < 0) return;
    BodyEntry& b = m_Bodies[size_t(rb->m_Slot)];
    if (b.crowd >= 0) {
        size_t i = size_t(b.crowd);
        m_Crowd.position[i] = t->Position();
        m_Crowd.rotation[i] = t->Rotation();
        m_Crowd.syncedVersion[i] = Consume(t);
        m_Crowd.flags[i] &= uint8_t(~CrowdSolver::MOVE_QUEUED);
        b.hasMovePosition = b.hasMoveRotation = false;
        b.syncedVersion = m_Crowd.syncedVersion[i];
        m_Crowd.Wake(b.crowd);
        m_Crowd.MarkMoved();
        return;
    }
    btTransform pose = BodyPoseFromTransform(b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.hasMovePosition = b.hasMoveRotation = false;
    b.syncedVersion = Consume(t);
    m_World->updateSingleAabb(b.body.get());
    b.body->activate(true);
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::ApplySettings(const PhysicsSettings& s) {
    bool bounds = s.worldMin != m_Settings.worldMin || s.worldMax != m_Settings.worldMax;
    bool crowd = s.crowdSolver != m_Settings.crowdSolver;
    m_Settings = s;
    if (crowd) {
        std::vector<Ref<Rigidbody>> marked;
        for (const BodyEntry& b : m_Bodies)
            if (b.inUse && b.rb->m_CrowdMember) marked.emplace_back(b.rb);
        for (auto& rb : marked)
            if (rb && rb->m_Slot >= 0) Migrate(rb.Get(), true);
    }
    gContactBreakingThreshold = s.contactBreakingThreshold;
    m_World->setGravity(ToBt(s.gravity));
    m_World->getSolverInfo().m_numIterations = std::max(1, s.solverIterations);
    if (bounds) {
        for (int bi : m_DenseBodies) m_World->removeRigidBody(m_Bodies[size_t(bi)].body.get());
        for (int c : m_Statics) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
        for (int c : m_Triggers) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
        auto bp = std::make_unique<btAxisSweep3>(ToBt(s.worldMin), ToBt(s.worldMax), 32000, nullptr, true);
        bp->getOverlappingPairCache()->setOverlapFilterCallback(m_Filter.get());
        m_World->setBroadphase(bp.get());
        m_Broadphase = std::move(bp);
        for (int bi : m_DenseBodies) AddBodyToWorld(m_Bodies[size_t(bi)]);
        for (int c : m_Statics) AddStaticToWorld(m_Colliders[size_t(c)]);
        for (int c : m_Triggers) AddStaticToWorld(m_Colliders[size_t(c)]);
    }
    for (int bi : m_DenseBodies) ApplyBodyProps(m_Bodies[size_t(bi)]);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [&](int x, int y) {
        if (collide) m_LayerMatrix[size_t(x)] |= 1u << y;
        else m_LayerMatrix[size_t(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    ReaddAll();
    for (int i = 0; i < m_Crowd.Count(); ++i) m_Crowd.mask[size_t(i)] = m_LayerMatrix[size_t(m_Crowd.layer[size_t(i)])];
}

Physics::Stats PhysicsWorld::GetStats() const {
    Physics::Stats s = m_Times;
    s.bodies = int(m_DenseBodies.size()) + m_Crowd.Count();
    s.crowdMembers = m_Crowd.Count();
    s.crowdContacts = m_Crowd.ContactCount();
    s.colliders = int(m_Colliders.size() - m_FreeColliders.size());
    s.triggers = int(m_Triggers.size());
    s.manifolds = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < s.manifolds; ++i)
        if (m_Dispatcher->getManifoldByIndexInternal(i)->getNumContacts() > 0) s.touchingPairs++;
    for (const auto& p : m_PairTable.Pairs())
        if (p.trigger) s.triggerPairs++;
    return s;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    ++m_Stamp;
    // Pairs whose enter or exit never went out (a callback threw in strict
    // mode): forgotten, so a touching pair begins again with an enter.
    auto& pairs = m_PairTable.Pairs();
    for (size_t d = 0; d < pairs.size();) {
        if (pairs[d].ending || !pairs[d].entered) {
            m_Colliders[pairs[d].a].pairCount--;
            m_Colliders[pairs[d].b].pairCount--;
            m_PairTable.RemoveAt(int(d));
        } else {
            ++d;
        }
    }
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    auto t0 = Clock::now();
    SyncIn(dt);
    auto t1 = Clock::now();
    m_World->stepSimulation(dt, 0, dt);
    auto tc = Clock::now();
    StepCrowd(dt);
    auto t2 = Clock::now();
    WriteBack();
    auto t3 = Clock::now();
    DetectTriggers();
    auto t4 = Clock::now();
    DetectCollisions();
    Diff();
    auto t5 = Clock::now();
    m_Times.syncMs += ms(t0, t1);
    m_Times.bulletMs += ms(t1, tc);
    m_Times.crowdMs += ms(tc, t2);
    m_Times.writeBackMs += ms(t2, t3);
    m_Times.triggersMs += ms(t3, t4);
    m_Times.contactsMs += ms(t4, t5);
    m_Times.steps++;
    Deliver();
    m_Times.callbacksMs += ms(t5, Clock::now());
}

void PhysicsWorld::SyncTransforms() {
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    SyncCrowd(0, false);
    for (int s : m_Statics) {
        ColliderEntry& e = m_Colliders[size_t(s)];
        if (e.transform->ChangeVersion() == e.syncedVersion) continue;
        e.syncedVersion = Consume(e.transform);
        PlaceStatic(e);
        m_World->updateSingleAabb(e.object.get());
    }
    for (int s : m_Triggers) {
        ColliderEntry& e = m_Colliders[size_t(s)];
        if (e.transform->ChangeVersion() == e.syncedVersion) continue;
        e.syncedVersion = Consume(e.transform);
        PlaceStatic(e);
        m_World->updateSingleAabb(e.object.get());
    }
}

void PhysicsWorld::SyncIn(float dt) {
    SyncCrowd(dt, true);
    std::vector<int>& rehome = m_CandidateSlots;
    rehome.clear();
    for (size_t i = 0; i < m_DenseBodies.size(); ++i) {
        BodyEntry& b = m_Bodies[size_t(m_DenseBodies[i])];
        btRigidBody* body = b.body.get();
        int layer = b.rb->GetGameObject()->GetLayer() & 31;
        if (layer != b.layer) {
            b.layer = layer;
            ReaddBody(b);
        }
        uint64_t v = b.transform->ChangeVersion();
        bool moved = v != b.syncedVersion;
        if (b.rb->m_Kinematic) {
            if (moved || b.hasMovePosition || b.hasMoveRotation) {
                btTransform target = moved ? BodyPoseFromTransform(b) : body->getWorldTransform();
                if (b.hasMovePosition) target.setOrigin(ToBt(b.movePosition));
                if (b.hasMoveRotation) target.setRotation(ToBt(b.moveRotation));
                // The interpolation transform keeps the old pose: Bullet gives
                // the body the velocity of the move for this step.
                body->setWorldTransform(target);
            }
        } else {
            if (moved || b.hasMovePosition || b.hasMoveRotation) {
                btTransform target = moved ? BodyPoseFromTransform(b) : body->getWorldTransform();
                if (b.hasMovePosition) target.setOrigin(ToBt(b.movePosition));
                if (b.hasMoveRotation) target.setRotation(ToBt(b.moveRotation));
                body->setWorldTransform(target);
                body->setInterpolationWorldTransform(target);
                body->activate(true);
            }
            b.preStepVelocity = body->getLinearVelocity();
            if (body->isActive()) {
                if (b.rb->m_Drag > 0) body->setLinearVelocity(body->getLinearVelocity() / (1.0f + b.rb->m_Drag * dt));
                if (b.rb->m_AngularDrag > 0)
                    body->setAngularVelocity(body->getAngularVelocity() / (1.0f + b.rb->m_AngularDrag * dt));
            }
        }
        if (b.compound) {
            // Child colliders moved relative to the body.
            bool changed = false;
            btTransform owner;
            bool ownerSet = false;
            for (int s : b.solids) {
                ColliderEntry& e = m_Colliders[size_t(s)];
                if (e.transform == b.transform || e.transform->ChangeVersion() == e.syncedVersion) continue;
                e.syncedVersion = Consume(e.transform);
                if (e.transform->GetParent() != e.parentAtSync) {
                    e.parentAtSync = e.transform->GetParent();
                    rehome.push_back(s);
                    continue;
                }
                if (!ownerSet) {
                    owner = BodyPoseFromTransform(b);
                    ownerSet = true;
                }
                btTransform pose = ColliderPoseRelative(e, owner);
                if (!SamePose(pose, e.localPose)) {
                    e.localPose = pose;
                    b.compound->updateChildTransform(e.childIndex, pose, false);
                    changed = true;
                }
            }
            if (changed) {
                b.compound->recalculateLocalAabb();
                m_World->updateSingleAabb(body);
            }
        }
        b.hasMovePosition = b.hasMoveRotation = false;
    }
    for (int s : m_Statics) {
        ColliderEntry& e = m_Colliders[size_t(s)];
        int layer = e.collider->GetGameObject()->GetLayer() & 31;
        if (layer != e.layer) {
            e.layer = layer;
            ReaddStatic(e);
        }
        if (e.transform->ChangeVersion() == e.syncedVersion) continue;
        e.syncedVersion = Consume(e.transform);
        if (e.transform->GetParent() != e.parentAtSync) {
            e.parentAtSync = e.transform->GetParent();
            rehome.push_back(s);
            continue;
        }
        if (e.transform->LossyScale() != e.scale) {
            rehome.push_back(s);
            continue;
        }
        PlaceStatic(e);
        m_World->updateSingleAabb(e.object.get());
    }
    // Re-parented colliders may now belong to another body; rebuilt ones
    // take the new scale.
    if (!rehome.empty()) {
        std::vector<Ref<Collider>> list;
        for (int s : rehome) list.emplace_back(m_Colliders[size_t(s)].collider);
        for (auto& c : list)
            if (c && c->m_Slot >= 0) {
                Collider* col = c.Get();
                Rigidbody* owner = FindOwnerBody(col);
                if (owner != AttachedBody(col)) Rehome(col->m_Slot);
                else ColliderShapeChanged(col);
            }
    }
}

void PhysicsWorld::WriteBack() {
    WriteBackCrowd();
    for (size_t i = 0; i < m_DenseBodies.size(); ++i) {
        BodyEntry& b = m_Bodies[size_t(m_DenseBodies[i])];
        btRigidBody* body = b.body.get();
        uint64_t v = b.transform->ChangeVersion();
        if (b.rb->m_Kinematic) {
            if (v == b.syncedVersion) {
                const btTransform& t = body->getWorldTransform();
                // Moved by MovePosition / MoveRotation: bring the transform along.
                if (!SamePose(t, BodyPoseFromTransform(b)))
                    b.transform->SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
            }
        } else if (body->isActive()) {
            const btTransform& t = body->getWorldTransform();
            b.transform->SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
        }
        b.syncedVersion = Consume(b.transform);
    }
}

// ---------------------------------------------------------------- contacts

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* co, int childIndex, int* slotOut) const {
    int slot = -1;
    if (co->getUserIndex2() == KIND_BODY) {
        const BodyEntry& b = m_Bodies[size_t(co->getUserIndex())];
        if (!b.inUse || b.solids.empty()) return nullptr;
        if (b.compound) {
            if (childIndex < 0 || childIndex >= int(b.solids.size())) childIndex = 0;
            slot = b.solids[size_t(childIndex)];
        } else {
            slot = b.solids[0];
        }
    } else {
        slot = co->getUserIndex();
    }
    if (slot < 0 || !m_Colliders[size_t(slot)].inUse) return nullptr;
    if (slotOut) *slotOut = slot;
    return m_Colliders[size_t(slot)].collider;
}

void PhysicsWorld::CollectColliders(const btCollisionObject* co, std::vector<int>& out) const {
    if (co->getUserIndex2() == KIND_BODY) {
        const BodyEntry& b = m_Bodies[size_t(co->getUserIndex())];
        if (b.inUse) out.insert(out.end(), b.solids.begin(), b.solids.end());
    } else if (co != m_ProbeA.get() && co != m_ProbeB.get()) {
        out.push_back(co->getUserIndex());
    }
}

Collider* PhysicsWorld::LiveCollider(uint32_t slot, uint32_t gen) const {
    if (slot >= m_Colliders.size()) return nullptr;
    const ColliderEntry& e = m_Colliders[slot];
    return e.inUse && e.generation == gen ? e.collider : nullptr;
}

bool PhysicsWorld::Overlaps(const ShapeRef& a, const ShapeRef& b) {
    const ShapeDims& da = *a.dims;
    const ShapeDims& db = *b.dims;
    if (!da.concave && !db.concave) {
        const ShapeRef* s = &a;
        const ShapeRef* o = &b;
        if (db.kind == ShapeDesc::SPHERE && da.kind != ShapeDesc::SPHERE) std::swap(s, o);
        if (s->dims->kind == ShapeDesc::SPHERE) {
            const btVector3& c = s->pose.getOrigin();
            float r = s->dims->radius;
            switch (o->dims->kind) {
            case ShapeDesc::SPHERE: {
                float rr = r + o->dims->radius;
                return (c - o->pose.getOrigin()).length2() <= rr * rr;
            }
            case ShapeDesc::BOX: {
                btVector3 local = o->pose.invXform(c);
                const btVector3& he = o->dims->halfExtents;
                btVector3 q(std::clamp(local.x(), -he.x(), he.x()), std::clamp(local.y(), -he.y(), he.y()),
                            std::clamp(local.z(), -he.z(), he.z()));
                return (local - q).length2() <= r * r;
            }
            case ShapeDesc::CAPSULE: {
                btVector3 local = o->pose.invXform(c);
                int ax = o->dims->axis;
                float h = o->dims->halfHeight;
                btVector3 q(0, 0, 0);
                q[ax] = std::clamp(local[ax], -h, h);
                float rr = r + o->dims->radius;
                return (local - q).length2() <= rr * rr;
            }
            default:
                break;
            }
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
        return out.m_hasResult && out.m_distance <= 0;
    }
    // A convex shape against a triangle mesh: the mesh's triangles near the
    // convex one's box, one exact test each until one touches. (Bullet's pair
    // test would build every triangle's contacts.)
    if (da.concave != db.concave && a.shape->isConcave() != b.shape->isConcave()) {
        const ShapeRef& mesh = da.concave ? a : b;
        const ShapeRef& convex = da.concave ? b : a;
        if (!mesh.shape->isConcave() || !convex.shape->isConvex()) return false;
        btTransform toMesh = mesh.pose.inverse() * convex.pose;
        btVector3 mn, mx;
        convex.shape->getAabb(toMesh, mn, mx);
        struct Near : btTriangleCallback {
            const btConvexShape* convex;
            btTransform convexInMesh;
            bool hit = false;
            void processTriangle(btVector3* tri, int, int) override {
                if (hit) return;
                btTriangleShape triangle(tri[0], tri[1], tri[2]);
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
            if (cp.getDistance() <= 0) hit = true;
            return 0;
        }
    } touch;
    m_World->contactPairTest(oa, ob, touch);
    return touch.hit;
}

int PhysicsWorld::MarkPair(uint32_t s0, uint32_t s1, bool trigger, const btPersistentManifold* manifold,
                           int slotOfBody0, const CrowdTouch* touch) {
    uint64_t key = PairTable::Key(s0, s1);
    int idx = m_PairTable.Find(key);
    if (idx >= 0) {
        m_PairTable.Pairs()[size_t(idx)].stamp = m_Stamp;
        return idx;
    }
    uint32_t a = std::min(s0, s1), b = std::max(s0, s1);
    ContactPair p;
    p.key = key;
    p.a = a;
    p.b = b;
    p.genA = m_Colliders[a].generation;
    p.genB = m_Colliders[b].generation;
    p.stamp = m_Stamp;
    p.trigger = trigger;
    idx = m_PairTable.Insert(p);
    m_Colliders[a].pairCount++;
    m_Colliders[b].pairCount++;
    ContactEvent ev;
    ev.key = key;
    ev.a = a;
    ev.b = b;
    ev.genA = p.genA;
    ev.genB = p.genB;
    ev.type = trigger ? ContactEvent::TRIGGER_ENTER : ContactEvent::COLLISION_ENTER;
    if (manifold) {
        float sign = uint32_t(slotOfBody0) == a ? 1.0f : -1.0f;
        int n = std::min(4, manifold->getNumContacts());
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& mp = manifold->getContactPoint(i);
            ev.contacts[size_t(i)] = {FromBt(mp.getPositionWorldOnB()), FromBt(mp.m_normalWorldOnB) * sign,
                                      float(mp.getDistance())};
        }
        ev.contactCount = n;
        auto vel = [&](uint32_t slot) {
            const ColliderEntry& e = m_Colliders[slot];
            if (e.body < 0) return Vector3(0);
            const BodyEntry& be = m_Bodies[size_t(e.body)];
            return FromBt(be.rb->m_Kinematic ? be.body->getLinearVelocity() : be.preStepVelocity);
        };
        ev.relativeVelocity = vel(a) - vel(b);
    } else if (touch) {
        // The touch's normal points towards s0's side.
        float sign = s0 == a ? 1.0f : -1.0f;
        ev.contacts[0] = {touch->point, touch->normal * sign, touch->separation};
        ev.contactCount = 1;
        ev.relativeVelocity = touch->relativeVelocity * sign;
    }
    m_Events[ev.type].push_back(ev);
    return idx;
}

void PhysicsWorld::DetectTriggers() {
    // Place every moved trigger first: a trigger is also a candidate of the
    // others, and must not be tested where it used to be.
    for (int ts : m_Triggers) {
        ColliderEntry& t = m_Colliders[size_t(ts)];
        if (t.transform->ChangeVersion() != t.syncedVersion) {
            t.syncedVersion = Consume(t.transform);
            PlaceStatic(t);
            m_World->updateSingleAabb(t.object.get());
        }
    }
    for (size_t ti = 0; ti < m_Triggers.size(); ++ti) {
        int ts = m_Triggers[ti];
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
                        __builtin_prefetch(&m_PairTable.Pairs()[h]);
        for (const btCollisionObject* co : m_Candidates) {
            bool isBody = co->getUserIndex2() == KIND_BODY;
            // A single-collider body (a kernel) carries its slot + 1; the
            // body's group bit is its layer, kept current by the step.
            int single = isBody ? int(reinterpret_cast<intptr_t>(co->getUserPointer())) - 1 : -1;
            if (isBody && single >= 0) {
                if (t.body == co->getUserIndex()) continue;
                if (!(co->getBroadphaseHandle()->m_collisionFilterGroup & int(m_LayerMatrix[size_t(tLayer & 31)])))
                    continue;
                ColliderEntry& c = m_Colliders[size_t(single)];
                ShapeRef cr{&c.dims, c.shape, co->getWorldTransform(), nullptr};
                if (Overlaps(tr, cr)) MarkTriggerHit(ts, single);
                continue;
            }
            m_CandidateSlots.clear();
            CollectColliders(co, m_CandidateSlots);
            for (int cs : m_CandidateSlots) {
                if (cs == ts) continue;
                const ColliderEntry& c = m_Colliders[size_t(cs)];
                if (t.body < 0 && c.body < 0) continue;
                if (t.body >= 0 && t.body == c.body) continue;
                if (!LayersCollide(tLayer, c.collider->GetGameObject()->GetLayer())) continue;
                // Two triggers find each other twice.
                if (c.trigger) {
                    int idx = m_PairTable.Find(PairTable::Key(uint32_t(ts), uint32_t(cs)));
                    if (idx >= 0 && m_PairTable.Pairs()[size_t(idx)].stamp == m_Stamp) continue;
                }
                ShapeRef cr{&c.dims, c.shape, WorldPose(c), c.object.get()};
                if (Overlaps(tr, cr)) MarkPair(uint32_t(ts), uint32_t(cs), true, nullptr, -1);
            }
        }
        DetectCrowdTriggers(ts);
    }
}

void PhysicsWorld::MarkTriggerHit(int ts, int single) {
    // A kernel stays in the same one or two triggers for many steps.
    ColliderEntry& c = m_Colliders[size_t(single)];
    uint64_t key = PairTable::Key(uint32_t(ts), uint32_t(single));
    auto& pairs = m_PairTable.Pairs();
    for (int h : c.pairHint)
        if (size_t(h) < pairs.size() && pairs[size_t(h)].key == key) {
            pairs[size_t(h)].stamp = m_Stamp;
            return;
        }
    int idx = MarkPair(uint32_t(ts), uint32_t(single), true, nullptr, -1);
    c.pairHint[1] = c.pairHint[0];
    c.pairHint[0] = idx;
}

void PhysicsWorld::DetectCollisions() {
    int n = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = m_Dispatcher->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Statics carry their slot, single-collider bodies slot + 1 in the user pointer.
        auto direct = [](const btCollisionObject* co) {
            return co->getUserIndex2() == KIND_BODY ? int(reinterpret_cast<intptr_t>(co->getUserPointer())) - 1
                                                    : co->getUserIndex();
        };
        int d0 = direct(o0), d1 = direct(o1);
        if (d0 >= 0 && d1 >= 0) {
            // The manifold remembers its pair's place (checked by key, as
            // pairs move when others are removed); Bullet leaves the field alone.
            auto* mm = const_cast<btPersistentManifold*>(m);
            uint64_t key = PairTable::Key(uint32_t(d0), uint32_t(d1));
            auto& pairs = m_PairTable.Pairs();
            size_t cached = size_t(mm->m_companionIdA - 1);
            if (cached < pairs.size() && pairs[cached].key == key) {
                pairs[cached].stamp = m_Stamp;
                continue;
            }
            mm->m_companionIdA = MarkPair(uint32_t(d0), uint32_t(d1), false, m, d0) + 1;
            continue;
        }
        bool c0 = o0->getCollisionShape()->isCompound(), c1 = o1->getCollisionShape()->isCompound();
        for (int p = 0; p < np; ++p) {
            const btManifoldPoint& mp = m->getContactPoint(p);
            int s0 = -1, s1 = -1;
            if (ResolveCollider(o0, c0 ? mp.m_index0 : -1, &s0) && ResolveCollider(o1, c1 ? mp.m_index1 : -1, &s1))
                MarkPair(uint32_t(s0), uint32_t(s1), false, m, s0);
        }
    }
    ReportCrowdTouches();
}

void PhysicsWorld::Diff() {
    auto& pairs = m_PairTable.Pairs();
    for (auto& p : pairs) {
        if (p.stamp == m_Stamp) {
            if (p.trigger && p.entered && ((ListenersOf(p.a) | ListenersOf(p.b)) & HAS_TRIGGER_STAY)) {
                ContactEvent ev;
                ev.key = p.key;
                ev.a = p.a;
                ev.b = p.b;
                ev.genA = p.genA;
                ev.genB = p.genB;
                ev.type = ContactEvent::TRIGGER_STAY;
                m_Events[ContactEvent::TRIGGER_STAY].push_back(ev);
            }
        } else if (!p.ending) {
            p.ending = true;
            ContactEvent ev;
            ev.key = p.key;
            ev.a = p.a;
            ev.b = p.b;
            ev.genA = p.genA;
            ev.genB = p.genB;
            ev.type = p.trigger ? ContactEvent::TRIGGER_EXIT : ContactEvent::COLLISION_EXIT;
            m_Events[ev.type].push_back(ev);
        }
    }
}

void PhysicsWorld::Deliver() {
    m_Delivering = true;
    struct Done {
        PhysicsWorld* w;
        ~Done() {
            w->m_Delivering = false;
            for (auto& list : w->m_Events) list.clear();
        }
    } done{this};
    for (int type = 0; type < 5; ++type) {
        auto& list = m_Events[type];
        // Callbacks never add events: new ones come only from the next step.
        for (size_t i = 0; i < list.size(); ++i) DeliverOne(list[i]);
    }
}

void PhysicsWorld::DeliverOne(const ContactEvent& ev) {
    int idx = m_PairTable.Find(ev.key);
    if (idx < 0) return;
    ContactPair& p = m_PairTable.Pairs()[size_t(idx)];
    if (p.genA != ev.genA || p.genB != ev.genB) return;
    Collider* ca = LiveCollider(ev.a, ev.genA);
    Collider* cb = LiveCollider(ev.b, ev.genB);
    if (!ca || !cb) return;
    Rigidbody* ra = BodyOf(ev.a);
    Rigidbody* rb = BodyOf(ev.b);
    bool exit = ev.type == ContactEvent::TRIGGER_EXIT || ev.type == ContactEvent::COLLISION_EXIT;
    if (exit) {
        if (!p.ending) return;
        bool entered = p.entered;
        m_Colliders[ev.a].pairCount--;
        m_Colliders[ev.b].pairCount--;
        m_PairTable.RemoveAt(idx);
        if (!entered) return;
        Notify(ca, ra, cb, rb, ev.type, &ev, true);
        if (!ca->IsDestroyed() && !cb->IsDestroyed()) Notify(cb, rb, ca, ra, ev.type, &ev, false);
        return;
    }
    if (p.ending) return;
    if (ev.type == ContactEvent::TRIGGER_STAY ? !p.entered : p.entered) return;
    p.entered = true;
    Notify(ca, ra, cb, rb, ev.type, &ev, true);
    // The first side may have taken either collider out of the world.
    if (LiveCollider(ev.a, ev.genA) != ca || LiveCollider(ev.b, ev.genB) != cb) return;
    Notify(cb, rb, ca, ra, ev.type, &ev, false);
}

void PhysicsWorld::Notify(Collider* receiver, Rigidbody* receiverBody, Collider* other, Rigidbody* otherBody,
                          ContactEvent::Type type, const ContactEvent* ev, bool receiverIsA) {
    Collision col;
    bool isCollision = type == ContactEvent::COLLISION_ENTER || type == ContactEvent::COLLISION_EXIT;
    if (isCollision) {
        col.collider = other;
        col.rigidbody = otherBody;
        col.gameObject = otherBody ? otherBody->GetGameObject() : other->GetGameObject();
        col.transform = col.gameObject->GetTransform();
        if (ev && type == ContactEvent::COLLISION_ENTER) {
            float sign = receiverIsA ? 1.0f : -1.0f;
            col.relativeVelocity = ev->relativeVelocity * sign;
            col.contactCount = ev->contactCount;
            for (int i = 0; i < ev->contactCount; ++i) {
                col.contacts[size_t(i)] = ev->contacts[size_t(i)];
                col.contacts[size_t(i)].normal *= sign;
            }
        }
    }
    GameObject* targets[2] = {receiver->GetGameObject(), nullptr};
    if (receiverBody && receiverBody->GetGameObject() != targets[0]) targets[1] = receiverBody->GetGameObject();
    const uint8_t wanted = type == ContactEvent::TRIGGER_ENTER     ? HAS_TRIGGER_ENTER
                           : type == ContactEvent::TRIGGER_STAY    ? HAS_TRIGGER_STAY
                           : type == ContactEvent::TRIGGER_EXIT    ? HAS_TRIGGER_EXIT
                           : type == ContactEvent::COLLISION_ENTER ? HAS_COLLISION_ENTER
                                                                   : HAS_COLLISION_EXIT;
    for (GameObject* go : targets) {
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy() || !(go->ContactCallbacks() & wanted)) continue;
        const auto& comps = go->Components();
        for (size_t i = 1; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->IsDestroyed() || !(c->CallbackFlags() & wanted)) continue;
            switch (type) {
            case ContactEvent::TRIGGER_ENTER:
                m_Engine.SafeCall(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
                break;
            case ContactEvent::TRIGGER_STAY:
                m_Engine.SafeCall(c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); });
                break;
            case ContactEvent::TRIGGER_EXIT:
                m_Engine.SafeCall(c, "OnTriggerExit", [&] { c->OnTriggerExit(*other); });
                break;
            case ContactEvent::COLLISION_ENTER:
                m_Engine.SafeCall(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
                break;
            case ContactEvent::COLLISION_EXIT:
                m_Engine.SafeCall(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- queries

namespace {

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

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (only && proxy->m_clientObject != only) return false;
        // Slab test of the ray against the proxy's box.
        float tmin = 0, tmax = 1;
        btVector3 d = to - from;
        for (int i = 0; i < 3; ++i) {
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
        return tmin <= m_closestHitFraction;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = -1;
        if (r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1) child = r.m_localShapeInfo->m_triangleIndex;
        Collider* c = resolve(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        if (c->IsTrigger() && !hitTriggers) return m_closestHitFraction;
        if (!(mask & LayerMask::Bit(c->GetGameObject()->GetLayer()))) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = float(r.m_hitFraction) * length;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal = SafeNormalize(FromBt(n));
        if (all) {
            all->push_back(hit);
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
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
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
        if (!e.object && (e.body < 0 || !m_Bodies[size_t(e.body)].body || m_Bodies[size_t(e.body)].crowd >= 0)) {
            RaycastHit hit;
            RaycastCrowd(Ray{ray.origin, dir}, length, LayerMask::EVERYTHING, &hit, nullptr, only->m_Slot);
            if (!hit.collider) return false;
            if (closest) *closest = hit;
            return true;
        }
        cb.only = e.object ? e.object.get() : m_Bodies[size_t(e.body)].body.get();
        cb.hitTriggers = true;
        cb.mask = LayerMask::EVERYTHING;
        cb.all = nullptr;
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
        std::sort(all->begin(), all->end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return !all->empty();
    }
    if (!cb.best.collider) return false;
    if (closest) *closest = cb.best;
    return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t mask, QueryTriggerInteraction q,
                                std::vector<Collider*>* out, bool stopAtFirst) {
    gContactBreakingThreshold = m_Settings.contactBreakingThreshold;
    bool hitTriggers = q == QueryTriggerInteraction::Collide ||
                       (q == QueryTriggerInteraction::UseGlobal && m_Settings.queriesHitTriggers);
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
            ShapeRef cr{&c.dims, c.shape, WorldPose(c), c.object.get()};
            if (!Overlaps(probe, cr)) continue;
            ++count;
            if (out) out->push_back(c.collider);
            if (stopAtFirst) return count;
        }
    }
    return count + OverlapCrowd(center, r, mask, out, stopAtFirst);
}

// ---------------------------------------------------------------- pointer

void PhysicsWorld::PointerPick() {
    if (!cameraProvider) return;
    bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    if (!down && !up) return;
    auto pick = [&]() -> Collider* {
        Vector2 pos = Input::MousePosition();
        std::optional<CameraView> view = cameraProvider();
        if (!view) return nullptr;
        Ray ray = ScreenPointToRay(*view, pos, Vector2(float(m_Engine.screenWidth), float(m_Engine.screenHeight)));
        RaycastHit hit;
        float far = view->farClip - view->nearClip;
        if (!Raycast(ray, far, DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::Collide, &hit, nullptr)) return nullptr;
        return hit.collider;
    };
    auto send = [&](Collider* c, void (MouseHandler::*fn)(), const char* name) {
        GameObject* targets[2] = {c->GetGameObject(), nullptr};
        if (Rigidbody* rb = AttachedBody(c); rb && rb->GetGameObject() != targets[0]) targets[1] = rb->GetGameObject();
        for (GameObject* go : targets) {
            if (!go || !go->ActiveInHierarchy()) continue;
            const auto& comps = go->Components();
            for (size_t i = 1; i < comps.size(); ++i)
                if (auto* h = dynamic_cast<MouseHandler*>(comps[i].get()); h && !comps[i]->IsDestroyed()) {
                    Component* comp = comps[i].get();
                    m_Engine.SafeCall(comp, name, [&] { (h->*fn)(); });
                }
        }
    };
    if (down) {
        m_Pressed.Reset();
        if (!Input::IsPointerOverGui(Input::MousePosition()))
            if (Collider* c = pick()) {
                m_Pressed = Ref<Collider>(c);
                send(c, &MouseHandler::OnMouseDown, "OnMouseDown");
            }
    }
    if (up) {
        Collider* pressed = m_Pressed.Get();
        m_Pressed.Reset();
        if (!pressed) return;
        send(pressed, &MouseHandler::OnMouseUp, "OnMouseUp");
        if (!pressed->IsDestroyed() && pick() == pressed)
            send(pressed, &MouseHandler::OnMouseUpAsButton, "OnMouseUpAsButton");
    }
}

} // namespace engine::detail
