// Bodies and shapes: building Bullet shapes from colliders, registering
// colliders and bodies, and keeping both in step with their components.
#include <stdexcept>
#include <string>
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// ---------------------------------------------------------------- shapes

void PhysicsWorld::BuildShape(ColliderEntry& e, bool dynamicOwner) {
    // Rebuilds the entry's shape from the collider's description and lossy scale. Replacing the
    // old shape and mesh frees them, so no Bullet object may still point at them: callers first
    // swap in another shape. The scale and centre stored here are what ColliderShapeChanged later
    // compares against for its fast paths.
    ShapeDesc d = e.collider->Describe();
    Vector3 s = e.transform->LossyScale();
    e.scale = s;
    e.center = d.center;
    e.mesh.reset();
    e.dims = ShapeDims{};
    e.dims.kind = d.kind;
    switch (d.kind) {
    case ShapeDesc::SPHERE: {
        // A negative radius or mirrored scale still gives a positive size, and the floor of 1e-4
        // keeps a zero one from collapsing. Radius 0.5 under a uniform scale of -2 gives 1.
        float r = std::max(1e-4f, std::fabs(d.radius) * MaxAbs(s));
        e.ownedShape = std::make_unique<btSphereShape>(r);
        e.dims.radius = r;
        break;
    }
    case ShapeDesc::BOX: {
        Vector3 he = glm::abs(d.size * s) * 0.5f;
        he = glm::max(he, Vector3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBt(he));
        // The margin shrinks with thin boxes so that it never exceeds half the smallest half
        // extent. A 1 x 0.02 x 1 box has half extents 0.5, 0.01, 0.5 and gets 0.005 instead of
        // 0.04.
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
        // Bullet wants the length of the cylindrical part only, so both caps are taken off the
        // scaled height. Height 2, radius 0.5, direction 1 and scale (1, 3, 1) give r = 0.5 and
        // mid = 6 - 1 = 5. A height below the diameter clamps to 0, which leaves a sphere.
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
        // A mesh without a full triangle still gets a shape, because the code after this hands
        // e.shape to Bullet without testing it. It is marked concave like a triangle mesh.
        if (!m || m->positions.empty() || m->indices.size() < 3) {
            Log::Warning("MeshCollider on \"" + e.collider->GetGameObject()->GetPath() + "\" has no triangles");
            e.ownedShape = std::make_unique<btEmptyShape>();
            e.dims.concave = true;
            break;
        }
        // Bullet does not support moving triangle meshes, so a dynamic owner gets the convex hull
        // even when the collider did not ask for it. The scale is baked into the points, and the
        // bounds are computed once after the last point rather than at each one.
        if (d.convex || dynamicOwner) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const auto& p : m->positions) hull->addPoint(ToBt(p * s), false);
            hull->recalcLocalAabb();
            e.ownedShape = std::move(hull);
            break;
        }
        // Bullet's vertex array keeps only pointers, so the holder owns the vertices, the indices
        // and the tree built over them, and must live as long as the shape does.
        auto h = std::make_unique<MeshHolder>();
        h->vertices.reserve(m->positions.size() * 3);
        for (const auto& p : m->positions) {
            h->vertices.push_back(p.x);
            h->vertices.push_back(p.y);
            h->vertices.push_back(p.z);
        }
        // A trailing incomplete triangle is cut off: 8 indices become 6, which is 2 triangles.
        h->indices.assign(m->indices.begin(), m->indices.end() - std::ptrdiff_t(m->indices.size() % 3));
        h->array = std::make_unique<btTriangleIndexVertexArray>(int(h->indices.size() / 3), h->indices.data(),
                                                                int(3 * sizeof(int)), int(m->positions.size()),
                                                                h->vertices.data(), int(3 * sizeof(btScalar)));
        h->bvh = std::make_unique<btBvhTriangleMeshShape>(h->array.get(), true);
        // The tree holds unscaled vertices. At scale 1 it serves as the shape itself; otherwise a
        // scaled wrapper refers to it, and e.mesh keeps the tree alive in both cases.
        if (glm::all(glm::equal(s, Vector3(1)))) {
            e.shape = h->bvh.get();
            e.ownedShape.reset();
        } else {
            e.ownedShape = std::make_unique<btScaledBvhTriangleMeshShape>(h->bvh.get(), ToBt(s));
        }
        e.mesh = std::move(h);
        e.dims.concave = true;
        // At scale 1 nothing is in ownedShape and e.shape already points into the mesh holder, so
        // the shared assignment at the end would overwrite it with null.
        if (!e.ownedShape) return;
        break;
    }
    }
    e.shape = e.ownedShape.get();
}

