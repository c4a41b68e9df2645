#pragma once
// Navigation-mesh data built with Recast from world-space triangles, ready to
// be added to the running engine's navigation (NavMesh::AddNavMeshData).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MeshData.h"

namespace engine {

// Agent size and voxel resolution of a build. Lengths in meters, slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float voxelSize = 0.0f;        // 0: a third of the agent radius
    float voxelHeight = 0.0f;      // 0: half the voxel size
    float minRegionArea = 2.0f;    // square meters; smaller islands are dropped
};

// Triangles to build from, in world space, each walkable or an obstacle.
struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices each
    std::vector<uint8_t> walkableSurface;  // per triangle: 1 may be walked on (slope permitting), 0 never
    void AddMesh(const MeshData& mesh, const Matrix4& toWorld, bool walkable = true);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walkable = true);
    size_t TriangleCount() const { return triangles.size() / 3; }
};

class NavMeshData {
public:
    // Null (and the reason in error) when nothing walkable was found or Recast failed.
    static std::shared_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings, const NavMeshGeometry& geometry,
                                              std::string* error = nullptr);

    const NavMeshBuildSettings& Settings() const { return m_Settings; }
    Vector3 BoundsMin() const { return m_Min; }
    Vector3 BoundsMax() const { return m_Max; }
    int PolygonCount() const { return m_Polygons; }
    // Detour's serialised tile.
    const std::vector<unsigned char>& Bytes() const { return m_Bytes; }

private:
    NavMeshBuildSettings m_Settings;
    Vector3 m_Min{0}, m_Max{0};
    int m_Polygons = 0;
    std::vector<unsigned char> m_Bytes;
};

} // namespace engine
