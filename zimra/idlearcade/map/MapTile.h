#pragma once
// MapTile: one square floor tile of the world map, built by the map maker.
// Its collider (the walkable floor the navigation mesh is built from) is on
// while the tile is available and off while it is hidden; a purchasable tile
// leaves it as it was, so a tile template builds it switched off (a tile
// for sale is no floor yet).
#include "engine/core/Object.h"
#include "zimra/idlearcade/map/IUnlockItem.h"

namespace engine {
class Collider;
class GameObject;
}

namespace Zimra::Tech::IdleArcade {

class MapTile : public IUnlockItem {
public:
    // Up and down run along world X (up towards smaller x), left and right
    // along world Z (left towards smaller z).
    struct Neighbour {
        engine::Ref<MapTile> Left, Right, Up, Down;
    };
    struct BoundaryRef {
        engine::Ref<engine::GameObject> LBoundary, RBoundary, UBoundary, DBoundary;
    };

    engine::Ref<engine::Collider> ItemCollider;
    Neighbour Neighbours;
    BoundaryRef BoundaryRefs;

protected:
    void OnUnlock() override;
    void OnAvailable() override;
    void OnHidden() override;

private:
    void SetColliderActive(bool active);
};

} // namespace Zimra::Tech::IdleArcade
