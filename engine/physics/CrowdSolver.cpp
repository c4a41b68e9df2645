/*
 * Moves a crowd of spheres, kept as parallel arrays with one entry per member, against each other
 * and against a list of obstacles. Step applies forces, finds contacts, turns them into rows, runs
 * impulse passes over the rows and integrates the resulting velocities. Member pairs come first in
 * the contact list and obstacle contacts after them, and Prepare, WarmStart and Remember all split
 * the list at m_PairContacts. Solved impulses are kept by contact key to start the next step close
 * to its answer. Member indices are not stable: Remove moves the last member and Reorder sorts
 * them all, so the body slot is what identifies a member over time.
 */
#include "engine/physics/CrowdSolver.h"
#include "engine/physics/Lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::detail {

namespace {

// Pairs report as touching (for collision callbacks) within this gap.
constexpr float TOUCH_GAP = 0.005f;
// Fastest push out of an overlap, m/s.
constexpr float MAX_CORRECTION = 0.5f;
// Rows solved side by side in a pass.
constexpr size_t STREAMS = 4;

// An orthonormal pair perpendicular to n, stable for nearby normals.
void Tangents(const Vector3& n, Vector3& t1, Vector3& t2) {
    // For a unit n with |n.x| at most 0.57735, n.y and n.z together have a squared length of at
    // least 2/3. Whichever branch runs, the vector to normalize is therefore well away from zero.
    if (std::fabs(n.x) > 0.57735f) t1 = glm::normalize(Vector3(n.y, -n.x, 0));
    else t1 = glm::normalize(Vector3(0, n.z, -n.y));
    // The order of this product matters: WarmStart and Solve replace cross products with n by
    // swaps of t1 and t2, and the spins would change sign if t2 pointed the other way.
    t2 = glm::cross(n, t1);
}

// Closest point on triangle abc to p (real-time collision detection, 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Tests the corners and edges in turn by the signs of the projections and reaches the inside
    // of the triangle last. Example: a = (0,0,0), b = (2,0,0), c = (0,2,0), p = (1,-1,0) gives d1
    // = 2, d2 = -2, d3 = -2, d4 = -2 and vc = -8, so edge ab answers with a + ab * (2 / 4) =
    // (1,0,0).
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Built from body slots, not member indices, so a contact keeps its key when members are moved or
// sorted between steps. The feature tells apart contacts of one member with several triangles of
// the same mesh.
uint64_t ContactKey(int bodyA, int other, uint32_t feature) {
    return (uint64_t(uint32_t(bodyA)) << 40) ^ (uint64_t(uint32_t(other)) << 16) ^ uint64_t(feature) ^
           (uint64_t(feature) << 52);
}

// Takes the upper half of the product, where the low bits of the key have been mixed in; callers
// mask the result down to their table size.
size_t KeyHash(uint64_t k) { return size_t((k * 0x9E3779B97F4A7C15ull) >> 32); }

// Smallest power of two not below n, and 1 for n = 0. The hash tables depend on it because they
// use size - 1 as a bit mask: 100 gives 128 and the mask 127.
size_t NextPow2(size_t n) {
    size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

} // namespace

// ---------------------------------------------------------------- members

int CrowdSolver::Add(int bodySlot, const Vector3& p, const Quaternion& q) {
    // Each per-member array gets its entry here, and the same arrays are listed again in Remove
    // and in Reorder. An array left out of one of them would fall out of step with the others.
    position.push_back(p);
    rotation.push_back(q);
    velocity.emplace_back(0);
    angularVelocity.emplace_back(0);
    force.emplace_back(0);
    torque.emplace_back(0);
    linearFactor.emplace_back(1);
    angularFactor.emplace_back(1);
    radius.push_back(0);
    invMass.push_back(1);
    invInertia.push_back(1);
    drag.push_back(0);
    angularDrag.push_back(0);
    friction.push_back(0.6f);
    restitution.push_back(0);
    sleepTimer.push_back(0);
    group.push_back(1);
    mask.push_back(~0u);
    // Without HAS_SHAPE the new member falls and integrates but makes no contacts, so its radius
    // of 0 does no harm until a shape is set.
    flags.push_back(GRAVITY);
    body.push_back(bodySlot);
    collider.push_back(-1);
    layer.push_back(0);
    transform.push_back(nullptr);
    syncedVersion.push_back(0);
    triggerHint.push_back({-1, -1});
    m_GridValid = false;
    return Count() - 1;
}

// Fills the hole with the last member to keep the arrays dense, and returns the body slot of the
// member that now has index i so that the caller can correct its index. With five members,
// removing 1 moves member 4 there and returns its slot; removing 4 moves nothing and returns -1.
// The index must be that of an existing member.
int CrowdSolver::Remove(int i) {
    const size_t last = size_t(Count() - 1), at = size_t(i);
    auto move = [&](auto& v) {
        v[at] = v[last];
        v.pop_back();
    };
    move(position), move(rotation), move(velocity), move(angularVelocity), move(force), move(torque);
    move(linearFactor), move(angularFactor), move(radius), move(invMass), move(invInertia), move(drag);
    move(angularDrag), move(friction), move(restitution), move(sleepTimer), move(group), move(mask), move(flags);
    move(body), move(collider), move(layer), move(transform), move(syncedVersion), move(triggerHint);
    m_GridValid = false;
    // Touches store member indices, which the move above has made stale.
    m_Touches.clear();
    return at < body.size() ? body[at] : -1;
}

// The timer is reset with the flag because Integrate leaves it at the sleep time; otherwise one
// slow step would put the member straight back to sleep.
void CrowdSolver::Wake(int i) {
    flags[size_t(i)] &= uint8_t(~ASLEEP);
    sleepTimer[size_t(i)] = 0;
}

// ---------------------------------------------------------------- grid

CrowdSolver::Cell CrowdSolver::CellOf(const Vector3& p) const {
    // Clamped to the 21 bits a key holds: cells past the edge share the edge
    // cell (pairs there are still found, only tested more), and a member far
    // out (or not a number) gets no cell out of an int's range.
    const float inv = 1.0f / m_CellSize;
    // With the bias of 1048576 added in Key, the cell below the lower limit becomes 1 and the cell
    // above the upper limit becomes 2097151, the largest 21-bit value. Neighbour keys therefore
    // never wrap.
    constexpr float LIMIT = float((1 << 20) - 2);  // a neighbour's key must fit too
    auto cell = [&](float v) {
        float c = std::floor(v * inv);
        // Written as a negated comparison so that NaN, which fails each comparison, also ends up
        // at -LIMIT before the conversion to int.
        if (!(c >= -LIMIT)) c = -LIMIT;
        if (c > LIMIT) c = LIMIT;
        return int(c);
    };
    return {cell(p.x), cell(p.y), cell(p.z)};
}

// Cells in rows along z, then y, then x; 21 bits each.
uint64_t CrowdSolver::Key(const Cell& c) {
    // The bias makes negative cells positive, so comparing keys as integers orders the cells
    // properly: z = -1 becomes 1048575 and z = 0 becomes 1048576. Cells next to each other along z
    // thus have consecutive keys, which FindPairs relies on.
    auto bits = [](int v) { return uint64_t(uint32_t(v + (1 << 20)) & 0x1FFFFFu); };
    return (bits(c.x) << 42) | (bits(c.y) << 21) | bits(c.z);
}

// Works on unsigned values so that the products wrap without undefined behaviour. Different cells
// can fall into the same bucket, so sharing a bucket does not mean being near.
size_t CrowdSolver::Hash(const Cell& c) const {
    uint32_t h = uint32_t(c.x) * 73856093u ^ uint32_t(c.y) * 19349663u ^ uint32_t(c.z) * 83492791u;
    return size_t(h) & m_TableMask;
}

// For queries between steps. Add, Remove, a sorting Reorder and the end of Step clear the flag,
// and the first query afterwards pays for the rebuild.
void CrowdSolver::EnsureGrid() {
    if (!m_GridValid) BuildGrid();
}

void CrowdSolver::BuildGrid() {
    const size_t n = size_t(Count());
    float maxR = 0;
    for (size_t i = 0; i < n; ++i) maxR = std::max(maxR, radius[i]);
    // Neighbours within the 27 cells around a member's own: the widest pair
    // plus its contact margin fits in one cell.
    m_CellSize = std::max(1e-3f, 2.2f * maxR);
    size_t table = NextPow2(std::max<size_t>(64, 2 * n));
    m_TableMask = table - 1;
    // One entry more than there are buckets, so that bucket h is always the range from
    // m_CellStart[h] to m_CellStart[h + 1], the last one included.
    m_CellStart.assign(table + 1, 0);
    m_Cell.resize(n);
    m_Sorted.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m_Cell[i] = CellOf(position[i]);
        // Counted one place up, so that the running sum below leaves the start of bucket h at h
        // itself.
        m_CellStart[Hash(m_Cell[i]) + 1]++;
    }
    for (size_t h = 0; h < table; ++h) m_CellStart[h + 1] += m_CellStart[h];
    // Scatter with a moving cursor per bucket (the start of the next one
    // serves as scratch, then is put back).
    std::vector<int>& cursor = m_CellStart;
    for (size_t i = 0; i < n; ++i) {
        size_t h = Hash(m_Cell[i]);
        m_Sorted[size_t(cursor[h]++)] = int(i);
    }
    // After the scatter each cursor stands at the end of its bucket, which is the start of the
    // next, so moving the entries up by one restores the starts. Bucket sizes 2, 0, 3 give starts
    // 0, 2, 2, 5; the scatter leaves 2, 2, 5, 5; the shift and the zero below bring back 0, 2, 2,
    // 5. It must run from the top down or it would copy entries already overwritten.
    for (size_t h = table; h > 0; --h) cursor[h] = cursor[h - 1];
    cursor[0] = 0;
    m_GridValid = true;
}

