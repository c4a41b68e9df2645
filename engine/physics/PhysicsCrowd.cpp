// Crowd members in the physics world: which bodies the crowd solver steps,
// the shapes it meets, and how its members take part in triggers, collision
// reports and queries like every other body.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Lanes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {
constexpr uint8_t COLLISION_CALLBACKS = HAS_COLLISION_ENTER | HAS_COLLISION_EXIT;
}

int PhysicsWorld::CrowdIndex(const Rigidbody* rb) const {
    return rb->m_Slot >= 0 ? m_Bodies[size_t(rb->m_Slot)].crowd : -1;
}

CrowdSolver::Tuning PhysicsWorld::CrowdTuning() const {
    CrowdSolver::Tuning t;
    t.iterations = std::max(1, m_Settings.solverIterations);
    t.gravity = m_Settings.gravity;
    t.sleepLinear = m_Settings.sleepLinearVelocity;
    t.sleepAngular = m_Settings.sleepAngularVelocity;
    return t;
}

uint8_t PhysicsWorld::ListenersOf(uint32_t slot) const {
    const ColliderEntry& e = m_Colliders[slot];
    if (!e.collider) return 0;
    uint8_t f = e.collider->GetGameObject()->ContactCallbacks();
    if (e.body >= 0 && m_Bodies[size_t(e.body)].inUse) f |= m_Bodies[size_t(e.body)].rb->GetGameObject()->ContactCallbacks();
    return f;
}

// A dynamic body marked as a crowd member whose colliders in the world come
// to one sphere on its own object, centred on it.
bool PhysicsWorld::WantsCrowd(Rigidbody* rb, const Collider* adding) const {
    if (!m_Settings.crowdSolver || !rb->m_CrowdMember || rb->m_Kinematic) return false;
    int spheres = 0;
    for (Collider* c : rb->GetGameObject()->GetComponentsInChildren<Collider>()) {
        if (c != adding && c->m_Slot < 0 && !c->IsActiveAndEnabled()) continue;
        // Colliders under another body belong to that one.
        Rigidbody* nearest = nullptr;
        for (const Transform* t = c->GetTransform(); t && !nearest; t = t->GetParent())
            for (const auto& comp : t->GetGameObject()->Components())
                if (auto* other = dynamic_cast<Rigidbody*>(comp.get());
                    other && (other == rb || (other->m_Slot >= 0 && !other->IsDestroyed()))) {
                    nearest = other;
                    break;
                }
        if (nearest != rb) continue;
        if (c->m_Trigger || c->GetGameObject() != rb->GetGameObject()) return false;
        ShapeDesc d = c->Describe();
        if (d.kind != ShapeDesc::SPHERE || d.center != Vector3(0) || ++spheres > 1) return false;
    }
    return true;
}

void PhysicsWorld::AddCrowdBody(Rigidbody* rb, int slot) {
    BodyEntry& b = m_Bodies[size_t(slot)];
    Transform* t = b.transform;
    b.crowd = m_Crowd.Add(slot, t->Position(), t->Rotation());
    m_CrowdJoined = true;  // its layer and listeners are read at the next step
    b.syncedVersion = Consume(t);
    const size_t i = size_t(b.crowd);
    m_Crowd.transform[i] = t;
    m_Crowd.syncedVersion[i] = b.syncedVersion;
    m_Crowd.layer[i] = b.layer;
    m_Crowd.group[i] = 1u << b.layer;
    m_Crowd.mask[i] = m_LayerMatrix[size_t(b.layer)];
    rb->m_Slot = slot;
    ApplyCrowdProps(b);
    m_Crowd.velocity[i] = rb->m_Velocity * m_Crowd.linearFactor[i];
    m_Crowd.angularVelocity[i] = rb->m_AngularVelocity * m_Crowd.angularFactor[i];
    // Colliders already in the world that now belong to this body.
    for (Collider* c : rb->GetGameObject()->GetComponentsInChildren<Collider>())
        if (c->m_Slot >= 0 && FindOwnerBody(c) == rb) Rehome(c->m_Slot);
}