// Position and rotation only. Scale never enters a Bullet transform here, because BuildShape has
// already put it into the shape.
btTransform PhysicsWorld::BodyPoseFromTransform(const BodyEntry& b) const {
    return btTransform(ToBt(b.transform->Rotation()), ToBt(b.transform->Position()));
}

// The centre goes through the transform, so its offset follows the collider's scale and rotation,
// and the result is expressed in the owner's frame. With unrotated objects, an owner at (1, 0, 0)
// and a centre at (3, 0, 0) give an offset of (2, 0, 0). An identity owner yields the world pose.
btTransform PhysicsWorld::ColliderPoseRelative(const ColliderEntry& e, const btTransform& owner) const {
    btTransform world(ToBt(e.transform->Rotation()), ToBt(e.transform->TransformPoint(e.center)));
    return owner.inverse() * world;
}

btTransform PhysicsWorld::WorldPose(const ColliderEntry& e) const {
    // A trigger on a body has both an object and a body index; its own object is the one that
    // holds its pose, so it is asked first.
    if (e.object) return e.object->getWorldTransform();
    if (e.body >= 0) return m_Bodies[size_t(e.body)].body->getWorldTransform() * e.localPose;
    return btTransform::getIdentity();
}

// Moves the object only. Its broadphase box is refreshed by the AddStaticToWorld call that follows
// at both places in AddCollider and ColliderShapeChanged.
void PhysicsWorld::PlaceStatic(ColliderEntry& e) {
    e.object->setWorldTransform(ColliderPoseRelative(e, btTransform::getIdentity()));
    e.object->setInterpolationWorldTransform(e.object->getWorldTransform());
}

// ---------------------------------------------------------------- registration

int PhysicsWorld::NewColliderSlot() {
    // The slot freed last is handed out first, so a slot number alone does not identify a collider
    // over time. AddCollider therefore resets the entry and stamps it with a new generation.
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

// Walks from the collider's own object to the root and returns the nearest body that is registered
// and not destroyed. The answer changes as bodies come and go, so callers ask again after a
// migration or removal instead of keeping the old result.
Rigidbody* PhysicsWorld::FindOwnerBody(const Collider* c) const {
    for (const Transform* t = c->GetTransform(); t; t = t->GetParent())
        for (const auto& comp : t->GetGameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->m_Slot >= 0 && !rb->IsDestroyed())
                return rb;
    return nullptr;
}

void PhysicsWorld::AddStaticToWorld(ColliderEntry& e) {
    int layer = e.layer;
    // Each layer is one bit, so layer 3 has group 8, and the mask is that layer's row of the
    // matrix. A trigger's mask of 0 fails the usual two-way group and mask test against
    // everything.
    int group = int(1u << layer);
    int mask = e.trigger ? 0 : int(m_LayerMatrix[size_t(layer)]);
    UseThreshold();
    m_World->addCollisionObject(e.object.get(), group, mask);
    // Sweep and prune keeps a proxy's float box only from its first update.
    m_World->updateSingleAabb(e.object.get());
}

void PhysicsWorld::CheckRoom(const GameObject* go) const {
    // Sweep and prune has a fixed handle array: one more would be written past it.
    if (m_DenseBodies.size() + m_Statics.size() + m_Triggers.size() < size_t(m_Settings.maxObjects)) return;
    throw std::length_error("The physics world is full (" + std::to_string(m_Settings.maxObjects) +
                            " bodies and colliders): \"" + go->GetPath() + "\" was not added");
}

// Registers a collider in one of three ways: as the sphere of a crowd member, as part of its
// body's shape, or as a Bullet object of its own. The last is for colliders without a body and for
// triggers, even those on a body.
void PhysicsWorld::AddCollider(Collider* c) {
    if (c->m_Slot >= 0) return;
    // A collider a crowd member cannot carry sends its body to Bullet.
    if (Rigidbody* owner = FindOwnerBody(c); owner && m_Bodies[size_t(owner->m_Slot)].crowd >= 0) {
        const BodyEntry& ob = m_Bodies[size_t(owner->m_Slot)];
        ShapeDesc d = c->Describe();
        // A crowd member carries a single solid sphere, centred on the body's own object. A second
        // sphere, a box, a trigger or a sphere with an offset centre does not fit.
        bool fits = !c->m_Trigger && c->GetGameObject() == owner->GetGameObject() && d.kind == ShapeDesc::SPHERE &&
                    d.center == Vector3(0) && m_Crowd.collider[size_t(ob.crowd)] < 0;
        if (!fits) Migrate(owner, false);
    }
    // A solid on a body becomes part of the body's shape and needs no handle of its own. The owner
    // is looked up afresh because the migration above may have changed it.
    if (Rigidbody* owner = FindOwnerBody(c); !owner || c->m_Trigger) CheckRoom(c->GetGameObject());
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
    // Keeps the layer inside the 32 rows of the matrix and the shift below 32; layer 33 would wrap
    // to 1.
    e.layer = c->GetGameObject()->GetLayer() & 31;
    c->m_Slot = slot;
    Rigidbody* owner = FindOwnerBody(c);
    int body = owner ? owner->m_Slot : -1;
    // Only a dynamic owner forces meshes into hulls; with a kinematic body or none they can stay
    // triangle meshes.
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
    // The slot and kind let code that gets this object back from Bullet find its entry.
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
    // The entry remembers its place in the dense list, so RemoveCollider can take it out without
    // searching.
    e.dense = int(dense.size());
    dense.push_back(slot);
}

// Releases in order of dependence: the object points at the shape, and a scaled shape refers to
// the mesh. The caller must already have cleared the collider's m_Slot and taken the slot's
// contacts, since the next NewColliderSlot may hand this slot out again.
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
        // Fills the gap with the last element and corrects that element's index. Removing slot 4
        // from [4, 7, 9] gives [9, 7], and slot 9 now has dense 0. When the removed slot is itself
        // the last, it is written back and popped, so its index is cleared only afterwards.
        int last = dense.back();
        dense[size_t(e.dense)] = last;
        m_Colliders[size_t(last)].dense = e.dense;
        dense.pop_back();
        e.dense = -1;
    }
    // RemoveBody marks its entry as not in use before it removes the colliders, which skips a
    // pointless rebuild for each of them here.
    if (e.body >= 0 && m_Bodies[size_t(e.body)].inUse) {
        BodyEntry& b = m_Bodies[size_t(e.body)];
        std::erase(e.trigger ? b.triggers : b.solids, slot);
        if (!e.trigger && b.crowd >= 0) DetachCrowdCollider(slot);
        else if (!e.trigger) RebuildBody(e.body);
    }
    c->m_Slot = -1;
    // Contacts are taken out while the slot still belongs to this collider; after FreeCollider the
    // same number could stand for another one.
    std::vector<Ended> ended = TakeContacts(slot);
    FreeCollider(slot);
    if (!notify || ended.empty()) return;
    // A collider that is switched off or whose object goes inactive stays
    // nameable, so its exits wait for the step's delivery phase like every
    // other contact; one being destroyed cannot be named later, so its
    // exits go out now.
    if (c->GetGameObject()->IsBeingDestroyed()) DeliverEnded(c, body, ended);
    else QueueEnded(c, body, ended);
}

