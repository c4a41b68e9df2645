#pragma once
// NavMeshAsset: a level's navigation data as a JSON asset. The walkable
// geometry is given in world space as solid boxes (their tops are walked on)
// and/or raw triangles (walkable where the slope allows); the build settings
// are optional and default to the engine's.
//
//     {"settings": {"agentRadius": 0.4, "agentHeight": 2},
//      "boxes": [{"center": [0, -0.1, 0], "size": [12, 0.2, 40]}],
//      "vertices": [[-2, 0, 20], [2, 0, 20], [0, 0, 24]],
//      "triangles": [0, 2, 1]}
//
// Loading builds the navigation mesh once with Recast; the built data is
// shared by every user of the cached asset and never changes. Geometry that
// builds nothing (too small, too steep, no triangles at all) is refused at
// load, at the field that holds it.
#include <memory>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace Zimra::Tech {

class NavMeshAsset {
public:
    // Recast works on a grid of voxel columns over the geometry: at most this
    // many a side and in all (the sandbox's 40 m ground at the default voxel
    // is 240 x 240; a 12 x 400 m track 72 x 2400), and its triangles may cover
    // at most MAX_RASTER_VOXELS columns between them (that ground: about
    // 130,000). Build time follows these: at the limits about 0.2 s.
    static constexpr float MAX_VOXELS_A_SIDE = 4096;
    static constexpr double MAX_VOXEL_COLUMNS = 250'000;
    static constexpr double MAX_RASTER_VOXELS = 2'500'000;
    // Voxel sizes below this (other than 0, the default) and agents above
    // MAX_AGENT_SIZE metres would overflow the builder's voxel counts.
    static constexpr float MIN_VOXEL_SIZE = 0.01f;
    static constexpr float MAX_AGENT_SIZE = 100;
    static constexpr float MAX_REGION_AREA = 10000;  // square metres

    struct BuildSettings : engine::NavMeshBuildSettings {
        void Describe(engine::AssetArchive& a);
    };

    // A solid box, axis-aligned in world space.
    struct Box {
        engine::Vector3 center{0, 0, 0};
        engine::Vector3 size{1, 1, 1};
        void Describe(engine::AssetArchive& a);
    };

    BuildSettings settings;
    std::vector<Box> boxes;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;  // three indices into vertices each

    // The built mesh, ready for engine::NavMesh::AddNavMeshData; null only for
    // an asset made in code that was never built.
    const std::shared_ptr<const engine::NavMeshData>& Data() const { return m_Data; }

    // The triangles Recast is given.
    engine::NavMeshGeometry Geometry() const;

    void Describe(engine::AssetArchive& a);

private:
    std::shared_ptr<const engine::NavMeshData> m_Data;
};

} // namespace Zimra::Tech