// Gathers the array into the order of m_Order: entry k receives the old entry m_Order[k]. The
// values pass through a byte buffer shared by all element types, since writing in place would
// destroy entries still to be read; copying raw bytes is why the type must be trivially copyable.
template <class T>
void CrowdSolver::Permute(std::vector<T>& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t n = v.size();
    m_PermuteScratch.resize(n * sizeof(T));
    for (size_t k = 0; k < n; ++k)
        std::memcpy(m_PermuteScratch.data() + k * sizeof(T), &v[size_t(m_Order[k])], sizeof(T));
    std::memcpy(static_cast<void*>(v.data()), m_PermuteScratch.data(), n * sizeof(T));
}

// Sorts the members by cell on every 16th call so that neighbours in space are neighbours in
// memory, and so that BuildSweep starts from a nearly sorted order. After a sort m_Reordered is
// true and member indices held from before no longer fit.
void CrowdSolver::Reorder() {
    m_Reordered = false;
    if (++m_StepsSinceSort < 16) return;
    m_StepsSinceSort = 0;
    const size_t n = size_t(Count());
    m_Order.resize(n);
    m_SortKey.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Step calls this before BuildGrid, so the cell size is still that of the previous grid.
        // That is enough for a sort, and BuildGrid computes the cells afresh afterwards.
        m_SortKey[i] = Key(CellOf(position[i]));
        m_Order[i] = int(i);
    }
    std::sort(m_Order.begin(), m_Order.end(), [&](int a, int b) { return m_SortKey[size_t(a)] < m_SortKey[size_t(b)]; });
    Permute(position), Permute(rotation), Permute(velocity), Permute(angularVelocity), Permute(force);
    Permute(torque), Permute(linearFactor), Permute(angularFactor), Permute(radius), Permute(invMass);
    Permute(invInertia), Permute(drag), Permute(angularDrag), Permute(friction), Permute(restitution);
    Permute(sleepTimer), Permute(group), Permute(mask), Permute(flags), Permute(body), Permute(collider);
    Permute(layer), Permute(transform), Permute(syncedVersion), Permute(triggerHint);
    m_GridValid = false;
    m_Reordered = true;
}

// ---------------------------------------------------------------- contacts

