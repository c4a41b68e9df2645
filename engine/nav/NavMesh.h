#pragma once
// NavMesh: the navigation-mesh data in use by the running engine, and queries
// on it. Data is added and removed by handle; several pieces may be in use at
// once (each level adds its own). Agents stand on the piece nearest to them.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

struct NavMeshDataInstance {
    int id = 0;
    bool Valid() const { return id != 0; }
};

struct NavMeshHit {
    Vector3 position{0};
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
public:
    static NavMeshDataInstance AddNavMeshData(std::shared_ptr<const NavMeshData> data);
    // Agents standing on it leave the mesh (they look for another piece).
    static void RemoveNavMeshData(NavMeshDataInstance& instance);
    // Every piece in use, whoever added it; agents leave the mesh as above.
    // Handles kept elsewhere go stale: removing them later does nothing.
    static void RemoveAllNavMeshData();
    static int DataCount();

    // Nearest point on any mesh within maxDistance of source.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance);
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

} // namespace engine