// Removal without exit callbacks and without reading transforms. A solid on a body cannot go
// through RemoveCollider, because that ends in RebuildBody, which reads the transforms of the body
// and its colliders.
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
        // The body leaves the world while its shape changes, so no pair made for the old shape
        // outlives it. It returns with group and mask 0, which the usual filter matches with
        // nothing.
        if (b.inWorld) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.body->setUserPointer(nullptr);
        b.compound.reset();
        std::erase(b.solids, slot);
        if (b.inWorld) m_World->addRigidBody(b.body.get(), 0, 0);
    }
    c->m_Slot = -1;
    TakeContacts(slot);
    FreeCollider(slot);
}

// Takes the cheapest way that is still correct: a sphere that changes only its radius is edited in
// place, other changes on a static or trigger rebuild its shape, and on a Bullet body they rebuild
// the body. A crowd sphere that no longer fits is registered anew.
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
            // The child's pose is unchanged, but setting it again makes the compound recompute its
            // bounds from the new radius. The inertia below also depends on the radius.
            if (b.compound) b.compound->updateChildTransform(e.childIndex, e.localPose, true);
            UpdateMassProps(b);
            if (b.inWorld) m_World->updateSingleAabb(b.body.get());
            b.body->activate(true);
        }
        return;
    }
    if (e.object) {
        m_World->removeCollisionObject(e.object.get());
        // The probe sphere stands in while BuildShape frees the old shape, so the object never
        // points at freed memory.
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
        if (b.inWorld) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.compound.reset();
        BuildShape(e, !b.rb->m_Kinematic);
        // RebuildBody takes the body out of the world when inWorld is set, so the body has to be
        // in it again. Group and mask 0 serve for this moment; the rebuild adds it back with its
        // real layer.
        if (b.inWorld) m_World->addRigidBody(b.body.get(), 0, 0);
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
        // A Bullet body has a single friction and bounciness, taken from its first solid, and the
        // rebuild picks them up again.
        RebuildBody(e.body);
    }
}