// Called for the few candidates near enough that a pair may begin; d = pa - pb.
void CrowdSolver::AddPair(int a, int b, const Vector3& d, float d2, float rb, float dt, const Tuning& tuning) {
    const size_t sa = size_t(a), sb = size_t(b);
    const float ra = radius[sa];
    const float rr = ra + rb;
    // Two members of radius 0.5 are always kept up to 1.1 apart. At 1.3 apart and dt = 0.02 a
    // relative speed of 15 gives the limit 1 + 0.1 + 0.3 = 1.4 and keeps the pair, while a speed
    // of 5 gives 1.2 and drops it.
    const float near = 1.1f * rr;
    if (d2 > near * near) {
        // Farther: only a pair closing fast enough this step.
        float limit = rr + 0.1f * rr + glm::length(velocity[sa] - velocity[sb]) * dt;
        if (d2 > limit * limit) return;
    }
    if (!(flags[sb] & HAS_SHAPE)) return;
    const bool sleepA = flags[sa] & ASLEEP, sleepB = flags[sb] & ASLEEP;
    if (sleepA && sleepB) return;
    // Both members must accept the other's group; one refusal is enough to drop the pair.
    if (!(group[sa] & mask[sb]) || !(group[sb] & mask[sa])) return;
    // A sleeper touched by a moving member wakes.
    if (sleepA != sleepB) {
        const size_t awake = sleepA ? sb : sa;
        float v2 = glm::dot(velocity[awake], velocity[awake]);
        // A slower neighbour leaves the sleeper asleep, but the contact is still made: Prepare
        // then gives the sleeper no inverse mass, and it acts as an immovable support. Without the
        // threshold, members settling in a pile would keep waking each other.
        if (v2 > tuning.sleepLinear * tuning.sleepLinear) Wake(sleepA ? a : b);
    }
    float dist = std::sqrt(d2);
    Contact ct;
    ct.a = a;
    ct.b = b;
    // The normal points from b to a. Members with the same centre have no direction between them,
    // so up is chosen instead of dividing by zero.
    ct.normal = dist > 1e-6f ? d / dist : Vector3(0, 1, 0);
    ct.gap = dist - rr;
    ct.ra = ra;
    ct.rb = rb;
    // The geometric mean lets either side make the contact frictionless, and 0.4 with 0.9 gives
    // 0.6. For bounce the livelier side decides.
    ct.mu = std::sqrt(friction[sa] * friction[sb]);
    ct.restitution = std::max(restitution[sa], restitution[sb]);
    ct.key = ContactKey(body[sa], body[sb] + 1, 0);
    m_Contacts.push_back(ct);
}

void CrowdSolver::BuildSweep() {
    const size_t n = size_t(Count());
    m_SweepOrder.resize(n);
    m_SweepKey.resize(n);
    // Members are sorted by cell every few steps and move little between:
    // an insertion sort from member order does little work. Past a budget
    // (members just added, a reshuffle) a full sort takes over.
    for (size_t i = 0; i < n; ++i) m_SweepOrder[i] = int(i);
    // Counts single shifts over the whole sort, not per member: 1000 members may shift 8064
    // entries before the full sort is chosen.
    size_t budget = 8 * n + 64;
    bool sorted = true;
    for (size_t k = 1; k < n && sorted; ++k) {
        const int member = m_SweepOrder[k];
        const uint64_t key = Key(m_Cell[size_t(member)]);
        size_t j = k;
        for (; j > 0 && Key(m_Cell[size_t(m_SweepOrder[j - 1])]) > key; --j) {
            m_SweepOrder[j] = m_SweepOrder[j - 1];
            if (--budget == 0) {
                sorted = false;
                break;
            }
        }
        // When the budget runs out, slot j holds a copy of the entry still standing at j - 1.
        // Writing the member there keeps the order a permutation, without which the full sort
        // would lose one member and see another twice.
        m_SweepOrder[j] = member;
    }
    if (!sorted) {
        for (size_t i = 0; i < n; ++i) m_SweepKey[i] = Key(m_Cell[i]);
        std::sort(m_SweepOrder.begin(), m_SweepOrder.end(), [&](int a, int b) {
            const uint64_t ka = m_SweepKey[size_t(a)], kb = m_SweepKey[size_t(b)];
            // Ties go by member index, as they do in the insertion sort, so both ways give the
            // same order and with it the same order of contacts.
            return ka != kb ? ka < kb : a < b;
        });
    }
    m_SweepSphere.resize(n);
    m_SweepSpeed.resize(n);
    m_SweepCells.clear();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = size_t(m_SweepOrder[k]);
        const uint64_t key = Key(m_Cell[i]);
        // Up to here m_SweepKey was indexed by member, from now on by place in the sweep. The key
        // is therefore taken from the cell again, as the member's old entry may already be
        // overwritten.
        m_SweepKey[k] = key;
        m_SweepSphere[k] = Vector4(position[i], radius[i]);
        m_SweepSpeed[k] = glm::length(velocity[i]);
        // Opens a new run when the key changes; each run covers the members of one occupied cell,
        // with end exclusive.
        if (m_SweepCells.empty() || m_SweepCells.back().key != key) m_SweepCells.push_back({key, int(k), int(k)});
        m_SweepCells.back().end = int(k + 1);
    }
}

