#pragma once
// The crowd solver (internal to engine/physics): steps thousands of small
// dynamic spheres (kernels) without Bullet. Members collide with each other
// through a sweep over them in cell order (a uniform grid; queries and
// obstacles use a hashed one) and with the world's static and kinematic
// shapes ("obstacles") through exact closest points; sequential impulses with
// warm starting, Coulomb friction on two tangent rows, and a Baumgarte bias.
// Contacts against obstacles are speculative (a member may close the gap it
// has this step, no more), which is the continuous collision: a fast member
// stops at a wall instead of passing it, whatever the wall's thickness.
//
// Members live in arrays (one per field); removal moves the last member into
// the hole. Every buffer grows when needed and never shrinks, so a steady
// crowd steps without allocating.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {
class Transform;
}

namespace engine::detail {

// A static or kinematic shape the crowd collides with, placed for this step.
struct CrowdObstacle {
    enum Kind : uint8_t { SPHERE, BOX, CAPSULE, MESH, CONVEX };
    Kind kind = BOX;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 halfExtents{0};  // box
    float radius = 0;        // sphere, capsule
    float halfHeight = 0;    // capsule: half of its middle part
    int axis = 1;            // capsule
    const btCollisionShape* shape = nullptr;  // mesh (concave) or convex hull, in local space
    // Motion over the step, about the owner's origin.
    Vector3 linearVelocity{0};
    Vector3 angularVelocity{0};
    Vector3 origin{0};
    Vector3 aabbMin{0}, aabbMax{0};
    float friction = 0.6f, restitution = 0;
    uint32_t group = 1, mask = ~0u;  // layer bit and the layers it meets
    int collider = -1;                // collider slot, for contact reports
    bool wantsTouches = false;        // its objects have collision callbacks
};

// One touching contact of the last step, for collision reports.
struct CrowdTouch {
    int member = -1;
    int otherMember = -1;   // or -1 for an obstacle
    int obstacle = -1;
    Vector3 point{0}, normal{0};  // normal towards the member
    float separation = 0;
    Vector3 relativeVelocity{0};  // member minus other, before the step
};

class CrowdSolver {
public:
    enum Flag : uint8_t { ASLEEP = 1, HAS_SHAPE = 2, GRAVITY = 4, WANTS_TOUCHES = 8, MOVE_QUEUED = 16, MOVED = 32, CONTINUOUS = 64 };

    struct Tuning {
        int iterations = 10;
        // The iterations stop early once no contact changes a velocity by
        // more than this in a pass (m/s), after at least minIterations.
        float convergedSpeed = 1e-3f;
        int minIterations = 2;
        float baumgarte = 0.2f;
        float slopFraction = 0.02f;   // allowed penetration, of the radius
        float sleepLinear = 0.05f, sleepAngular = 0.1f, sleepTime = 2.0f;
        Vector3 gravity{0, -9.81f, 0};
    };

    int Add(int body, const Vector3& position, const Quaternion& rotation);
    // Returns the body slot of the member moved into index i, or -1.
    int Remove(int i);
    int Count() const { return int(body.size()); }
    void Wake(int i);

    void Step(float dt, const Tuning& tuning, const std::vector<CrowdObstacle>& obstacles, bool collectTouches);

    // The grid as of the last build; rebuilt when members moved since.
    void EnsureGrid();
    void MarkMoved() { m_GridValid = false; }
    // Members whose sphere meets the box (broad test only).
    template <class Fn> void ForEachInBox(const Vector3& mn, const Vector3& mx, Fn&& fn);
    const std::vector<CrowdTouch>& Touches() const { return m_Touches; }
    // True when the last step reordered the members (their indices changed).
    bool Reordered() const { return m_Reordered; }
    int ContactCount() const { return int(m_Contacts.size()); }
    // Solver passes of the last step and of every step so far.
    int LastPasses() const { return m_LastPasses; }
    int64_t Passes() const { return m_Passes; }