void PhysicsWorld::RemoveCrowdMember(BodyEntry& b) {
    const size_t i = size_t(b.crowd);
    if (b.rb) {
        b.rb->m_Velocity = m_Crowd.velocity[i];
        b.rb->m_AngularVelocity = m_Crowd.angularVelocity[i];
    }
    int moved = m_Crowd.Remove(b.crowd);
    if (moved >= 0) m_Bodies[size_t(moved)].crowd = b.crowd;
    b.crowd = -1;
}

bool PhysicsWorld::AttachCrowdCollider(int slot, int body) {
    BodyEntry& b = m_Bodies[size_t(body)];
    ColliderEntry& e = m_Colliders[size_t(slot)];
    e.childIndex = -1;
    e.localPose = btTransform::getIdentity();
    m_Crowd.collider[size_t(b.crowd)] = slot;
    ApplyCrowdProps(b);
    return true;
}

void PhysicsWorld::DetachCrowdCollider(int slot) {
    const ColliderEntry& e = m_Colliders[size_t(slot)];
    if (e.body < 0) return;
    BodyEntry& b = m_Bodies[size_t(e.body)];
    if (b.crowd < 0) return;
    if (m_Crowd.collider[size_t(b.crowd)] == slot) m_Crowd.collider[size_t(b.crowd)] = -1;
    ApplyCrowdProps(b);
}

void PhysicsWorld::ApplyCrowdProps(BodyEntry& b) {
    const size_t i = size_t(b.crowd);
    const Rigidbody* rb = b.rb;
    const int cs = m_Crowd.collider[i];
    const float mass = std::max(1e-6f, rb->m_Mass);
    const float r = cs >= 0 ? m_Colliders[size_t(cs)].dims.radius : 0.0f;
    m_Crowd.radius[i] = r;
    m_Crowd.invMass[i] = 1.0f / mass;
    // A solid sphere; a shapeless body gets Bullet's stand-in of a tenth of its mass.
    m_Crowd.invInertia[i] = 1.0f / (r > 0 ? 0.4f * mass * r * r : 0.1f * mass);
    m_Crowd.drag[i] = rb->m_Drag;
    m_Crowd.angularDrag[i] = rb->m_AngularDrag;
    if (cs >= 0) {
        const Collider* c = m_Colliders[size_t(cs)].collider;
        m_Crowd.friction[i] = c->m_Friction;
        m_Crowd.restitution[i] = c->m_Bounciness;
    }
    uint8_t& f = m_Crowd.flags[i];
    f = uint8_t(f & ~(CrowdSolver::GRAVITY | CrowdSolver::HAS_SHAPE));
    if (rb->m_UseGravity) f |= CrowdSolver::GRAVITY;
    if (cs >= 0) f |= CrowdSolver::HAS_SHAPE;
    if (rb->m_Detection == CollisionDetectionMode::Continuous) f |= CrowdSolver::CONTINUOUS;
    else f &= uint8_t(~CrowdSolver::CONTINUOUS);
    uint32_t c = rb->m_Constraints;
    m_Crowd.linearFactor[i] = Vector3(c & FREEZE_POSITION_X ? 0 : 1, c & FREEZE_POSITION_Y ? 0 : 1, c & FREEZE_POSITION_Z ? 0 : 1);
    m_Crowd.angularFactor[i] = Vector3(c & FREEZE_ROTATION_X ? 0 : 1, c & FREEZE_ROTATION_Y ? 0 : 1, c & FREEZE_ROTATION_Z ? 0 : 1);
    m_Crowd.MarkMoved();
}

void PhysicsWorld::Migrate(Rigidbody* rb, bool allowCrowd) {
    Ref<Rigidbody> keep(rb);
    RemoveBody(rb, true);
    if (keep && rb->IsActiveAndEnabled()) AddBody(rb, allowCrowd);
}