void CrowdSolver::FindPairs(float dt, const Tuning& tuning) {
    BuildSweep();
    const Vector4* spheres = m_SweepSphere.data();
    const float* speeds = m_SweepSpeed.data();
    const int* order = m_SweepOrder.data();
    // Candidates too far apart even when closing at both speeds this step
    // are rejected inline, on the sweep's arrays.
    auto test = [&](size_t p, size_t q) {
        const Vector4& sp = spheres[p];
        const Vector4& sq = spheres[q];
        const Vector3 d = Vector3(sp) - Vector3(sq);
        const float d2 = glm::dot(d, d);
        // The sum of the two speeds is at least the relative speed AddPair uses, so this cheap
        // test drops no pair that AddPair would keep.
        const float reach = 1.1f * (sp.w + sq.w) + (speeds[p] + speeds[q]) * dt;
        if (d2 > reach * reach) return;
        AddPair(order[p], order[q], d, d2, sq.w, dt, tuning);
    };
    // Half of the 26 cells around a cell (the other half finds the pair from
    // the other side): (x, y, z + 1), then the rows of three along z at
    // (x, y + 1), (x + 1, y - 1), (x + 1, y) and (x + 1, y + 1). Each row is
    // one run of the sweep, and its start only moves on from cell to cell.
    static constexpr int ROWS[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const size_t cells = m_SweepCells.size();
    // One cursor per entry of ROWS. Cells are visited by rising key, so the first key each row
    // needs rises as well and its cursor never has to go back.
    size_t cursor[4] = {0, 0, 0, 0};
    for (size_t ci = 0; ci < cells; ++ci) {
        const SweepCell& cell = m_SweepCells[ci];
        const size_t k0 = size_t(cell.begin), k1 = size_t(cell.end);
        const Cell c = m_Cell[size_t(order[k0])];
        auto against = [&](size_t q0, size_t q1) {
            for (size_t p = k0; p < k1; ++p) {
                if (!(flags[size_t(order[p])] & HAS_SHAPE)) continue;
                for (size_t q = q0; q < q1; ++q) test(p, q);
            }
        };
        // Within the cell, each member with the ones after it.
        for (size_t p = k0; p < k1; ++p) {
            if (!(flags[size_t(order[p])] & HAS_SHAPE)) continue;
            for (size_t q = p + 1; q < k1; ++q) test(p, q);
        }
        // The cell at z + 1 has the very next key, so if it is occupied it can only be the next
        // entry of the sweep.
        if (ci + 1 < cells && m_SweepCells[ci + 1].key == Key({c.x, c.y, c.z + 1}))
            against(size_t(m_SweepCells[ci + 1].begin), size_t(m_SweepCells[ci + 1].end));
        for (int r = 0; r < 4; ++r) {
            const uint64_t lo = Key({c.x + ROWS[r][0], c.y + ROWS[r][1], c.z - 1});
            const uint64_t hi = Key({c.x + ROWS[r][0], c.y + ROWS[r][1], c.z + 1});
            size_t& at = cursor[r];
            while (at < cells && m_SweepCells[at].key < lo) ++at;
            // A second index looks for the end of the row while the cursor stays at its start,
            // because the rows of successive cells overlap: z - 1 to z + 1 is followed by z to z +
            // 2.
            size_t last = at;
            while (last < cells && m_SweepCells[last].key <= hi) ++last;
            if (last > at) against(size_t(m_SweepCells[at].begin), size_t(m_SweepCells[last - 1].end));
        }
    }
}

void CrowdSolver::AddObstacleContact(int i, int o, const CrowdObstacle& ob, const Vector3& point, const Vector3& normal,
                                     float dist, uint32_t feature, float dt, const Tuning& tuning) {
    const size_t si = size_t(i);
    float gap = dist - radius[si];
    // Velocity of the obstacle at the contact point, its rotation about the origin included, so a
    // turning platform carries members along through friction.
    Vector3 surfaceV = ob.linearVelocity + glm::cross(ob.angularVelocity, point - ob.origin);
    // Continuous members see the surface they will reach this step;
    // discrete ones only what touches now.
    float approach = (flags[si] & CONTINUOUS) ? std::max(0.0f, -glm::dot(velocity[si] - surfaceV, normal)) : 0.0f;
    // For radius 0.5, a continuous member closing at 10 m/s with dt = 0.02 is taken up to a gap of
    // 0.05 + 0.2 = 0.25, a discrete one only up to 0.05.
    if (gap > 0.1f * radius[si] + approach * dt) return;
    // Several triangles of a mesh often give the same contact: keep one.
    for (size_t k = m_Contacts.size(); k-- > 0;) {
        const Contact& prev = m_Contacts[k];
        if (prev.a != i || prev.obstacle < 0) break;
        if (prev.obstacle == o && glm::dot(prev.normal, normal) > 0.999f && std::fabs(prev.gap - gap) < 1e-4f) return;
    }
    if (flags[si] & ASLEEP) {
        // A surface at or below the sleep speed neither wakes the member nor makes a contact,
        // since a sleeper is not integrated anyway.
        if (glm::dot(surfaceV, surfaceV) <= tuning.sleepLinear * tuning.sleepLinear) return;
        Wake(i);
    }
    Contact ct;
    ct.a = i;
    ct.obstacle = o;
    ct.normal = normal;
    ct.gap = gap;
    ct.ra = radius[si];
    ct.otherVelocity = surfaceV;
    ct.mu = std::sqrt(friction[si] * ob.friction);
    ct.restitution = std::max(restitution[si], ob.restitution);
    // The second part is negative for obstacles while pairs pass a body slot plus one, which keeps
    // the two kinds apart.
    ct.key = ContactKey(body[si], -2 - ob.collider, feature);
    m_Contacts.push_back(ct);
}

void CrowdSolver::FindObstacleContacts(float dt, const Tuning& tuning, const std::vector<CrowdObstacle>& obstacles) {
    const int n = Count();
    if (n == 0) return;
    float maxR = 0, maxV = 0;
    for (int i = 0; i < n; ++i) {
        maxR = std::max(maxR, radius[size_t(i)]);
        maxV = std::max(maxV, glm::dot(velocity[size_t(i)], velocity[size_t(i)]));
    }
    maxV = std::sqrt(maxV);
    for (size_t o = 0; o < obstacles.size(); ++o) {
        const CrowdObstacle& ob = obstacles[o];
        // The obstacle's own motion over the step, at its far corners.
        Vector3 ext = (ob.aabbMax - ob.aabbMin) * 0.5f;
        float obSpeed = glm::length(ob.linearVelocity) + glm::length(ob.angularVelocity) * glm::length(ext);
        // At least as large as radius plus margin for each single member below, so the box query
        // leaves out no member that the exact tests would accept.
        float reach = 1.1f * maxR + (maxV + obSpeed) * dt;
        Vector3 mn = ob.aabbMin - Vector3(reach), mx = ob.aabbMax + Vector3(reach);
        const Quaternion inv = glm::inverse(ob.rotation);
        // A sleeper meets only a moving obstacle (it wakes then); against a
        // still one it needs no closest point.
        const bool still = ob.linearVelocity == Vector3(0) && ob.angularVelocity == Vector3(0);
        ForEachInBox(mn, mx, [&](int i) {
            const size_t si = size_t(i);
            if (!(flags[si] & HAS_SHAPE) || (still && (flags[si] & ASLEEP))) return;
            if (!(group[si] & ob.mask) || !(ob.group & mask[si])) return;
            const float r = radius[si];
            const float margin = 0.1f * r + (glm::length(velocity[si]) + obSpeed) * dt;
            const Vector3 p = position[si];
            // The member is brought into the obstacle's frame, where boxes, capsule axes and mesh
            // triangles are aligned and fixed; emit turns the results back into world space.
            const Vector3 local = inv * (p - ob.position);
            auto emit = [&](const Vector3& qLocal, const Vector3& nLocal, float dist, uint32_t feature) {
                AddObstacleContact(i, int(o), ob, ob.position + ob.rotation * qLocal, ob.rotation * nLocal, dist,
                                   feature, dt, tuning);
            };
            switch (ob.kind) {
            case CrowdObstacle::SPHERE: {
                float d = glm::length(local);
                Vector3 nl = d > 1e-6f ? local / d : Vector3(0, 1, 0);
                // The distance passed to emit runs from the member's centre to the surface and is
                // negative when the centre is inside. AddObstacleContact subtracts the member's
                // radius from it, so it must not be subtracted here.
                emit(nl * ob.radius, nl, d - ob.radius, 0);
                break;
            }
            case CrowdObstacle::CAPSULE: {
                Vector3 q(0);
                // Clamping along the axis gives the nearest point of the capsule's core segment;
                // from there on the capsule is treated as a sphere around that point.
                q[ob.axis] = std::clamp(local[ob.axis], -ob.halfHeight, ob.halfHeight);
                Vector3 d = local - q;
                float len = glm::length(d);
                Vector3 nl = len > 1e-6f ? d / len : Vector3(0, 1, 0);
                emit(q + nl * ob.radius, nl, len - ob.radius, 0);
                break;
            }
            case CrowdObstacle::BOX: {
                const Vector3& he = ob.halfExtents;
                Vector3 q = glm::clamp(local, -he, he);
                Vector3 d = local - q;
                float len2 = glm::dot(d, d);
                if (len2 > (r + margin) * (r + margin)) return;
                if (len2 > 1e-12f) {
                    float len = std::sqrt(len2);
                    emit(q, d / len, len, 0);
                } else {
                    // Centre inside: out through the nearest face.
                    Vector3 depth = he - glm::abs(local);
                    // Picks the axis with the least depth. Half extents (1,2,3) and a centre at
                    // (0.8,0,0) give depths (0.2,2,3), so the way out is +X at the face point
                    // (1,0,0) with distance -0.2; a radius of 0.5 makes the gap -0.7.
                    int ax = depth.x < depth.y ? (depth.x < depth.z ? 0 : 2) : (depth.y < depth.z ? 1 : 2);
                    Vector3 nl(0);
                    nl[ax] = local[ax] >= 0 ? 1.0f : -1.0f;
                    Vector3 onFace = local;
                    onFace[ax] = he[ax] * nl[ax];
                    emit(onFace, nl, -depth[ax], 0);
                }
                break;
            }
            case CrowdObstacle::MESH: {
                // Collects the triangles Bullet reports near the member; the contacts are emitted
                // after the traversal. Each hit stores its triangle index in one list and two
                // vectors in the other, the closest point and then the face normal.
                struct Near : btTriangleCallback {
                    Vector3 p;
                    float limit;
                    std::vector<uint32_t>* found;
                    std::vector<Vector3>* pts;
                    void processTriangle(btVector3* tri, int, int index) override {
                        Vector3 a(float(tri[0].x()), float(tri[0].y()), float(tri[0].z()));
                        Vector3 b(float(tri[1].x()), float(tri[1].y()), float(tri[1].z()));
                        Vector3 c(float(tri[2].x()), float(tri[2].y()), float(tri[2].z()));
                        Vector3 q = ClosestOnTriangle(p, a, b, c);
                        Vector3 d = p - q;
                        if (glm::dot(d, d) > limit * limit) return;
                        Vector3 n = glm::cross(b - a, c - a);
                        float nl = glm::length(n);
                        // A triangle without area has no normal to fall back on, so it is left
                        // out.
                        if (nl < 1e-12f) return;
                        found->push_back(uint32_t(index));
                        pts->push_back(q);
                        pts->push_back(n / nl);
                    }
                } near;
                near.p = local;
                near.limit = r + margin;
                m_MeshScratch.clear();
                m_MeshPoints.clear();
                near.found = &m_MeshScratch;
                near.pts = &m_MeshPoints;
                float lim = near.limit;
                btVector3 bmn(local.x - lim, local.y - lim, local.z - lim), bmx(local.x + lim, local.y + lim, local.z + lim);
                // The box is in the mesh's own frame. Bullet may report triangles that only come
                // near the box, so the callback measures the real distance itself.
                static_cast<const btConcaveShape*>(ob.shape)->processAllTriangles(&near, bmn, bmx);
                for (size_t k = 0; k < m_MeshScratch.size(); ++k) {
                    Vector3 q = m_MeshPoints[2 * k], face = m_MeshPoints[2 * k + 1];
                    Vector3 d = local - q;
                    float len = glm::length(d);
                    // The normal points from the triangle to the member's centre, which makes the
                    // mesh solid from both sides. Only a centre lying on the triangle needs the
                    // face normal.
                    Vector3 nl = len > 1e-6f ? d / len : (glm::dot(face, local - q) >= 0 ? face : -face);
                    // Adding one keeps triangle 0 apart from the feature 0 used by shapes with a
                    // single contact.
                    emit(q, nl, len, m_MeshScratch[k] + 1);
                }
                break;
            }
            case CrowdObstacle::CONVEX: {
                btSphereShape sphere(r);
                btVoronoiSimplexSolver simplex;
                btGjkEpaPenetrationDepthSolver epa;
                btGjkPairDetector gjk(&sphere, static_cast<const btConvexShape*>(ob.shape), &simplex, &epa);
                btGjkPairDetector::ClosestPointInput in;
                in.m_transformA = btTransform(btQuaternion::getIdentity(), btVector3(local.x, local.y, local.z));
                in.m_transformB = btTransform::getIdentity();
                btPointCollector out;
                gjk.getClosestPoints(in, out, nullptr);
                if (!out.m_hasResult || out.m_distance > margin) return;
                const btVector3& nb = out.m_normalOnBInWorld;
                const btVector3& pb = out.m_pointInWorld;
                Vector3 nl(float(nb.x()), float(nb.y()), float(nb.z()));
                // Bullet measures from the surface of the sphere, so the radius is added back to
                // give the distance from the centre that emit expects. The obstacle's transform
                // was the identity, so point and normal are already in its local frame.
                emit(Vector3(float(pb.x()), float(pb.y()), float(pb.z())), nl, float(out.m_distance) + r, 0);
                break;
            }
            }
        });
    }
}

// ---------------------------------------------------------------- solver

void CrowdSolver::Prepare(float dt, const Tuning& tuning) {
    // The step time must be greater than zero.
    const float invDt = 1.0f / dt;
    const size_t n = size_t(Count());
    m_Bodies.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool asleep = flags[i] & ASLEEP;
        const Vector3& v = velocity[i];
        const Vector3& w = angularVelocity[i];
        // Each velocity shares four floats with its inverse mass or inverse inertia. A sleeper
        // gets 0 for both, so no impulse can move it, whatever rests on it.
        m_Bodies[i] = {{v.x, v.y, v.z, asleep ? 0.0f : invMass[i]}, {w.x, w.y, w.z, asleep ? 0.0f : invInertia[i]}};
    }
    const size_t pairs = m_PairContacts;
    m_PairRows.resize(pairs);
    m_ObstacleRows.resize(m_Contacts.size() - pairs);
    for (size_t k = 0; k < m_Contacts.size(); ++k) {
        const Contact& c = m_Contacts[k];
        const size_t a = size_t(c.a);
        const SolverBody& A = m_Bodies[a];
        const float invMa = A.v[3], invIa = A.w[3];
        float invMb = 0, invIb = 0;
        Vector3 va = velocity[a] + glm::cross(angularVelocity[a], -c.ra * c.normal);
        Vector3 vb = c.otherVelocity;
        if (c.b >= 0) {
            const size_t b = size_t(c.b);
            invMb = m_Bodies[b].v[3];
            invIb = m_Bodies[b].w[3];
            vb = velocity[b] + glm::cross(angularVelocity[b], c.rb * c.normal);
        }
        float kn = invMa + invMb;
        // Zero when neither side can move, which makes each impulse of the row zero instead of
        // dividing by zero.
        const float massN = kn > 0 ? 1.0f / kn : 0;
        // Friction also spins the spheres, so it meets less resistance than the normal impulse.
        // Against an obstacle, inverse mass 1, inverse inertia 10 and radius 0.5 give 1 + 10 *
        // 0.25 = 3.5.
        float kt = kn + invIa * c.ra * c.ra + invIb * c.rb * c.rb;
        const float massT = kt > 0 ? 1.0f / kt : 0;
        Vector3 t1, t2;
        Tangents(c.normal, t1, t2);
        float vn = glm::dot(va - vb, c.normal);
        float target;
        // The target is the relative speed along the normal that the row aims for, negative
        // meaning approach. A gap of 0.1 with dt = 0.02 gives -5, so the members may still close
        // at 5 m/s and just touch at the end of the step.
        if (c.gap > 0) {
            // Speculative: close the gap this step, no faster.
            target = -c.gap * invDt;
        } else {
            // This much overlap is left alone so that resting contacts persist instead of opening
            // and closing from step to step.
            float slop = tuning.slopFraction * std::min(c.ra, c.b >= 0 ? c.rb : c.ra);
            // Pushed apart by a share of the overlap each step, never faster
            // than MAX_CORRECTION: a squeezed member must not shoot out.
            target = std::min(MAX_CORRECTION, tuning.baumgarte * std::max(0.0f, -c.gap - slop) * invDt);
        }
        // Only impacts faster than 1 m/s bounce, so that resting contacts do not jitter. An
        // approach at 4 m/s with restitution 0.5 sets the target to 2, unless pushing out of the
        // overlap asks for more.
        if (c.restitution > 0 && vn < -1.0f) target = std::max(target, -c.restitution * vn);
        const Vector3& nn = c.normal;
        // The fourth floats carry scalars, and the two row types place them differently: a pair
        // has the radii in normal and t1 and massN in t2, an obstacle row has massN in t1, massT
        // in t2 and the target beside the velocity. WarmStart and Solve must read them by the same
        // layout.
        if (k < pairs) {
            m_PairRows[k] = {{nn.x, nn.y, nn.z, c.ra}, {t1.x, t1.y, t1.z, c.rb}, {t2.x, t2.y, t2.z, massN},
                             c.a, c.b, massT, target, c.mu, 0, 0, 0};
        } else {
            const Vector3& ov = c.otherVelocity;
            m_ObstacleRows[k - pairs] = {{nn.x, nn.y, nn.z, c.ra}, {t1.x, t1.y, t1.z, massN}, {t2.x, t2.y, t2.z, massT},
                                         {ov.x, ov.y, ov.z, target}, c.a, c.mu, 0, 0, 0};
        }
    }
}

