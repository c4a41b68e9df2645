#pragma once
// NavMeshSurface: builds navigation-mesh data at run time from the solid
// colliders under it (or in every loaded scene) and keeps it in use while the
// surface is active and enabled. BuildNavMesh() rebuilds on demand, e.g.
// after tiles were unlocked; agents move onto the new data on their own.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMesh.h"

namespace engine {

enum class CollectObjects { All, Children };

class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    uint32_t layerMask = LayerMask::EVERYTHING;
    CollectObjects collectObjects = CollectObjects::Children;

    // Collects, builds and swaps the data in; false (logged) when nothing
    // walkable was found, and the old data stays.
    bool BuildNavMesh();
    void RemoveData();
    const std::shared_ptr<const NavMeshData>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<const NavMeshData> data);
    // The world-space triangles BuildNavMesh would use.
    NavMeshGeometry CollectGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMeshData> m_Data;
    NavMeshDataInstance m_Instance;
};

} // namespace engine
