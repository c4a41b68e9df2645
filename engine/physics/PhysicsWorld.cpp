// The world itself: lifetime, pools, settings, the step and pointer picking.
//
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
//  - Manifold and algorithm pools that grow with Bullet's bodies, so a full
//    ladle does not allocate per step and a scene without one starts fast.
// Bodies marked as crowd members skip all of this: the crowd solver
// (CrowdSolver.h, PhysicsCrowd.cpp) steps them after Bullet's step.
#include "engine/physics/PhysicsWorld.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/physics/MouseHandler.h"
#include <algorithm>
#include <stdexcept>
#include <string>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// The crowd solver's figure is also kept in thread CPU time, which a shared
// machine does not inflate.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// Manifold and algorithm pools to begin with; they grow with the number of
// Bullet's bodies (GrowPools), so a scene without a crowd in Bullet does not
// pay for one at start-up.
constexpr int FIRST_POOL_SIZE = 1024;

} // namespace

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

// Bullet keeps the contact-breaking threshold in a process-wide variable that
// also pads every box it computes, and other worlds in the process (a second
// engine, a benchmark's raw copy) may set their own: this is the one place
// the layer sets it, called before each piece of work that reaches Bullet.
void PhysicsWorld::UseThreshold() const { gContactBreakingThreshold = m_Settings.contactBreakingThreshold; }