void PhysicsWorld::CrowdFlagChanged(Rigidbody* rb) {
    if (rb->m_Slot < 0) return;
    if (WantsCrowd(rb, nullptr) != (CrowdIndex(rb) >= 0)) Migrate(rb, true);
}

// Transforms moved by code, queued moves, layers and listeners, read once a
// step; layers and listeners only after some object's changed.
void PhysicsWorld::SyncCrowd(float, bool stepping) {
    const int n = m_Crowd.Count();
    const uint64_t settings = m_Engine.ObjectSettingsVersion();
    const bool reread = stepping && (settings != m_CrowdSettingsVersion || m_CrowdJoined);
    if (stepping) {
        m_CrowdSettingsVersion = settings;
        m_CrowdJoined = false;
    }
    // Transforms lie all over the heap: ask for the ones a few places ahead.
    constexpr int AHEAD = 8;
    for (int k = 0; k < n; ++k) {
        const size_t i = size_t(k);
        if (k + AHEAD < n) __builtin_prefetch(m_Crowd.transform[i + AHEAD]->PoseLine());
        Transform* t = m_Crowd.transform[i];
        if (reread) {
            GameObject* go = t->GetGameObject();
            int layer = go->GetLayer() & 31;
            if (layer != m_Crowd.layer[i]) {
                m_Crowd.layer[i] = layer;
                m_Crowd.group[i] = 1u << layer;
                m_Crowd.mask[i] = m_LayerMatrix[size_t(layer)];
            }
            uint8_t& f = m_Crowd.flags[i];
            if (go->ContactCallbacks() & COLLISION_CALLBACKS) f |= CrowdSolver::WANTS_TOUCHES;
            else f &= uint8_t(~CrowdSolver::WANTS_TOUCHES);
        }
        if (t->ChangeVersion() != m_Crowd.syncedVersion[i]) {
            m_Crowd.position[i] = t->Position();
            m_Crowd.rotation[i] = t->Rotation();
            m_Crowd.syncedVersion[i] = Consume(t);
            m_Crowd.Wake(k);
            m_Crowd.MarkMoved();
        }
        if (stepping && (m_Crowd.flags[i] & CrowdSolver::MOVE_QUEUED)) {
            BodyEntry& b = m_Bodies[size_t(m_Crowd.body[i])];
            if (b.hasMovePosition) m_Crowd.position[i] = b.movePosition;
            if (b.hasMoveRotation) m_Crowd.rotation[i] = b.moveRotation;
            b.hasMovePosition = b.hasMoveRotation = false;
            m_Crowd.flags[i] &= uint8_t(~CrowdSolver::MOVE_QUEUED);
            m_Crowd.flags[i] |= CrowdSolver::MOVED;
            m_Crowd.Wake(k);
            m_Crowd.MarkMoved();
        }
    }
}