namespace {

// x, y, z kept, w cleared.
inline F4 Xyz(F4 v) {
    // Setting all bits keeps a lane and zero clears it. The cleared w matters when an impulse is
    // added to a body: the body's fourth float is its inverse mass and must come through
    // unchanged.
    const I4 mask = {-1, -1, -1, 0};
    return F4(I4(v) & mask);
}
inline float Sum3(F4 p) { return p[0] + p[1] + p[2]; }
inline float Dot3(F4 a, F4 b) { return Sum3(a * b); }
inline Vector3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

} // namespace

void CrowdSolver::WarmStart() {
    if (m_PrevKeys.empty()) return;
    const size_t pairs = m_PairContacts;
    const size_t prevCount = m_PrevKeys.size();
    // Contacts come mostly in the order of the last step's: the one after
    // the last found is tried before the table.
    size_t next = 0;
    for (size_t k = 0; k < m_Contacts.size(); ++k) {
        const Contact& c = m_Contacts[k];
        // Speculative contacts start cold: their gap may have opened.
        if (c.gap > 0) continue;
        const bool guessed = next < prevCount && m_PrevKeys[next] == c.key;
        // Walks the table from the key's slot until the key or an empty entry turns up. Remember
        // keeps at least half of the table empty, so the walk ends. A correct guess matches at
        // once and never looks at the table.
        for (size_t h = KeyHash(c.key) & m_PrevMask;; h = (h + 1) & m_PrevMask) {
            const int idx = guessed ? int(next) : m_PrevTable[h];
            if (idx < 0) break;
            if (m_PrevKeys[size_t(idx)] != c.key) continue;
            next = size_t(idx) + 1;
            const Vector3& imp = m_PrevImpulse[size_t(idx)];
            // Slightly less than the old impulse is reused, so a contact that has weakened does
            // not start with too much. The row must record the same amounts that are applied to
            // the bodies, because Solve clamps the running totals.
            const float ln = imp.x * 0.9f, lt1 = imp.y * 0.9f, lt2 = imp.z * 0.9f;
            SolverBody& A = m_Bodies[size_t(c.a)];
            // The arm is -ra n: the spin it gives is -ra (n x P), and
            // n x P = lt1 t2 - lt2 t1.
            auto push = [&](const float* nf, const float* t1f, const float* t2f, float sign, float r, SolverBody& body) {
                const F4 n = Xyz(Load(nf)), t1 = Xyz(Load(t1f)), t2 = Xyz(Load(t2f));
                const F4 P = n * ln + t1 * lt1 + t2 * lt2;
                const F4 nxP = t2 * lt1 - t1 * lt2;
                Store(body.v, Load(body.v) + P * (sign * body.v[3]));
                Store(body.w, Load(body.w) - nxP * (sign * r * body.w[3]));
            };
            if (k < pairs) {
                PairRow& r = m_PairRows[k];
                r.ln = ln, r.lt1 = lt1, r.lt2 = lt2;
                push(r.normal, r.t1, r.t2, 1.0f, r.normal[3], A);
                // B receives the opposite push, but its spin has the same sign as A's, since its
                // arm points the other way too. The two minus signs cancel in the spin term,
                // matching the update in Solve.
                push(r.normal, r.t1, r.t2, -1.0f, -r.t1[3], m_Bodies[size_t(r.b)]);
            } else {
                ObstacleRow& r = m_ObstacleRows[k - pairs];
                r.ln = ln, r.lt1 = lt1, r.lt2 = lt2;
                push(r.normal, r.t1, r.t2, 1.0f, r.normal[3], A);
            }
            break;
        }
    }
}

