#pragma once
// HCControllerWithNavmesh: an HCController whose levels bring their own
// navigation data. Before each build, when the GameConfig asks for navmeshes,
// it clears every piece of navigation data in use and adds the one of the
// level about to be built (nothing for a level without data). Destroying the
// controller removes the data it added.
//
// It registers as the SDK root's Controller and as the HCController single
// instance (HCController::Instance() finds it), like a plain HCController.
//
// Under an override (configuration or level index) the data is taken from the
// configuration that the build will use, so the mesh always matches the
// level on screen.
#include "engine/nav/NavMesh.h"
#include "zimra/levels/HCController.h"

namespace Zimra::Tech {

class HCControllerWithNavmesh : public HCController {
public:
    // The handle of the data this controller added; invalid when none.
    const engine::NavMeshDataInstance& NavMeshHandle() const { return m_NavMeshDataInstance; }

    void OnDestroy() override;

protected:
    void OnBeforeBuildingLevel() override;

    engine::NavMeshDataInstance m_NavMeshDataInstance;

private:
    std::shared_ptr<const HCLevelConfig> ConfigToBuild() const;
};

} // namespace Zimra::Tech
