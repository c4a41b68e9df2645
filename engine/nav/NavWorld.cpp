/*
 * Answers position and path queries and moves agents over the registered pieces of navigation
 * data. AddData gives each piece its own Detour mesh, query and crowd under an id, and an agent
 * refers to its place by that id and a crowd index. Update first places waiting agents and warps
 * those moved by code, then steps the crowds and writes the results to the transforms. The synced
 * position and version kept on each agent tell a move from outside apart from one made here.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine::detail {

namespace {

// This limit holds for one crowd, and so for one piece of data, not for the whole world.
constexpr int MAX_AGENTS = 512;
constexpr float MAX_AGENT_RADIUS = 4.0f;
constexpr int MAX_CORNERS = 64;
// Added to the stopping distance, so that an agent with a stopping distance of 0 can still count
// as arrived.
constexpr float ARRIVAL_EPSILON = 0.01f;

void Copy(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 Vec(const float* v) { return {v[0], v[1], v[2]}; }

} // namespace

// The crowd and the query point into the mesh, so the mesh goes last. Detour's free functions
// accept null, which lets AddData drop a partly set up instance.
NavInstance::~NavInstance() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

NavWorld* NavWorld::TryGet() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<NavWorld>() : nullptr;
}

NavWorld& NavWorld::Get() { return Engine::Get().Service<NavWorld>(); }

NavWorld::NavWorld() : m_Engine(Engine::Get()) {
    // After Update and routines, before tweens and LateUpdate.
    m_Hook = m_Engine.AddHook(EngineSystem::Navigation, [this](float dt) { Update(dt); });
}

NavWorld::~NavWorld() {
    m_Instances.clear();
    // The hook's lambda captured this, so it must not outlive the object.
    m_Engine.RemoveHook(m_Hook);
}

// Ids start at 1, so the 0 that Unplace stores in an agent matches no instance.
NavInstance* NavWorld::Find(int id) const {
    for (auto& i : m_Instances)
        if (i->id == id) return i.get();
    return nullptr;
}

int NavWorld::AddData(std::shared_ptr<const NavMeshData> data) {
    if (!data || data->Bytes().empty()) {
        Log::Error("NavMesh.AddNavMeshData: no data");
        return 0;
    }
    auto inst = std::make_unique<NavInstance>();
    inst->data = data;
    // Detour owns (and frees) its copy of the tile.
    int size = int(data->Bytes().size());
    auto* bytes = static_cast<unsigned char*>(dtAlloc(size_t(size), DT_ALLOC_PERM));
    std::memcpy(bytes, data->Bytes().data(), size_t(size));
    inst->mesh = dtAllocNavMesh();
    if (!inst->mesh || dtStatusFailed(inst->mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        if (inst->mesh) dtFreeNavMesh(inst->mesh);
        else dtFree(bytes);
        // The mesh is already freed here; a pointer left in place would be freed again by the
        // destructor.
        inst->mesh = nullptr;
        Log::Error("NavMesh.AddNavMeshData: the data is not a navigation mesh");
        return 0;
    }
    inst->query = dtAllocNavMeshQuery();
    inst->crowd = dtAllocCrowd();
    // 2048 is the query's limit of search nodes. On failure inst goes out of scope, and its
    // destructor frees what was allocated.
    if (dtStatusFailed(inst->query->init(inst->mesh, 2048)) || !inst->crowd->init(MAX_AGENTS, MAX_AGENT_RADIUS, inst->mesh)) {
        Log::Error("NavMesh.AddNavMeshData: could not set up the queries");
        return 0;
    }
    // Only polygons with the lowest flag bit pass. The crowd searches with its own filter, so both
    // must be set alike, or agents and path queries would disagree on what is walkable.
    inst->filter.setIncludeFlags(1);
    inst->filter.setExcludeFlags(0);
    if (dtQueryFilter* f = inst->crowd->getEditableFilter(0)) {
        f->setIncludeFlags(1);
        f->setExcludeFlags(0);
    }
    // The getter returns a const pointer, so the set is copied, changed and stored back. Slot 0 is
    // the one Params selects for each agent.
    dtObstacleAvoidanceParams oa = *inst->crowd->getObstacleAvoidanceParams(0);
    oa.adaptiveDivs = 7;
    oa.adaptiveRings = 2;
    oa.adaptiveDepth = 3;
    inst->crowd->setObstacleAvoidanceParams(0, &oa);
    // The id is taken only once everything is set up, as a return value of 0 means failure.
    inst->id = m_NextId++;
    m_Instances.push_back(std::move(inst));
    return m_Instances.back()->id;
}

// Agents leave the crowd while it still exists. They stay in m_Agents with their destination, so
// the next Update can place them on another piece.
void NavWorld::RemoveData(int id) {
    for (NavMeshAgent* a : m_Agents)
        if (a->m_Instance == id) Unplace(a);
    std::erase_if(m_Instances, [id](const std::unique_ptr<NavInstance>& i) { return i->id == id; });
}

void NavWorld::RemoveAllData() {
    for (NavMeshAgent* a : m_Agents) Unplace(a);
    m_Instances.clear();
}

// Finds the closest point on one piece within a box that reaches ext to either side of p. Detour
// also reports success when the box holds no polygon, so ref must be checked; out is meaningful
// only when this returns true.
bool NavWorld::Nearest(const NavInstance& inst, const Vector3& p, const float* ext, dtPolyRef& ref, float* out) const {
    float pos[3];
    Copy(p, pos);
    ref = 0;
    return dtStatusSucceed(inst.query->findNearestPoly(pos, ext, &inst.filter, &ref, out)) && ref != 0;
}

bool NavWorld::SamplePosition(const Vector3& source, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    float best = std::numeric_limits<float>::infinity();
    for (auto& inst : m_Instances) {
        dtPolyRef ref;
        float p[3];
        if (!Nearest(*inst, source, ext, ref, p)) continue;
        float d = glm::length(Vec(p) - source);
        // The search box reaches further at its corners than maxDistance: with a limit of 1, a
        // point off by 0.9 in both x and z is inside the box but about 1.27 away.
        if (d <= maxDistance && d < best) {
            best = d;
            hit = {Vec(p), d, true};
        }
    }
    return hit.hit;
}

// Uses the first piece that has both ends nearby and yields a path; routes do not cross from one
// piece to another. A partial path also returns true, so callers must look at path.status.
bool NavWorld::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    path = NavMeshPath{};
    float ext[3] = {2, 4, 2};
    for (auto& inst : m_Instances) {
        dtPolyRef a, b;
        float pa[3], pb[3];
        if (!Nearest(*inst, from, ext, a, pa) || !Nearest(*inst, to, ext, b, pb)) continue;
        // A route of more than 256 polygons is cut off here; its last polygon is then not b, and
        // the path is reported as partial.
        dtPolyRef polys[256];
        int npolys = 0;
        dtStatus st = inst->query->findPath(a, b, pa, pb, &inst->filter, polys, &npolys, 256);
        if (dtStatusFailed(st) || npolys == 0) continue;
        float corners[MAX_CORNERS * 3];
        int ncorners = 0;
        float end[3];
        dtVcopy(end, pb);
        // When the goal was not reached, the path ends at the point of the last polygon closest to
        // it, rather than at a goal outside the polygon list.
        if (polys[npolys - 1] != b)
            inst->query->closestPointOnPoly(polys[npolys - 1], pb, end, nullptr);
        inst->query->findStraightPath(pa, end, polys, npolys, corners, nullptr, nullptr, &ncorners, MAX_CORNERS);
        for (int i = 0; i < ncorners; ++i) path.corners.push_back(Vec(corners + 3 * i));
        path.status = polys[npolys - 1] == b && !dtStatusDetail(st, DT_PARTIAL_RESULT) ? NavMeshPathStatus::PathComplete
                                                                                       : NavMeshPathStatus::PathPartial;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- agents

dtCrowdAgentParams NavWorld::Params(const NavMeshAgent* a) const {
    dtCrowdAgentParams p{};
    p.radius = a->m_Radius;
    p.height = a->m_Height;
    p.maxAcceleration = a->m_Acceleration;
    p.maxSpeed = a->m_Speed;
    // Both ranges grow with the agent: a radius of 0.5 looks for neighbors within 6 and shortens
    // its path within 15.
    p.collisionQueryRange = a->m_Radius * 12.0f;
    p.pathOptimizationRange = a->m_Radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    return p;
}

void NavWorld::AddAgent(NavMeshAgent* a) {
    if (a->m_Registered) return;
    a->m_Registered = true;
    m_Agents.push_back(a);
    // A failed Place is no error: the agent stays listed, and Update tries again while its index
    // is negative.
    Place(a, a->GetTransform()->Position());
}

void NavWorld::RemoveAgent(NavMeshAgent* a) {
    if (!a->m_Registered) return;
    Unplace(a);
    std::erase(m_Agents, a);
    a->m_Registered = false;
}

// Puts the agent on the closest piece in reach. It must hold no crowd slot on entry, because the
// instance and index are overwritten; Warp therefore calls Unplace first.
bool NavWorld::Place(NavMeshAgent* a, const Vector3& position) {
    // At least 1 in each direction, so small agents still find the mesh: radius 0.3 and height 2
    // give 1, 2, 1.
    float ext[3] = {std::max(1.0f, a->m_Radius * 2), std::max(1.0f, a->m_Height), std::max(1.0f, a->m_Radius * 2)};
    NavInstance* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    float bestP[3];
    for (auto& inst : m_Instances) {
        dtPolyRef ref;
        float p[3];
        if (!Nearest(*inst, position, ext, ref, p)) continue;
        float d = glm::length(Vec(p) - position);
        if (d < bestD) {
            bestD = d;
            best = inst.get();
            dtVcopy(bestP, p);
        }
    }
    if (!best) return false;
    dtCrowdAgentParams params = Params(a);
    int idx = best->crowd->addAgent(bestP, &params);
    if (idx < 0) {
        Log::Warning("NavMeshAgent on \"" + a->GetGameObject()->GetPath() + "\": too many agents on one mesh");
        return false;
    }
    a->m_Instance = best->id;
    a->m_Index = idx;
    if (a->updatePosition) a->GetTransform()->SetPosition(Vec(bestP));
    // Read after the snap to the mesh; otherwise Update would take that move for one made by code
    // and warp the agent.
    a->m_SyncedPosition = a->GetTransform()->Position();
    a->m_SyncedVersion = a->GetTransform()->ChangeVersion();
    // A new crowd slot has no target, so a destination that is still wanted is requested again.
    if (a->m_HasDestination && !a->m_Stopped) RequestTarget(a);
    return true;
}

// Leaves the destination alone, so a later Place can resume it. A second call does nothing.
void NavWorld::Unplace(NavMeshAgent* a) {
    if (NavInstance* inst = Find(a->m_Instance); inst && a->m_Index >= 0) inst->crowd->removeAgent(a->m_Index);
    a->m_Instance = 0;
    a->m_Index = -1;
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent* a) const {
    NavInstance* inst = Find(a->m_Instance);
    return inst && a->m_Index >= 0 ? inst->crowd->getAgent(a->m_Index) : nullptr;
}

// Snaps the destination to the agent's own piece and fails when no polygon lies within 2 sideways
// and 4 up or down. The crowd works out the path in later updates, so the target is not valid at
// once.
bool NavWorld::RequestTarget(NavMeshAgent* a) {
    NavInstance* inst = Find(a->m_Instance);
    if (!inst || a->m_Index < 0) return false;
    float ext[3] = {2, 4, 2};
    dtPolyRef ref;
    float p[3];
    if (!Nearest(*inst, a->m_Destination, ext, ref, p)) return false;
    return inst->crowd->requestMoveTarget(a->m_Index, ref, p);
}

void NavWorld::ResetTarget(NavMeshAgent* a) {
    NavInstance* inst = Find(a->m_Instance);
    if (!inst || a->m_Index < 0) return;
    inst->crowd->resetMoveTarget(a->m_Index);
}

void NavWorld::MoveAgent(NavMeshAgent* a, const Vector3& offset) {
    NavInstance* inst = Find(a->m_Instance);
    if (!inst || a->m_Index < 0) return;
    dtCrowdAgent* ag = inst->crowd->getEditableAgent(a->m_Index);
    float target[3];
    Copy(Vec(ag->npos) + offset, target);
    // The corridor slides the position along the mesh and keeps the path.
    ag->corridor.movePosition(target, inst->query, &inst->filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
    if (a->updatePosition) {
        a->GetTransform()->SetPosition(Vec(ag->npos));
        a->m_SyncedPosition = a->GetTransform()->Position();
        a->m_SyncedVersion = a->GetTransform()->ChangeVersion();
    }
}

// The agent may end up on another piece. If nothing is in reach it stays unplaced, and Update
// retries from the transform's position, not from the one passed here.
bool NavWorld::Warp(NavMeshAgent* a, const Vector3& position) {
    Unplace(a);
    return Place(a, position);
}

void NavWorld::UpdateParams(NavMeshAgent* a) {
    NavInstance* inst = Find(a->m_Instance);
    if (!inst || a->m_Index < 0) return;
    dtCrowdAgentParams p = Params(a);
    inst->crowd->updateAgentParameters(a->m_Index, &p);
}

// Adds up the path from corner to corner: from (0,0,0) over (3,0,0) to (3,0,4) is 3 + 4 = 7.
float NavWorld::RemainingDistance(const NavMeshAgent* a) const {
    NavInstance* inst = Find(a->m_Instance);
    if (!inst || a->m_Index < 0) return 0;
    const dtCrowdAgent* ag = inst->crowd->getAgent(a->m_Index);
    // 0 also stands for no target or one still being worked out, so it does not by itself mean
    // arrival; Update checks the state first.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    float corners[MAX_CORNERS * 3];
    unsigned char flags[MAX_CORNERS];
    dtPolyRef polys[MAX_CORNERS];
    // findCorners is not a const member, while getAgent returns a const agent.
    auto& corridor = const_cast<dtPathCorridor&>(ag->corridor);
    int n = corridor.findCorners(corners, flags, polys, MAX_CORNERS, inst->query, &inst->filter);
    float d = 0;
    Vector3 at = Vec(ag->npos);
    for (int i = 0; i < n; ++i) {
        Vector3 c = Vec(corners + 3 * i);
        d += glm::length(c - at);
        at = c;
    }
    // When the corners stop short of the target, the rest is counted as a straight line, so the
    // result can be less than the true way.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) d += glm::length(Vec(corridor.getTarget()) - at);
    return d;
}

void NavWorld::Update(float dt) {
    // Agents waiting for a mesh, and agents moved by code.
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        NavMeshAgent* a = m_Agents[i];
        Transform* t = a->GetTransform();
        if (a->m_Index < 0) {
            Place(a, t->Position());
            continue;
        }
        // Only a change of position warps; turning the object is free.
        if (t->ChangeVersion() != a->m_SyncedVersion) {
            a->m_SyncedVersion = t->ChangeVersion();
            if (glm::length(t->Position() - a->m_SyncedPosition) > 1e-4f) Warp(a, t->Position());
        }
    }
    // With no time passing, agents are still placed and warped, but the crowds stand still.
    if (dt <= 0) return;
    for (auto& inst : m_Instances) inst->crowd->update(dt, nullptr);
    for (size_t i = 0; i < m_Agents.size(); ++i) {
        NavMeshAgent* a = m_Agents[i];
        NavInstance* inst = Find(a->m_Instance);
        if (!inst || a->m_Index < 0) continue;
        dtCrowdAgent* ag = inst->crowd->getEditableAgent(a->m_Index);
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && RemainingDistance(a) <= a->m_StoppingDistance + ARRIVAL_EPSILON) {
            inst->crowd->resetMoveTarget(a->m_Index);
            // Without clearing the velocities the agent would coast on past its stopping point.
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            // Keeps a later Place from requesting the reached destination again.
            a->m_HasDestination = false;
        }
        Transform* t = a->GetTransform();
        if (a->updatePosition) t->SetPosition(Vec(ag->npos));
        if (a->updateRotation) {
            Vector3 v = Vec(ag->vel);
            v.y = 0;
            // Below this speed the direction is mostly noise, and a zero vector cannot be
            // normalized, so the rotation is kept.
            if (glm::length(v) > 0.05f) {
                Quaternion target = LookRotation(glm::normalize(v), Vec3::Up);
                t->SetRotation(RotateTowards(t->Rotation(), target, a->m_AngularSpeed * dt));
            }
        }
        // Must follow both writes above, so that the next Update does not see them as moves from
        // outside.
        a->m_SyncedPosition = t->Position();
        a->m_SyncedVersion = t->ChangeVersion();
    }
}

} // namespace engine::detail