// Removes the collider and registers it again, so that its owner and the way it is held are
// decided afresh. The state is tested after the removal because exit callbacks can run inside it
// and switch the collider off.
void PhysicsWorld::Rehome(int slot) {
    Collider* c = m_Colliders[size_t(slot)].collider;
    RemoveCollider(c, true);
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->GetGameObject()->ActiveInHierarchy()) AddCollider(c);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBodyToWorld(BodyEntry& b) {
    // Adding the body lets Bullet reset its gravity, so callers that re-add a body run
    // ApplyBodyProps afterwards.
    b.inWorld = true;
    int group = int(1u << b.layer);
    int mask = int(m_LayerMatrix[size_t(b.layer)]);
    UseThreshold();
    m_World->addRigidBody(b.body.get(), group, mask);
    m_World->updateSingleAabb(b.body.get());
}

// Bullet stores group and mask when an object is added, so a change of layer or matrix takes
// effect only by removing the body and adding it again.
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
        // Bullet reads a mass of 0 as immovable, so a dynamic body always keeps at least a tiny
        // one.
        float mass = std::max(1e-6f, b.rb->m_Mass);
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = body->getCollisionShape();
        // Bullet cannot compute inertia for empty or concave shapes. The substitute is that of a
        // solid sphere of radius 0.5, 0.4 * m * 0.25, so mass 2 gives 0.2 on each axis.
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
    // The flag stops Bullet from writing the world's gravity back into this body when it is added
    // or when the world's gravity is set.
    int flags = body->getFlags();
    if (rb->m_UseGravity) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(m_World->getGravity());
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    uint32_t c = rb->m_Constraints;
    // A factor of 0 cancels motion along or about a frozen world axis; 1 leaves it free.
    body->setLinearFactor(btVector3(c & FREEZE_POSITION_X ? 0 : 1, c & FREEZE_POSITION_Y ? 0 : 1, c & FREEZE_POSITION_Z ? 0 : 1));
    body->setAngularFactor(btVector3(c & FREEZE_ROTATION_X ? 0 : 1, c & FREEZE_ROTATION_Y ? 0 : 1, c & FREEZE_ROTATION_Z ? 0 : 1));
    body->setDamping(0, 0);  // our own rule, applied before each step
    body->setSleepingThresholds(m_Settings.sleepLinearVelocity, m_Settings.sleepAngularVelocity);
    int cf = body->getCollisionFlags();
    if (rb->m_Kinematic) {
        body->setCollisionFlags(cf | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must stay awake. When it turns dynamic again the state is forced, since
        // Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, and the body could then
        // never sleep.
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
        // Half extents of (1, 0.5, 2) give r = 0.5, so sweeping starts above 0.25 per step with a
        // sphere of radius 0.4. Zeros in the other branch switch it off.
        body->setCcdMotionThreshold(0.5f * r);
        body->setCcdSweptSphereRadius(0.8f * r);
    } else {
        body->setCcdMotionThreshold(0);
        body->setCcdSweptSphereRadius(0);
    }
}

// Assembles the body's shape from its current solids. The body leaves the world and is put on the
// empty shape first, because the old compound is destroyed here. No solids leave it empty, a
// single solid lying exactly on the body is used directly, and anything else becomes a compound.
void PhysicsWorld::RebuildBody(int bi) {
    BodyEntry& b = m_Bodies[size_t(bi)];
    btRigidBody* body = b.body.get();
    bool inWorld = b.inWorld;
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
    // Comes last because mass, inertia and the sweep radius are derived from the new shape, and
    // re-adding the body has reset its gravity.
    ApplyBodyProps(b);
}