// Every static collider and every Bullet body's solid, placed after Bullet's
// step (kinematic bodies then carry the velocity of their move).
void PhysicsWorld::GatherObstacles() {
    m_Obstacles.clear();
    auto add = [&](int slot, const btTransform& pose, const btVector3& lin, const btVector3& ang, const btVector3& origin,
                   int layer) {
        const ColliderEntry& e = m_Colliders[size_t(slot)];
        if (!e.shape || e.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return;
        CrowdObstacle o;
        switch (e.dims.kind) {
        case ShapeDesc::SPHERE:
            o.kind = CrowdObstacle::SPHERE;
            o.radius = e.dims.radius;
            break;
        case ShapeDesc::BOX:
            o.kind = CrowdObstacle::BOX;
            o.halfExtents = FromBt(e.dims.halfExtents);
            break;
        case ShapeDesc::CAPSULE:
            o.kind = CrowdObstacle::CAPSULE;
            o.radius = e.dims.radius;
            o.halfHeight = e.dims.halfHeight;
            o.axis = e.dims.axis;
            break;
        case ShapeDesc::MESH:
            o.kind = e.shape->isConcave() ? CrowdObstacle::MESH : CrowdObstacle::CONVEX;
            o.shape = e.shape;
            break;
        }
        o.position = FromBt(pose.getOrigin());
        o.rotation = FromBt(pose.getRotation());
        btVector3 mn, mx;
        e.shape->getAabb(pose, mn, mx);
        o.aabbMin = FromBt(mn);
        o.aabbMax = FromBt(mx);
        o.linearVelocity = FromBt(lin);
        o.angularVelocity = FromBt(ang);
        o.origin = FromBt(origin);
        o.friction = e.collider->m_Friction;
        o.restitution = e.collider->m_Bounciness;
        o.group = 1u << layer;
        o.mask = m_LayerMatrix[size_t(layer)];
        o.collider = slot;
        o.wantsTouches = ListenersOf(uint32_t(slot)) & COLLISION_CALLBACKS;
        m_Obstacles.push_back(o);
    };
    const btVector3 zero(0, 0, 0);
    for (int s : m_Statics) {
        const ColliderEntry& e = m_Colliders[size_t(s)];
        add(s, e.object->getWorldTransform(), zero, zero, e.object->getWorldTransform().getOrigin(), e.layer);
    }
    for (int bi : m_DenseBodies) {
        const BodyEntry& b = m_Bodies[size_t(bi)];
        const btRigidBody* body = b.body.get();
        for (int s : b.solids)
            add(s, WorldPose(m_Colliders[size_t(s)]), body->getLinearVelocity(), body->getAngularVelocity(),
                body->getCenterOfMassPosition(), b.layer);
    }
}

void PhysicsWorld::StepCrowd(float dt) {
    if (m_Crowd.Count() == 0) return;
    GatherObstacles();
    m_Crowd.Step(dt, CrowdTuning(), m_Obstacles, true);
    if (m_Crowd.Reordered())
        for (int i = 0; i < m_Crowd.Count(); ++i) m_Bodies[size_t(m_Crowd.body[size_t(i)])].crowd = i;
}

void PhysicsWorld::WriteBackCrowd() {
    const int n = m_Crowd.Count();
    // Transforms lie all over the heap: ask for the next ones while this one
    // is written (the write is a few stores; the wait for memory is the cost).
    constexpr int AHEAD = 8;
    for (int k = 0; k < n; ++k) {
        const size_t i = size_t(k);
        if (k + AHEAD < n) __builtin_prefetch(m_Crowd.transform[i + AHEAD]->PoseLine(), 1);
        if (!(m_Crowd.flags[i] & CrowdSolver::MOVED)) continue;
        m_Crowd.flags[i] &= uint8_t(~CrowdSolver::MOVED);
        Transform* t = m_Crowd.transform[i];
        t->SetPositionAndRotation(m_Crowd.position[i], m_Crowd.rotation[i]);
        // Every move bumps the version, dirty or not: the world matrix is left
        // for whoever reads it (most kernels are never drawn between steps).
        m_Crowd.syncedVersion[i] = t->ChangeVersion();
    }
}


// Every member against every trigger's box in one pass over the members'
// positions, four boxes at a time: a level has a few triggers, most of them
// as wide as the pan, and the step has just moved every member (a grid would
// have to be built again first).
void PhysicsWorld::SweepCrowdTriggers() {
    const size_t triggers = m_Triggers.size();
    if (m_CrowdBoxHits.size() < triggers) m_CrowdBoxHits.resize(triggers);
    for (size_t ti = 0; ti < triggers; ++ti) m_CrowdBoxHits[ti].clear();
    const int count = m_Crowd.Count();
    if (count == 0 || triggers == 0) return;
    const size_t groups = (triggers + 3) / 4;
    // Lanes without a trigger get an empty box.
    m_TriggerBoxes.assign(groups * 24, 0.0f);
    for (size_t g = 0; g < groups; ++g)
        for (size_t l = 0; l < 4; ++l) {
            float* box = &m_TriggerBoxes[g * 24];
            const size_t ti = g * 4 + l;
            if (ti >= triggers) {
                for (int a = 0; a < 3; ++a) box[a * 4 + l] = INFINITY, box[(3 + a) * 4 + l] = -INFINITY;
                continue;
            }
            const btBroadphaseProxy* proxy = m_Colliders[size_t(m_Triggers[ti])].object->getBroadphaseHandle();
            for (int a = 0; a < 3; ++a) box[a * 4 + l] = proxy->m_aabbMin[a], box[(3 + a) * 4 + l] = proxy->m_aabbMax[a];
        }
    const Vector3* positions = m_Crowd.position.data();
    const float* radii = m_Crowd.radius.data();
    for (int i = 0; i < count; ++i) {
        const Vector3& p = positions[size_t(i)];
        const float r = radii[size_t(i)];
        const F4 lox = Splat(p.x - r), loy = Splat(p.y - r), loz = Splat(p.z - r);
        const F4 hix = Splat(p.x + r), hiy = Splat(p.y + r), hiz = Splat(p.z + r);
        for (size_t g = 0; g < groups; ++g) {
            const float* box = &m_TriggerBoxes[g * 24];
            const I4 in = (hix >= Load(box)) & (hiy >= Load(box + 4)) & (hiz >= Load(box + 8)) &
                          (lox <= Load(box + 12)) & (loy <= Load(box + 16)) & (loz <= Load(box + 20));
            if (!(in[0] | in[1] | in[2] | in[3])) continue;
            for (size_t l = 0; l < 4; ++l)
                if (in[l]) m_CrowdBoxHits[g * 4 + l].push_back(i);
        }
    }
}

// The exact test of the members in one trigger's box, then their pairs.
void PhysicsWorld::DetectCrowdTriggers(int ti) {
    std::vector<int>& hitsInBox = m_CrowdBoxHits[size_t(ti)];
    if (hitsInBox.empty()) return;
    const int ts = m_Triggers[size_t(ti)];
    const ColliderEntry& t = m_Colliders[size_t(ts)];
    const uint32_t tmask = m_LayerMatrix[size_t(t.collider->GetGameObject()->GetLayer() & 31)];
    const btTransform& tpose = t.object->getWorldTransform();
    ShapeRef tr{&t.dims, t.shape, tpose, t.object.get()};
    // Members are spheres on their body's centre, with the radius in the
    // crowd's arrays: against a box, sphere or capsule trigger the exact test
    // runs on those arrays alone.
    const ShapeDims& td = t.dims;
    // Members that pass stay at the front of the list, in order.
    size_t kept = 0;
    for (int i : hitsInBox) {
        const int cs = m_Crowd.collider[size_t(i)];
        if (cs < 0 || t.body == m_Crowd.body[size_t(i)] || !(m_Crowd.group[size_t(i)] & tmask)) continue;
        bool inside = false;
        if (!td.concave && SphereOverlaps(ToBt(m_Crowd.position[size_t(i)]), m_Crowd.radius[size_t(i)], td, tpose, inside)) {
            if (inside) hitsInBox[kept++] = i;
            continue;
        }
        const ColliderEntry& c = m_Colliders[size_t(cs)];
        // A sphere's turn does not change what it overlaps.
        const btTransform pose = c.dims.kind == ShapeDesc::SPHERE
                                     ? btTransform(btMatrix3x3::getIdentity(), ToBt(m_Crowd.position[size_t(i)]))
                                     : btTransform(ToBt(m_Crowd.rotation[size_t(i)]), ToBt(m_Crowd.position[size_t(i)]));
        ShapeRef cr{&c.dims, c.shape, pose, nullptr};
        if (Overlaps(tr, cr)) hitsInBox[kept++] = i;
    }
    hitsInBox.resize(kept);
    // Marking waits on the pair table: ask for the pairs a few hits ahead.
    constexpr size_t AHEAD = 8;
    const size_t hits = hitsInBox.size();
    for (size_t k = 0; k < hits; ++k) {
        if (k + AHEAD < hits)
            if (size_t h = size_t(m_Crowd.triggerHint[size_t(hitsInBox[k + AHEAD])][0]); h < m_PairTable.Size())
                __builtin_prefetch(m_PairTable.Keys() + h);
        const int member = hitsInBox[k];
        MarkTriggerHit(ts, m_Crowd.collider[size_t(member)], m_Crowd.triggerHint[size_t(member)]);
    }
}

void PhysicsWorld::ReportCrowdTouches() {
    for (const CrowdTouch& t : m_Crowd.Touches()) {
        int a = m_Crowd.collider[size_t(t.member)];
        int b = t.otherMember >= 0 ? m_Crowd.collider[size_t(t.otherMember)] : m_Obstacles[size_t(t.obstacle)].collider;
        if (a < 0 || b < 0) continue;
        int idx = m_PairTable.Find(PairTable::Key(uint32_t(a), uint32_t(b)));
        if (idx >= 0) {
            m_PairTable.Stamp(size_t(idx)) = m_Stamp;
            continue;
        }
        MarkPair(uint32_t(a), uint32_t(b), false, nullptr, -1, &t);
    }
}

void PhysicsWorld::RaycastCrowd(const Ray& ray, float length, uint32_t mask, RaycastHit* best,
                                std::vector<RaycastHit>* all, int onlySlot) {
    const int n = m_Crowd.Count();
    for (int k = 0; k < n; ++k) {
        const size_t i = size_t(k);
        const int cs = m_Crowd.collider[i];
        if (cs < 0 || (onlySlot >= 0 && cs != onlySlot)) continue;
        const Vector3 oc = ray.origin - m_Crowd.position[i];
        const float r = m_Crowd.radius[i];
        const float bq = glm::dot(oc, ray.direction), c = glm::dot(oc, oc) - r * r;
        // Rays starting inside a sphere do not hit it, as with Bullet's spheres.
        if (c <= 0 || bq > 0) continue;
        const float disc = bq * bq - c;
        if (disc < 0) continue;
        const float dist = -bq - std::sqrt(disc);
        if (dist > length) continue;
        // Layers read live, as for every collider.
        Collider* col = m_Colliders[size_t(cs)].collider;
        if (!(mask & LayerMask::Bit(col->GetGameObject()->GetLayer()))) continue;
        RaycastHit hit;
        hit.collider = col;
        hit.distance = dist;
        hit.point = ray.GetPoint(dist);
        hit.normal = (hit.point - m_Crowd.position[i]) / r;
        if (all) all->push_back(hit);
        else if (best && (!best->collider || dist < best->distance)) *best = hit;
    }
}

int PhysicsWorld::OverlapCrowd(const Vector3& center, float radius, uint32_t mask, std::vector<Collider*>* out,
                               bool stopAtFirst) {
    int count = 0;
    m_Crowd.ForEachInBox(center - Vector3(radius), center + Vector3(radius), [&](int k) {
        const size_t i = size_t(k);
        const int cs = m_Crowd.collider[i];
        if ((stopAtFirst && count > 0) || cs < 0) return;
        const Vector3 d = m_Crowd.position[i] - center;
        const float rr = radius + m_Crowd.radius[i];
        if (glm::dot(d, d) > rr * rr) return;
        Collider* col = m_Colliders[size_t(cs)].collider;
        if (!(mask & LayerMask::Bit(col->GetGameObject()->GetLayer()))) return;
        ++count;
        if (out) out->push_back(col);
    });
    return count;
}

} // namespace engine::detail
