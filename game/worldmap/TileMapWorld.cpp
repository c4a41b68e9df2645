/*
 * Builds a tile map from a fragment asset, gives it a navigation surface and wakes it; a second
 * function counts how many of a map's tiles are available.
 */
#include "game/worldmap/TileMapWorld.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"

namespace Popcorn::WorldMap {

using namespace Zimra::Tech::IdleArcade;

MapManager* BuildTileMapWorld(const std::string& fragmentAsset, engine::Transform* parent,
                              const TileMapWorldSettings& settings) {
    RegisterWorldMapTemplates();
    const MapFragment fragment = ParseMapFragment(engine::Assets::Library().ReadText(fragmentAsset), fragmentAsset);
    engine::GameObject* root = BuildMapFragment(fragment, parent, fragmentAsset);
    // The surface gets its settings and is handed to the manager before the root is activated, so
    // the map wakes with it in place.
    auto* surface = root->AddComponent<engine::NavMeshSurface>();
    surface->settings.agentRadius = settings.agentRadius;
    surface->settings.voxelSize = settings.voxelSize;
    auto* map = root->GetComponent<MapManager>();
    map->m_MainNavMeshSurface = surface;
    root->SetActive(true);
    return map;
}

TileCount CountTiles(const MapManager& map) {
    TileCount count;
    for (const auto& tile : map.MapTiles) {
        // Empty slots count neither as unlocked nor in the total: nine slots with one empty give a
        // total of 8.
        if (!tile) continue;
        ++count.total;
        if (tile->CurrentState() == IUnlockItem::State::AVAILABLE) ++count.unlocked;
    }
    return count;
}

} // namespace Popcorn::WorldMap
