#pragma once
// Navigation of one engine (internal to engine/nav): the data pieces in use,
// each a Detour mesh with its query and crowd, and the agents. An engine
// service: created on first use, destroyed with the engine after every object.
#include <memory>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace engine {
class Engine;
class NavMeshAgent;
} // namespace engine

namespace engine::detail {

struct NavInstance {
    int id = 0;
    std::shared_ptr<const NavMeshData> data;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    ~NavInstance();
};

class NavWorld {
public:
    static NavWorld& Get();
    static NavWorld* TryGet();
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    int AddData(std::shared_ptr<const NavMeshData> data);
    void RemoveData(int id);
    void RemoveAllData();
    int DataCount() const { return int(m_Instances.size()); }
    bool SamplePosition(const Vector3& source, float maxDistance, NavMeshHit& hit);
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);

    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);
    bool RequestTarget(NavMeshAgent* a);
    void ResetTarget(NavMeshAgent* a);
    void MoveAgent(NavMeshAgent* a, const Vector3& offset);
    bool Warp(NavMeshAgent* a, const Vector3& position);
    void UpdateParams(NavMeshAgent* a);
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent* a) const;
    float RemainingDistance(const NavMeshAgent* a) const;

    void Update(float dt);

private:
    NavInstance* Find(int id) const;
    bool Place(NavMeshAgent* a, const Vector3& position);
    void Unplace(NavMeshAgent* a);
    dtCrowdAgentParams Params(const NavMeshAgent* a) const;
    bool Nearest(const NavInstance& inst, const Vector3& p, const float* ext, dtPolyRef& ref, float* out) const;

    Engine& m_Engine;
    std::vector<std::unique_ptr<NavInstance>> m_Instances;
    std::vector<NavMeshAgent*> m_Agents;
    int m_NextId = 1;
    int m_Hook = 0;
};

} // namespace engine::detail
