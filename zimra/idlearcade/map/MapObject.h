#pragma once
// MapObject: the configuration of one world map (JSON under assets/). Its
// layout image has one pixel per tile: pixel (x, y) - x from the left, y from
// the bottom - is the tile in grid column x and row y, and the pixel's colour
// picks the tile kind. Tiles are numbered from 0 column by column (x outer,
// y inner), skipping transparent pixels; every tile number below means that.
//
//     {"MapTexture": "worldmap/world2.png", "Spacing": 16,
//      "UnlockUIPrefab": "WorldPriceTag", "MapTileUnlockTriggerPrefab": "WorldPaySpot",
//      "BoundaryObject": "WorldWall",
//      "ColorSettings": [{"Color": "#F2C14EFF", "PlaceholderTile": "WorldTile",
//                         "DisplayPrefab": "WorldFloorSand"}],
//      "ZoneSettings": [{"TileNumber": 4, "ZonesConfig": [{"Zone": "WorldPopcornCart", "Cost": 40,
//                        "PosOffset": [0, 0, 0], "RotOffset": [0, 0, 0], "ManualUnlock": false}]}],
//      "TileUnlockSettings": [{"TileNumbers": [3, 4], "Cost": 50, "DependentTile": 0,
//                              "LazyUnlock": false, "PosCanvas": [0, 3, 0], "RotCanvas": [45, 0, 0],
//                              "PosTrigger": [0, 0.05, 0], "RotTrigger": [0, 0, 0]}],
//      "TileToBeAvailableAtStart": [0], "TilesToIgnoreBoundaryWalls": []}
//
// "DependentTile" -1 ties a group to no tile (it is purchasable from the start).
// Template names are checked when the asset is read with the engine running
// (the authoring tool reads it so): an unknown one names the file and field.
#include <string>
#include <vector>

#include "engine/assets/Color32.h"
#include "engine/core/Math.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech::IdleArcade {

struct ColorSettings {
    engine::Color32 Color;
    std::string PlaceholderTile;  // template carrying a MapTile
    std::string DisplayPrefab;    // template of the visible floor piece
    void Describe(engine::AssetArchive& a);
};

struct ZoneConfig {
    std::string Zone;  // template carrying an IZoneItem
    int Cost = 0;
    engine::Vector3 PosOffset{0};
    engine::Vector3 RotOffset{0};
    bool ManualUnlock = false;
    void Describe(engine::AssetArchive& a);
};

struct ZoneSettings {
    int TileNumber = 0;
    std::vector<ZoneConfig> ZonesConfig;
    void Describe(engine::AssetArchive& a);
};

struct TileUnlockSettings {
    std::vector<int> TileNumbers;  // the first is the group's lead tile
    int Cost = 0;
    int DependentTile = -1;
    bool LazyUnlock = false;
    engine::Vector3 PosCanvas{0}, RotCanvas{0};
    engine::Vector3 PosTrigger{0}, RotTrigger{0};
    void Describe(engine::AssetArchive& a);
};

class MapObject {
public:
    // Limits on a map asset: lists of tiles, groups and zone settings hold
    // no more than the 4096 tiles of a 64 x 64 layout (MAX_MAP_TILES); the
    // rest is ten times what the shipped worlds use (3 colours, 1 zone item
    // a tile, a spacing of 4). Tiles stand at Spacing * (column, row) in the
    // built fragment, whose placements stay within
    // SceneFragmentNode::MAX_PLACEMENT (10 km): 63 tiles along at most 150 m
    // apart do; offsets of zone items, price tags and pay spots keep it too.
    static constexpr size_t MAX_TILE_LIST = 64 * 64;
    static constexpr size_t MAX_COLOURS = 30;
    static constexpr size_t MAX_ZONE_ITEMS_A_TILE = 10;
    static constexpr double MAX_SPACING = 150;

    std::string MapTexture;  // asset path of the layout PNG
    float Spacing = 16;
    std::string UnlockUIPrefab;
    std::string MapTileUnlockTriggerPrefab;
    std::string BoundaryObject;
    std::vector<IdleArcade::ColorSettings> ColorSettings;
    std::vector<IdleArcade::ZoneSettings> ZoneSettings;
    std::vector<IdleArcade::TileUnlockSettings> TileUnlockSettings;
    std::vector<int> TileToBeAvailableAtStart;
    std::vector<int> TilesToIgnoreBoundaryWalls;

    // Copies the local placement of each group's price tag and pay spot, as
    // found under the scene's "TilesParent", into PosCanvas/RotCanvas and
    // PosTrigger/RotTrigger. False when there is no "TilesParent".
    bool GenerateFromScene();

    // Every tile number names one of tileCount tiles; std::runtime_error
    // naming `file` and the field otherwise.
    void CheckTileNumbers(int tileCount, const std::string& file) const;

    void Describe(engine::AssetArchive& a);
};

} // namespace Zimra::Tech::IdleArcade