PhysicsWorld* PhysicsWorld::TryGet() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : m_Engine(Engine::Get()) {
    m_LayerMatrix.fill(0xFFFFFFFFu);
    m_PoolSize = FIRST_POOL_SIZE;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = m_PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = m_PoolSize;
    m_Config = std::make_unique<btDefaultCollisionConfiguration>(info);
    m_Dispatcher = std::make_unique<btCollisionDispatcher>(m_Config.get());
    m_Filter = std::make_unique<Filter>();
    auto bp = std::make_unique<btAxisSweep3>(ToBt(m_Settings.worldMin), ToBt(m_Settings.worldMax),
                                             static_cast<unsigned short>(m_Settings.maxObjects), nullptr, true);
    bp->getOverlappingPairCache()->setOverlapFilterCallback(m_Filter.get());
    m_Broadphase = std::move(bp);
    m_Solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_World = std::make_unique<SweptDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                                   m_Config.get());
    m_World->setGravity(ToBt(m_Settings.gravity));
    m_World->setForceUpdateAllAabbs(false);  // statics are updated when they move
    UseThreshold();
    m_World->getSolverInfo().m_numIterations = m_Settings.solverIterations;

    m_ProbeSphere = std::make_unique<btSphereShape>(1.0f);
    m_ProbeA = std::make_unique<btCollisionObject>();
    m_ProbeB = std::make_unique<btCollisionObject>();
    m_Colliders.reserve(1024);
    m_Bodies.reserve(1024);
    for (auto& list : m_Events) list.reserve(1024);
    m_StepHook = m_Engine.AddHook(EngineSystem::Physics, [this](float dt) { Step(dt); });
    m_DeliverHook = m_Engine.AddHook(EngineSystem::ContactDelivery, [this](float) { DeliverStep(); });
    m_PickHook = m_Engine.AddHook(EngineSystem::PointerPicking, [this](float) { PointerPick(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Components are gone by now (the engine releases objects before hooks).
    for (auto& b : m_Bodies)
        if (b.body && b.inWorld) m_World->removeRigidBody(b.body.get());
    for (auto& e : m_Colliders)
        if (e.object && e.dense >= 0) m_World->removeCollisionObject(e.object.get());
    m_Bodies.clear();
    m_Colliders.clear();
    m_World.reset();
    m_Engine.RemoveHook(m_StepHook);
    m_Engine.RemoveHook(m_DeliverHook);
    m_Engine.RemoveHook(m_PickHook);
}

void PhysicsWorld::FlushPending() {
    if (m_PendingBodies.empty()) return;
    UseThreshold();
    for (int slot : m_PendingBodies) {
        BodyEntry& b = m_Bodies[size_t(slot)];
        if (!b.inUse || b.inWorld || b.crowd >= 0 || !b.body) continue;
        AddBodyToWorld(b);
        ApplyBodyProps(b);  // addRigidBody resets the gravity
    }
    m_PendingBodies.clear();
}

// A few manifolds and algorithms per body keep a settled crowd out of the
// heap; when the bodies outgrow the pools, the dispatcher is rebuilt with
// bigger ones (objects leave the world, taking their pairs back to the old
// pools, and come back; contacts begin again at the next step).
void PhysicsWorld::GrowPools() {
    const int needed = 4 * int(m_DenseBodies.size());
    if (needed <= m_PoolSize) return;
    int size = m_PoolSize;
    while (size < 2 * needed) size *= 2;
    for (int bi : m_DenseBodies)
        if (m_Bodies[size_t(bi)].inWorld) m_World->removeRigidBody(m_Bodies[size_t(bi)].body.get());
    for (int c : m_Statics) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
    for (int c : m_Triggers) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = size;
    info.m_defaultMaxCollisionAlgorithmPoolSize = size;
    auto config = std::make_unique<btDefaultCollisionConfiguration>(info);
    auto dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    m_World->SetDispatcher(dispatcher.get());
    m_Dispatcher = std::move(dispatcher);
    m_Config = std::move(config);
    m_PoolSize = size;
    for (int bi : m_DenseBodies)
        if (m_Bodies[size_t(bi)].inWorld) {
            AddBodyToWorld(m_Bodies[size_t(bi)]);
            ApplyBodyProps(m_Bodies[size_t(bi)]);
        }
    for (int c : m_Statics) AddStaticToWorld(m_Colliders[size_t(c)]);
    for (int c : m_Triggers) AddStaticToWorld(m_Colliders[size_t(c)]);
}

// ---------------------------------------------------------------- settings

// btAxisSweep3 keeps handles in 16 bits, one of them a sentinel.
constexpr int MAX_SWEEP_HANDLES = 32766;

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
    PhysicsSettings s = settings;
    s.maxObjects = std::clamp(s.maxObjects, 1, MAX_SWEEP_HANDLES);
    const size_t inWorld = m_DenseBodies.size() + m_Statics.size() + m_Triggers.size();
    if (size_t(s.maxObjects) < inWorld)
        throw std::length_error("Physics settings: a capacity of " + std::to_string(s.maxObjects) + " is below the " +
                                std::to_string(inWorld) + " bodies and colliders in the world");
    bool bounds = s.worldMin != m_Settings.worldMin || s.worldMax != m_Settings.worldMax ||
                  s.maxObjects != m_Settings.maxObjects;
    bool crowd = s.crowdSolver != m_Settings.crowdSolver;
    m_Settings = s;
    if (crowd) {
        std::vector<Ref<Rigidbody>> marked;
        for (const BodyEntry& b : m_Bodies)
            if (b.inUse && b.rb->m_CrowdMember) marked.emplace_back(b.rb);
        for (auto& rb : marked)
            if (rb && rb->m_Slot >= 0) Migrate(rb.Get(), true);
    }
    UseThreshold();
    m_World->setGravity(ToBt(s.gravity));
    m_World->getSolverInfo().m_numIterations = std::max(1, s.solverIterations);
    if (bounds) {
        FlushPending();
        for (int bi : m_DenseBodies) m_World->removeRigidBody(m_Bodies[size_t(bi)].body.get());
        for (int c : m_Statics) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
        for (int c : m_Triggers) m_World->removeCollisionObject(m_Colliders[size_t(c)].object.get());
        auto bp = std::make_unique<btAxisSweep3>(ToBt(s.worldMin), ToBt(s.worldMax), static_cast<unsigned short>(s.maxObjects),
                                                 nullptr, true);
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
    s.crowdPasses = m_Crowd.Passes();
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
    UseThreshold();
    FlushPending();
    GrowPools();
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
    const double cpu0 = ThreadCpuMs();
    StepCrowd(dt);
    m_Times.crowdCpuMs += ThreadCpuMs() - cpu0;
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
}

void PhysicsWorld::DeliverStep() {
    const auto t0 = std::chrono::steady_clock::now();
    Deliver();
    m_Times.callbacksMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void PhysicsWorld::SyncTransforms() {
    UseThreshold();
    FlushPending();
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