// For a sphere the arm to a contact is along the normal, so angular velocity
// moves the contact only sideways: w x (-r n) = r (n x w). The normal row is
// then linear alone. With t2 = n x t1, friction needs no cross product:
// (n x s).t1 = -s.t2, (n x s).t2 = s.t1, and n x (d1 t1 + d2 t2) = d1 t2 - d2 t1.
float CrowdSolver::Solve() {
    SolverBody* bodies = m_Bodies.data();
    // The largest velocity change a row made in this pass.
    float change = 0;
    auto pair = [&](PairRow& c) {
        SolverBody& A = bodies[c.a];
        SolverBody& B = bodies[c.b];
        F4 av = Load(A.v), aw = Load(A.w), bv = Load(B.v), bw = Load(B.w);
        const float invMa = A.v[3], invIa = A.w[3], invMb = B.v[3], invIb = B.w[3];
        const float ra = c.normal[3], rb = c.t1[3], massN = c.t2[3];
        const F4 n = Xyz(Load(c.normal));
        // Friction is solved first, limited by the normal impulse gathered so far, so a contact
        // that starts cold gets none in its first pass.
        if (c.mu > 0 && c.ln > 0) {
            const F4 t1 = Xyz(Load(c.t1)), t2 = Xyz(Load(c.t2));
            const F4 dv = av - bv, spin = aw * ra + bw * rb;
            const float x1 = Sum3(dv * t1 - spin * t2);
            const float x2 = Sum3(dv * t2 + spin * t1);
            const float limit = c.mu * c.ln;
            // The total is clamped, not the change. With a limit of 1.2, a total of 1.0 and a
            // wanted change of 0.5, the total stops at 1.2 and only 0.2 is applied. Each tangent
            // has its own limit.
            const float l1 = std::min(std::max(c.lt1 - c.massT * x1, -limit), limit);
            const float l2 = std::min(std::max(c.lt2 - c.massT * x2, -limit), limit);
            const float d1 = l1 - c.lt1, d2 = l2 - c.lt2;
            c.lt1 = l1;
            c.lt2 = l2;
            const F4 P = t1 * d1 + t2 * d2;
            const F4 nxP = t2 * d1 - t1 * d2;
            av += P * invMa;
            aw -= nxP * (ra * invIa);
            bv -= P * invMb;
            bw -= nxP * (rb * invIb);
            change = std::max(change, (std::fabs(d1) + std::fabs(d2)) * (invMa + invMb));
        }
        const float vn = Dot3(av - bv, n);
        // Contacts only push, so the total may not fall below zero, yet a single change may be
        // negative and take back what an earlier pass gave too much: a total of 2 with a
        // correction of -3 ends at 0 and applies -2.
        const float ln = std::max(0.0f, c.ln + massN * (c.target - vn));
        const float dl = ln - c.ln;
        c.ln = ln;
        // Applied even when zero: a branch on it would be mispredicted often.
        av += n * (dl * invMa);
        bv -= n * (dl * invMb);
        change = std::max(change, std::fabs(dl) * (invMa + invMb));
        Store(A.v, av), Store(A.w, aw), Store(B.v, bv), Store(B.w, bw);
    };
    // The same steps as for a pair, but the obstacle's velocity is only read: members never push
    // an obstacle here.
    auto obstacle = [&](ObstacleRow& c) {
        SolverBody& A = bodies[c.a];
        F4 av = Load(A.v), aw = Load(A.w);
        const float invMa = A.v[3], invIa = A.w[3];
        const float ra = c.normal[3], massN = c.t1[3], massT = c.t2[3], target = c.otherVelocity[3];
        const F4 n = Xyz(Load(c.normal));
        const F4 ov = Load(c.otherVelocity);
        if (c.mu > 0 && c.ln > 0) {
            const F4 t1 = Xyz(Load(c.t1)), t2 = Xyz(Load(c.t2));
            const F4 dv = av - ov, spin = aw * ra;
            const float x1 = Sum3(dv * t1 - spin * t2);
            const float x2 = Sum3(dv * t2 + spin * t1);
            const float limit = c.mu * c.ln;
            const float l1 = std::min(std::max(c.lt1 - massT * x1, -limit), limit);
            const float l2 = std::min(std::max(c.lt2 - massT * x2, -limit), limit);
            const float d1 = l1 - c.lt1, d2 = l2 - c.lt2;
            c.lt1 = l1;
            c.lt2 = l2;
            av += (t1 * d1 + t2 * d2) * invMa;
            aw -= (t2 * d1 - t1 * d2) * (ra * invIa);
            change = std::max(change, (std::fabs(d1) + std::fabs(d2)) * invMa);
        }
        const float vn = Dot3(av - ov, n);
        const float ln = std::max(0.0f, c.ln + massN * (target - vn));
        const float dl = ln - c.ln;
        c.ln = ln;
        av += n * (dl * invMa);
        change = std::max(change, std::fabs(dl) * invMa);
        Store(A.v, av), Store(A.w, aw);
    };
    // Rows next to each other mostly share a member, and each waits for the
    // one before. Taken from STREAMS far apart places of the list in turn,
    // neighbouring rows touch other members and their work overlaps.
    auto interleaved = [](auto& rows, auto&& solve) {
        // Ten rows in 4 streams give len = 3, full = 3 and tail = 1, and the order is 0, 3, 6, 9,
        // then 1, 4, 7, then 2, 5, 8. Each row is solved exactly once.
        const size_t n = rows.size(), len = (n + STREAMS - 1) / STREAMS;
        const size_t full = n / len;  // streams of len rows; the last may be shorter
        size_t j = 0;
        const size_t tail = n - full * len;
        for (; j < tail; ++j)
            for (size_t s = 0; s <= full; ++s) solve(rows[s * len + j]);
        for (; j < len; ++j)
            for (size_t s = 0; s < full; ++s) solve(rows[s * len + j]);
    };
    // The checks are needed because len would be 0 without rows, and the number of streams is
    // divided by it. Obstacles come last, so a pass ends with members corrected against what
    // cannot give way.
    if (!m_PairRows.empty()) interleaved(m_PairRows, pair);
    if (!m_ObstacleRows.empty()) interleaved(m_ObstacleRows, obstacle);
    return change;
}

