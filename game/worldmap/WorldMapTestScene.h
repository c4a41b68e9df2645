#pragma once
// A small scene around a tile-map world, for tests and for trying the map
// before the idle-arcade mode stands on it: the world, a player stand-in (a
// navigation agent tagged "Player" that pays at pay spots), a customer
// stand-in, the loading bay with its road along the map's up side, a light
// and a camera over the map. Build it inside a scene with an SDK root.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}

namespace Zimra::Tech::IdleArcade {
class MapManager;
}

namespace Popcorn::WorldMap {

class LoadingBay;

struct WorldMapTestScene {
    Zimra::Tech::IdleArcade::MapManager* map = nullptr;
    engine::NavMeshAgent* player = nullptr;
    engine::NavMeshAgent* customer = nullptr;
    LoadingBay* bay = nullptr;
};

WorldMapTestScene BuildWorldMapTestScene(const std::string& fragmentAsset);

// The centre of tile n on the floor.
engine::Vector3 TileCentre(const Zimra::Tech::IdleArcade::MapManager& map, int n);

} // namespace Popcorn::WorldMap
