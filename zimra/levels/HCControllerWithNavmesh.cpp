#include "zimra/levels/HCControllerWithNavmesh.h"

namespace Zimra::Tech {

void HCControllerWithNavmesh::OnBeforeBuildingLevel() {
    HCController::OnBeforeBuildingLevel();
    if (!GetGameConfig()->NeedNavmeshInLevelGeneration) return;

    if (m_NavMeshDataInstance.Valid()) engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    engine::NavMesh::RemoveAllNavMeshData();
    std::shared_ptr<const HCLevelConfig> config = ConfigToBuild();
    if (config && config->NavMeshData) m_NavMeshDataInstance = engine::NavMesh::AddNavMeshData(config->NavMeshData->Data());
}

// The overrides are applied after OnBeforeBuildingLevel; the data must follow
// them or an overridden level would stand on another level's mesh.
std::shared_ptr<const HCLevelConfig> HCControllerWithNavmesh::ConfigToBuild() const {
    if (m_OverrideLevelConfig) return m_OverrideLevelConfig;
    if (m_OverrideLevelIndex != NO_OVERRIDE_LEVEL_INDEX) return LevelConfigFor(m_OverrideLevelIndex);
    return CurrentLevelConfig();
}

void HCControllerWithNavmesh::OnDestroy() {
    engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    HCController::OnDestroy();
}

} // namespace Zimra::Tech