void CrowdSolver::StoreVelocities() {
    const size_t n = m_Bodies.size();
    for (size_t i = 0; i < n; ++i) {
        velocity[i] = Vec(m_Bodies[i].v);
        angularVelocity[i] = Vec(m_Bodies[i].w);
    }
}

// Stores the final impulses by contact key for the next WarmStart. It has to run after the last
// pass and while the rows still match m_Contacts entry for entry.
void CrowdSolver::Remember() {
    const size_t n = m_Contacts.size();
    const size_t pairs = m_PairContacts;
    m_PrevKeys.resize(n);
    m_PrevImpulse.resize(n);
    // At least twice as many slots as contacts: 100 contacts get 256. That leaves the empty
    // entries at which searches stop.
    size_t table = NextPow2(std::max<size_t>(64, 2 * n));
    m_PrevMask = table - 1;
    m_PrevTable.assign(table, -1);
    for (size_t k = 0; k < n; ++k) {
        m_PrevKeys[k] = m_Contacts[k].key;
        if (k < pairs) {
            const PairRow& r = m_PairRows[k];
            m_PrevImpulse[k] = {r.ln, r.lt1, r.lt2};
        } else {
            const ObstacleRow& r = m_ObstacleRows[k - pairs];
            m_PrevImpulse[k] = {r.ln, r.lt1, r.lt2};
        }
        size_t h = KeyHash(m_Contacts[k].key) & m_PrevMask;
        while (m_PrevTable[h] >= 0) h = (h + 1) & m_PrevMask;
        m_PrevTable[h] = int(k);
    }
}

