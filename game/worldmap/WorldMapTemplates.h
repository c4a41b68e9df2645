#pragma once
// Object templates of the tile-map worlds, named in the worlds' MapObject
// assets (assets/worldmap/):
//   "WorldTile"                 a floor tile (MapTile) with its walkable floor collider
//   "WorldFloorSand", "WorldFloorBoards", "WorldFloorGrass"   floor pieces (displays)
//   "WorldWall"                 a wall segment along an open edge, solid
//   "WorldPriceTag"             a group's price tag (UnlockUI with a world-space label)
//   "WorldPaySpot"              a group's pay spot (MapTileUnlockTrigger) the player stands on
//   "WorldPopcornCart"          a zone item with its own pay spot and tag
//   "WorldKernelSack"           a sack of kernels for the loading bay
//   "WorldVan"                  the delivery van
// Tiles are WORLD_TILE_SIZE across: the worlds' Spacing.
#include <string_view>

namespace Popcorn::WorldMap {

inline constexpr float WORLD_TILE_SIZE = 4.0f;
// The delivery van's layer, which the loading bay's zone watches.
inline constexpr int LAYER_WORLD_HOST = 28;
// The tag of what pays at pay spots (the player).
inline constexpr std::string_view PAYER_TAG = "Player";

void RegisterWorldMapTemplates();

} // namespace Popcorn::WorldMap
