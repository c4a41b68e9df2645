#pragma once
// A tile-map world in a scene: the map built from its fragment (written by
// popcorn-author map build from the world's MapObject), with a navigation-
// mesh surface over its floor that the map manager rebuilds whenever tiles
// unlock, so characters walk onto new tiles at once. Pay spots take coins
// from whoever is tagged "Player" standing on them.
//
//     MapManager* map = BuildTileMapWorld("worldmap/world2.fragment.json", world);
#include <string>

namespace engine {
class Transform;
}

namespace Zimra::Tech::IdleArcade {
class MapManager;
}

namespace Popcorn::WorldMap {

struct TileMapWorldSettings {
    float agentRadius = 0.45f;
    // Floors are whole tiles, so a coarse grid is exact enough and keeps the
    // rebuild of an unlock short (0: the surface's default, a third of the radius).
    float voxelSize = 0.225f;
};

// Registers the world templates, builds and wakes the map under parent (null:
// the scene root). AssetError naming the fragment's file on a bad fragment.
Zimra::Tech::IdleArcade::MapManager* BuildTileMapWorld(const std::string& fragmentAsset, engine::Transform* parent,
                                                       const TileMapWorldSettings& settings = {});

// Tiles unlocked of all tiles, for reports.
struct TileCount {
    int unlocked = 0;
    int total = 0;
};
TileCount CountTiles(const Zimra::Tech::IdleArcade::MapManager& map);

} // namespace Popcorn::WorldMap