    // Member fields, one array each.
    std::vector<Vector3> position, velocity, angularVelocity, force, torque;
    std::vector<Quaternion> rotation;
    std::vector<Vector3> linearFactor, angularFactor;
    std::vector<float> radius, invMass, invInertia, drag, angularDrag, friction, restitution, sleepTimer;
    std::vector<uint32_t> group, mask;
    std::vector<uint8_t> flags;
    std::vector<int> body;      // body slot in the physics world
    std::vector<int> collider;  // its sphere's collider slot, or -1
    std::vector<int> layer;
    std::vector<Transform*> transform;
    std::vector<uint64_t> syncedVersion;
    // Recent trigger pairs of its collider (the world's pair indices, checked
    // by key): a member stays in the same one or two triggers for many steps.
    std::vector<std::array<int, 2>> triggerHint;

private:
    // A contact as found: what the step's reports and warm starting need.
    struct Contact {
        int a = -1, b = -1, obstacle = -1;  // a member; b a member or -1
        Vector3 normal{0};                   // towards a
        Vector3 otherVelocity{0};            // obstacle's surface velocity at the contact
        float gap = 0;                       // negative while penetrating
        float ra = 0, rb = 0;
        float mu = 0;
        float restitution = 0;
        uint64_t key = 0;
    };
    // What the iterations read and write, packed: ten passes over thousands
    // of these must stay in the cache. Pair rows come first, then the rows
    // against obstacles, in the order of m_Contacts. Directions are four
    // floats for the vector lanes, the fourth carrying a scalar of the row
    // (masked off before use); t2 = normal x t1 is kept so that a pass needs
    // no cross product.
    struct PairRow {
        float normal[4];  // w: ra
        float t1[4];      // w: rb
        float t2[4];      // w: massN
        int a, b;
        float massT, target, mu;
        float ln, lt1, lt2;
    };
    struct ObstacleRow {
        float normal[4];         // w: ra
        float t1[4];             // w: massN
        float t2[4];             // w: massT
        float otherVelocity[4];  // w: target
        int a;
        float mu;
        float ln, lt1, lt2;
    };
    // Velocities with the inverse mass and inertia (zero while asleep), one
    // line per member for the iterations.
    struct alignas(16) SolverBody {
        float v[4];  // w: invMass
        float w[4];  // w: invInertia
    };
    struct Cell {
        int x, y, z;
        bool operator==(const Cell&) const = default;
    };
    Cell CellOf(const Vector3& p) const;
    static uint64_t Key(const Cell& c);
    size_t Hash(const Cell& c) const;
    void BuildGrid();
    void Reorder();
    template <class T> void Permute(std::vector<T>& v);
    void FindPairs(float dt, const Tuning& tuning);
    void AddPair(int a, int b, const Vector3& d, float d2, float rb, float dt, const Tuning& tuning);
    void FindObstacleContacts(float dt, const Tuning& tuning, const std::vector<CrowdObstacle>& obstacles);
    void AddObstacleContact(int i, int o, const CrowdObstacle& ob, const Vector3& point, const Vector3& normal,
                            float dist, uint32_t feature, float dt, const Tuning& tuning);
    void Prepare(float dt, const Tuning& tuning);
    void WarmStart();
    float Solve();
    void StoreVelocities();
    void Remember();
    void Integrate(float dt, const Tuning& tuning);
    void Collect(const std::vector<CrowdObstacle>& obstacles);

    // Grid: members sorted by cell hash.
    float m_CellSize = 1;
    size_t m_TableMask = 0;
    std::vector<int> m_CellStart, m_Sorted;
    std::vector<Cell> m_Cell;
    // The pair sweep: members in cell order (x, then y, then z; member order
    // within a cell), with key, sphere (centre, radius) and speed side by
    // side, and the occupied cells in that order. A cell's forward neighbours
    // then lie in five runs of the list, found by cursors that only advance.
    struct SweepCell {
        uint64_t key;
        int begin, end;  // in m_SweepOrder
    };
    void BuildSweep();
    std::vector<int> m_SweepOrder;
    std::vector<uint64_t> m_SweepKey;
    std::vector<Vector4> m_SweepSphere;
    std::vector<float> m_SweepSpeed;
    std::vector<SweepCell> m_SweepCells;
    bool m_GridValid = false;
    // Members are sorted by cell every few steps, so neighbours sit near in memory.
    int m_StepsSinceSort = 0;
    bool m_Reordered = false;
    std::vector<int> m_Order;
    std::vector<uint64_t> m_SortKey;
    std::vector<std::byte> m_PermuteScratch;

    std::vector<Contact> m_Contacts;
    size_t m_PairContacts = 0;  // m_Contacts begins with the pairs
    std::vector<PairRow> m_PairRows;
    std::vector<ObstacleRow> m_ObstacleRows;
    std::vector<SolverBody> m_Bodies;
    int m_LastPasses = 0;
    int64_t m_Passes = 0;
    // Impulses of the last step by contact key, for warm starting.
    std::vector<uint64_t> m_PrevKeys;
    std::vector<Vector3> m_PrevImpulse;
    std::vector<int> m_PrevTable;
    size_t m_PrevMask = 0;
    std::vector<CrowdTouch> m_Touches;
    std::vector<Vector3> m_StartVelocity;
    std::vector<uint32_t> m_MeshScratch;
    std::vector<Vector3> m_MeshPoints;
};

template <class Fn>
void CrowdSolver::ForEachInBox(const Vector3& mn, const Vector3& mx, Fn&& fn) {
    EnsureGrid();
    const int n = Count();
    if (n == 0) return;
    Cell lo = CellOf(mn - Vector3(m_CellSize * 0.5f)), hi = CellOf(mx + Vector3(m_CellSize * 0.5f));
    double cells = double(hi.x - lo.x + 1) * double(hi.y - lo.y + 1) * double(hi.z - lo.z + 1);
    auto test = [&](int i) {
        const Vector3& p = position[size_t(i)];
        float r = radius[size_t(i)];
        if (p.x + r < mn.x || p.x - r > mx.x || p.y + r < mn.y || p.y - r > mx.y || p.z + r < mn.z || p.z - r > mx.z)
            return;
        fn(i);
    };
    if (cells > double(n)) {
        for (int i = 0; i < n; ++i) test(i);
        return;
    }
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z) {
                Cell c{x, y, z};
                size_t h = Hash(c);
                for (int k = m_CellStart[h]; k < m_CellStart[h + 1]; ++k) {
                    int i = m_Sorted[size_t(k)];
                    if (m_Cell[size_t(i)] == c) test(i);
                }
            }
}

} // namespace engine::detail
