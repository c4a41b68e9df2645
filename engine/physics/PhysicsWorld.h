#pragma once
// The physics world of one engine (internal to engine/physics): Bullet's
// dynamics world, the registry of bodies and colliders, the step hook and the
// contact bookkeeping. An engine service: created on first use, destroyed with
// the engine after every object.
#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/SweptDynamicsWorld.h"

#include "engine/core/Object.h"
#include "engine/physics/CameraView.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CrowdSolver.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/Physics.h"

namespace engine {
class Engine;
class Collider;
class Rigidbody;
class Transform;
class GameObject;
} // namespace engine

namespace engine::detail {

// Scaled geometry of a collider, for exact overlap tests.
struct ShapeDims {
    ShapeDesc::Kind kind = ShapeDesc::SPHERE;
    float radius = 0;
    btVector3 halfExtents{0, 0, 0};
    float halfHeight = 0;  // capsule: half the length of its middle part
    int axis = 1;
    bool concave = false;
};

struct MeshHolder {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// Layer matrix (through the proxies' group and mask) and no pairs between two
// static-or-kinematic objects; triggers carry mask 0 and so never pair.

struct ColliderEntry {
    // Read for every trigger candidate: kept together at the front.
    ShapeDims dims;
    btCollisionShape* shape = nullptr;
    std::array<int, 2> pairHint{-1, -1};  // recent trigger pairs (dense indices, checked by key)
    Collider* collider = nullptr;
    uint32_t generation = 0;
    int body = -1;          // owning body slot, -1 when static
    int childIndex = -1;    // child in the body's compound, -1 when used directly
    bool trigger = false;
    bool inUse = false;
    std::unique_ptr<btCollisionShape> ownedShape;
    std::unique_ptr<MeshHolder> mesh;
    std::unique_ptr<btCollisionObject> object;  // statics and triggers
    btTransform localPose = btTransform::getIdentity();  // attached solids: relative to the body
    Transform* transform = nullptr;
    Transform* parentAtSync = nullptr;
    uint64_t syncedVersion = 0;
    Vector3 scale{1};
    Vector3 center{0};  // local, before scale
    int layer = 0;
    uint32_t pairCount = 0;
    int dense = -1;  // index in m_Statics or m_Triggers
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    bool inUse = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<int> solids;    // collider slots; compound child i is solids[i]
    std::vector<int> triggers;  // trigger colliders that belong to this body
    Transform* transform = nullptr;
    uint64_t syncedVersion = 0;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition{0};
    Quaternion moveRotation{1, 0, 0, 0};
    btVector3 preStepVelocity{0, 0, 0};  // for the relative velocity of new contacts
    int layer = 0;
    int dense = -1;
    int crowd = -1;  // member index in the crowd solver, -1 when Bullet steps it
    bool inWorld = false;  // in Bullet's world (a new body waits for the next step)
    bool concaveWarned = false;
};

struct ContactEvent {
    enum Type : uint8_t { TRIGGER_ENTER, TRIGGER_STAY, TRIGGER_EXIT, COLLISION_ENTER, COLLISION_EXIT };
    uint64_t key = 0;
    uint32_t a = 0, b = 0, genA = 0, genB = 0;
    Type type = TRIGGER_ENTER;
    int contactCount = 0;
    std::array<ContactPoint, 4> contacts{};  // normals point towards a
    Vector3 relativeVelocity{0};             // a's velocity minus b's
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* TryGet();
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Registration, from the components.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c, bool notify);
    void ColliderShapeChanged(Collider* c);
    void ColliderMaterialChanged(Collider* c);
    void AddBody(Rigidbody* rb, bool allowCrowd = true);
    void RemoveBody(Rigidbody* rb, bool notify);
    // From destructors while the engine tears down: no callbacks, no transforms.
    void ForgetCollider(Collider* c);
    void ForgetBody(Rigidbody* rb);
    void Teleport(Rigidbody* rb, const Vector3* position, const Quaternion* rotation);
    void BodyPropertiesChanged(Rigidbody* rb);
    void BodyModeChanged(Rigidbody* rb);  // kinematic or detection mode
    void CrowdFlagChanged(Rigidbody* rb);
    // The crowd solver and the member index of a body, or -1.
    CrowdSolver& Crowd() { return m_Crowd; }
    int CrowdIndex(const Rigidbody* rb) const;
    Rigidbody* AttachedBody(const Collider* c) const;
    btRigidBody* BulletBody(const Rigidbody* rb) const;
    void QueueMove(Rigidbody* rb, const Vector3* position, const Quaternion* rotation);