void CrowdSolver::Integrate(float dt, const Tuning& tuning) {
    const int n = Count();
    const float sl2 = tuning.sleepLinear * tuning.sleepLinear, sa2 = tuning.sleepAngular * tuning.sleepAngular;
    for (int i = 0; i < n; ++i) {
        const size_t s = size_t(i);
        if (flags[s] & ASLEEP) continue;
        flags[s] |= MOVED;
        // The factors are applied after the solver, so an axis with factor 0 stays still even if
        // contacts pushed along it.
        velocity[s] *= linearFactor[s];
        angularVelocity[s] *= angularFactor[s];
        position[s] += velocity[s] * dt;
        const Vector3& w = angularVelocity[s];
        if (glm::dot(w, w) > 1e-12f) {
            Quaternion& q = rotation[s];
            // First-order step of the rotation by the angular velocity; the sum is slightly longer
            // than a unit quaternion, so it is normalized each time.
            q = glm::normalize(q + Quaternion(0, w.x, w.y, w.z) * q * (0.5f * dt));
        }
        // Both speeds must stay below their limits for the whole sleep time, as one faster step
        // starts the count again. The velocities are cleared on falling asleep so that nothing is
        // left over when the member wakes.
        if (glm::dot(velocity[s], velocity[s]) < sl2 && glm::dot(w, w) < sa2) {
            sleepTimer[s] += dt;
            if (sleepTimer[s] >= tuning.sleepTime) {
                flags[s] |= ASLEEP;
                velocity[s] = Vector3(0);
                angularVelocity[s] = Vector3(0);
            }
        } else {
            sleepTimer[s] = 0;
        }
    }
}

void CrowdSolver::Collect(const std::vector<CrowdObstacle>& obstacles) {
    m_Touches.clear();
    for (const Contact& c : m_Contacts) {
        if (c.gap > TOUCH_GAP) continue;
        const size_t a = size_t(c.a);
        // One interested side is enough, be it either member or the obstacle.
        bool wants = (flags[a] & WANTS_TOUCHES) ||
                     (c.b >= 0 ? (flags[size_t(c.b)] & WANTS_TOUCHES) : obstacles[size_t(c.obstacle)].wantsTouches);
        if (!wants) continue;
        CrowdTouch t;
        t.member = c.a;
        t.otherMember = c.b;
        t.obstacle = c.obstacle;
        t.normal = c.normal;
        t.point = position[a] - c.normal * c.ra;
        t.separation = c.gap;
        // Uses the velocities from before forces and solver, so callbacks see the speed of the
        // impact and not what was left after the contact had stopped it.
        t.relativeVelocity = m_StartVelocity[a] - (c.b >= 0 ? m_StartVelocity[size_t(c.b)] : c.otherVelocity);
        m_Touches.push_back(t);
    }
}

void CrowdSolver::Step(float dt, const Tuning& tuning, const std::vector<CrowdObstacle>& obstacles, bool collectTouches) {
    const int n = Count();
    m_Contacts.clear();
    m_Reordered = false;
    if (n == 0) {
        m_Touches.clear();
        return;
    }
    Reorder();
    // Taken after Reorder, so that its entries match the member indices in this step's contacts.
    m_StartVelocity.assign(velocity.begin(), velocity.end());
    // Drag, forces and gravity over the step.
    for (int i = 0; i < n; ++i) {
        const size_t s = size_t(i);
        bool pushed = force[s] != Vector3(0) || torque[s] != Vector3(0);
        // Waking comes before the sleep test, so a force on a sleeper takes effect in this same
        // step.
        if (pushed) Wake(i);
        if (flags[s] & ASLEEP) continue;
        // Dividing instead of subtracting means that even a large drag only slows the member and
        // cannot reverse it: drag 100 with dt = 0.02 divides the velocity by 3.
        Vector3 v = velocity[s] / (1.0f + drag[s] * dt);
        Vector3 w = angularVelocity[s] / (1.0f + angularDrag[s] * dt);
        v += force[s] * (invMass[s] * dt);
        w += torque[s] * (invInertia[s] * dt);
        if (flags[s] & GRAVITY) v += tuning.gravity * dt;
        velocity[s] = v;
        angularVelocity[s] = w;
        force[s] = Vector3(0);
        torque[s] = Vector3(0);
    }
    // Built after the forces and before both searches: FindPairs reads the cells it fills, and the
    // obstacle search queries its buckets.
    BuildGrid();
    FindPairs(dt, tuning);
    // Everything added from here on is an obstacle contact; this count is the border the later
    // stages split the list at.
    m_PairContacts = m_Contacts.size();
    FindObstacleContacts(dt, tuning, obstacles);
    Prepare(dt, tuning);
    WarmStart();
    // Passes until no row changes a velocity by more than the tuning's
    // converged speed (a pile at rest, warm started, needs few), at most
    // the tuning's iterations.
    const int passes = std::max(1, tuning.iterations);
    m_LastPasses = passes;
    for (int it = 0; it < passes; ++it)
        if (Solve() < tuning.convergedSpeed && it + 1 >= tuning.minIterations) {
            m_LastPasses = it + 1;
            break;
        }
    m_Passes += m_LastPasses;
    StoreVelocities();
    Remember();
    Integrate(dt, tuning);
    if (collectTouches) Collect(obstacles);
    else m_Touches.clear();
    // Integrate has moved the members, so the next query must rebuild the grid.
    m_GridValid = false;
}

} // namespace engine::detail