// Registers a body, either with the crowd solver or with Bullet. The room check comes before a
// slot is taken, so a throw leaves nothing behind.
void PhysicsWorld::AddBody(Rigidbody* rb, bool allowCrowd) {
    if (rb->m_Slot >= 0) return;
    const bool crowd = allowCrowd && WantsCrowd(rb, nullptr);
    if (!crowd) CheckRoom(rb->GetGameObject());  // crowd members take no broadphase handle
    int slot = NewBodySlot();
    BodyEntry& b = m_Bodies[size_t(slot)];
    b = BodyEntry{};
    b.rb = rb;
    b.inUse = true;
    b.transform = rb->GetTransform();
    b.layer = rb->GetGameObject()->GetLayer() & 31;
    if (crowd) {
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
    // Must be set before the colliders below are looked at, since FindOwnerBody passes over bodies
    // without a slot.
    rb->m_Slot = slot;
    ApplyBodyProps(b);
    // Bullet sees the body at the next step or query, with the colliders that
    // arrive meanwhile: a body then enters the broadphase once, with its shape.
    m_PendingBodies.push_back(slot);
    b.dense = int(m_DenseBodies.size());
    m_DenseBodies.push_back(slot);
    if (!rb->m_Kinematic) {
        // Velocities kept in the component, for instance those saved by RemoveBody, carry on from
        // here. A kinematic body starts with none.
        b.body->setLinearVelocity(ToBt(rb->m_Velocity));
        b.body->setAngularVelocity(ToBt(rb->m_AngularVelocity));
    }
    // Colliders already in the world that now belong to this body.
    for (Collider* c : rb->GetGameObject()->GetComponentsInChildren<Collider>())
        if (c->m_Slot >= 0 && FindOwnerBody(c) == rb) Rehome(c->m_Slot);
}

// Takes the body out, then its colliders, then frees the slot, and with notify set registers the
// surviving colliders again. The Bullet velocities are saved to the component first so that a
// later AddBody can restore them.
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
    // From here RemoveCollider leaves the body's lists and shape alone, while rb stays set until
    // the end so that exits can still reach the body's object.
    b.inUse = false;
    rb->m_Slot = -1;
    std::vector<int> attached = b.solids;
    attached.insert(attached.end(), b.triggers.begin(), b.triggers.end());
    // Exit callbacks may destroy colliders on the way, so they are held through references that
    // are tested before each use.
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
    // The slot is released only after the callbacks have run, so a body added inside one cannot
    // take this entry while it is still being cleared.
    m_FreeBodies.push_back(slot);
    if (!notify) return;
    // Colliders left behind become static (or join a body further up).
    for (auto& c : colliders)
        if (Collider* col = c.Get(); col && col->IsActiveAndEnabled() && col->GetGameObject()->ActiveInHierarchy())
            AddCollider(col);
}

// Drops the body without callbacks and without touching transforms. Unlike RemoveBody it does not
// register its solids again; they are freed together with their contacts.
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
    // Its triggers stay in the world with their pairs; the body's object no
    // longer hears them.
    for (int s : b.triggers) m_Colliders[size_t(s)].body = -1;
    if (!b.triggers.empty()) m_ListenersStale = true;
    if (b.crowd >= 0) {
        // These slots were freed above, so the list is emptied before the crowd member is taken
        // out.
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
        // A sleeping member or body would not act on changed properties such as gravity, so both
        // paths wake it.
        m_Crowd.Wake(b.crowd);
        return;
    }
    ApplyBodyProps(b);
    b.body->activate(true);
}

// Handles a switch between kinematic and dynamic. If the body is a crowd member now or should
// become one, the migration does all the work; otherwise the Bullet body is changed in place.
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
        // BuildShape frees the old shapes, so the body is put on the empty shape before its
        // colliders are rebuilt.
        if (b.inWorld) m_World->removeRigidBody(b.body.get());
        b.body->setCollisionShape(b.empty.get());
        b.compound.reset();
        for (int s : b.solids) BuildShape(m_Colliders[size_t(s)], !rb->m_Kinematic);
        if (b.inWorld) AddBodyToWorld(b);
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
    // A body that is being removed counts as none, even though its entry still names the
    // component.
    if (e.body < 0 || !m_Bodies[size_t(e.body)].inUse) return nullptr;
    return m_Bodies[size_t(e.body)].rb;
}

// Null for an unregistered body, and also when the entry holds no Bullet body: AddBody hands crowd
// members over before it creates one.
btRigidBody* PhysicsWorld::BulletBody(const Rigidbody* rb) const {
    return rb->m_Slot >= 0 ? m_Bodies[size_t(rb->m_Slot)].body.get() : nullptr;
}

// For a registered body the target is only stored, and a later call replaces it. Position and
// rotation are kept apart, so queuing a rotation leaves an earlier position in place. An
// unregistered body has nothing to wait for and moves its transform at once.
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

// Moves the body at once: the transform is written first and the solver's pose is copied from it.
// Queued moves are dropped, or they would pull the body away from its new place. Velocity is left
// as it was.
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
    // The interpolation pose is set too, so that Bullet has no old place left to blend from.
    b.body->setInterpolationWorldTransform(pose);
    b.hasMovePosition = b.hasMoveRotation = false;
    b.syncedVersion = Consume(t);
    if (b.inWorld) m_World->updateSingleAabb(b.body.get());
    b.body->activate(true);
}

} // namespace engine::detail