    void Step(float dt);
    void SyncTransforms();

    // Queries.
    bool Raycast(const Ray& ray, float maxDistance, uint32_t mask, QueryTriggerInteraction q, RaycastHit* closest,
                 std::vector<RaycastHit>* all, const Collider* only = nullptr);
    int OverlapSphere(const Vector3& center, float radius, uint32_t mask, QueryTriggerInteraction q,
                      std::vector<Collider*>* out, bool stopAtFirst);

    PhysicsSettings& Settings() { return m_Settings; }
    void ApplySettings(const PhysicsSettings& s);
    bool LayersCollide(int a, int b) const { return (m_LayerMatrix[size_t(a & 31)] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    Physics::Stats GetStats() const;

    CameraViewProvider cameraProvider;

private:
    struct ShapeRef {
        const ShapeDims* dims;
        const btCollisionShape* shape;
        btTransform pose;
        btCollisionObject* object;  // a collision object placed at pose, or null
    };
    class Filter;

    void UseThreshold() const;
    void FlushPending();
    void GrowPools();
    int NewColliderSlot();
    int NewBodySlot();
    void BuildShape(ColliderEntry& e, bool dynamicOwner);
    void PlaceStatic(ColliderEntry& e);
    void AttachToBody(int slot, int body);
    void RebuildBody(int body);
    void UpdateMassProps(BodyEntry& b);
    // Throws std::length_error when the broadphase has no handle left.
    void CheckRoom(const GameObject* go) const;
    void AddBodyToWorld(BodyEntry& b);
    void RemoveBodyFromWorld(BodyEntry& b);
    void AddStaticToWorld(ColliderEntry& e);
    btTransform BodyPoseFromTransform(const BodyEntry& b) const;
    btTransform ColliderPoseRelative(const ColliderEntry& e, const btTransform& owner) const;
    btTransform WorldPose(const ColliderEntry& e) const;
    Rigidbody* FindOwnerBody(const Collider* c) const;
    void Rehome(int slot);
    void EndContacts(int slot, Collider* leaving, bool notify);
    void ReaddBody(BodyEntry& b);
    void ReaddStatic(ColliderEntry& e);
    void ReaddAll();
    void ApplyBodyProps(BodyEntry& b);
    void FreeCollider(int slot);
    struct Ended {
        int other;
        uint32_t otherGen;
        bool trigger;
    };
    std::vector<Ended> TakeContacts(int slot);
    void DeliverEnded(Collider* leaving, Rigidbody* leavingBody, const std::vector<Ended>& ended);
    // The exits of a collider that left the world, for the next delivery.
    struct QueuedExit {
        Ref<Collider> leaving, other;
        Ref<Rigidbody> leavingBody, otherBody;
        bool trigger = false;
    };
    void QueueEnded(Collider* leaving, Rigidbody* leavingBody, const std::vector<Ended>& ended);
    void DeliverQueuedExits();

    void SyncIn(float dt);
    void WriteBack();
    // Crowd members (PhysicsCrowd.cpp).
    bool WantsCrowd(Rigidbody* rb, const Collider* adding) const;
    void AddCrowdBody(Rigidbody* rb, int slot);
    void RemoveCrowdMember(BodyEntry& b);
    bool AttachCrowdCollider(int slot, int body);
    void DetachCrowdCollider(int slot);
    void ApplyCrowdProps(BodyEntry& b);
    void Migrate(Rigidbody* rb, bool allowCrowd);
    void SyncCrowd(float dt, bool stepping);
    void GatherObstacles();
    void StepCrowd(float dt);
    void WriteBackCrowd();
    void SweepCrowdTriggers();
    void DetectCrowdTriggers(int ti);
    void ReportCrowdTouches();
    void RaycastCrowd(const Ray& ray, float length, uint32_t mask, RaycastHit* best, std::vector<RaycastHit>* all,
                      int onlySlot);
    int OverlapCrowd(const Vector3& center, float radius, uint32_t mask, std::vector<Collider*>* out, bool stopAtFirst);
    void MarkTriggerHit(int ts, int single, std::array<int, 2>& hint);
    uint8_t ListenersOf(uint32_t slot) const;
    CrowdSolver::Tuning CrowdTuning() const;
    void DetectTriggers();
    void DetectCollisions();
    void Diff();
    void Deliver();
    void DeliverStep();
    void DeliverOne(const ContactEvent& ev);
    void Notify(Collider* receiver, Rigidbody* receiverBody, Collider* other, Rigidbody* otherBody,
                ContactEvent::Type type, const ContactEvent* ev, bool receiverIsA);
    Collider* LiveCollider(uint32_t slot, uint32_t gen) const;
    Rigidbody* BodyOf(uint32_t slot) const;
    int MarkPair(uint32_t a, uint32_t b, bool trigger, const btPersistentManifold* manifold, int slotOfBody0,
                 const CrowdTouch* touch = nullptr);
    // A sphere against a sphere, box or capsule: false for other shapes,
    // else whether they touch in `touches`.
    static bool SphereOverlaps(const btVector3& c, float r, const ShapeDims& o, const btTransform& pose, bool& touches);
    bool Overlaps(const ShapeRef& a, const ShapeRef& b);
    Collider* ResolveCollider(const btCollisionObject* co, int childIndex, int* slotOut = nullptr) const;
    void CollectColliders(const btCollisionObject* co, std::vector<int>& out) const;
    void PointerPick();

    Engine& m_Engine;
    PhysicsSettings m_Settings;
    std::array<uint32_t, 32> m_LayerMatrix;

    std::unique_ptr<btDefaultCollisionConfiguration> m_Config;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<SweptDynamicsWorld> m_World;
    std::unique_ptr<Filter> m_Filter;

    std::vector<ColliderEntry> m_Colliders;
    std::vector<int> m_FreeColliders;
    std::vector<BodyEntry> m_Bodies;
    std::vector<int> m_FreeBodies;
    std::vector<int> m_DenseBodies;
    std::vector<int> m_PendingBodies;  // not yet in Bullet's world
    int m_PoolSize = 0;
    std::vector<int> m_Statics;   // static solid colliders
    std::vector<int> m_Triggers;  // all trigger colliders
    uint32_t m_NextGeneration = 1;

    PairTable m_PairTable;
    uint32_t m_Stamp = 0;
    // What the pairs' listener flags were last read under: the engine's object
    // settings (objects gaining contact callbacks) and bodies leaving.
    uint64_t m_ListenersVersion = 0;
    bool m_ListenersStale = false;
    std::vector<ContactEvent> m_Events[5];
    std::vector<const btCollisionObject*> m_Candidates, m_QueryCandidates;
    std::vector<int> m_CandidateSlots, m_QuerySlots;
    // Per trigger (in m_Triggers' order), the members inside its box this
    // step, in member order.
    std::vector<std::vector<int>> m_CrowdBoxHits;
    std::vector<float> m_TriggerBoxes;  // groups of four boxes: min x, y, z, max x, y, z lanes
    uint64_t m_CrowdSettingsVersion = 0;  // the engine's object settings the crowd last read
    bool m_CrowdJoined = false;           // members joined since
    bool m_Delivering = false;
    std::vector<QueuedExit> m_QueuedExits, m_DeliveringExits;

    // Reused by exact tests against meshes.
    std::unique_ptr<btCollisionObject> m_ProbeA, m_ProbeB;
    std::unique_ptr<btSphereShape> m_ProbeSphere;

    CrowdSolver m_Crowd;
    std::vector<CrowdObstacle> m_Obstacles;

    Physics::Stats m_Times;
    Ref<Collider> m_Pressed;
    int m_StepHook = 0, m_DeliverHook = 0, m_PickHook = 0;
};

} // namespace engine::detail
