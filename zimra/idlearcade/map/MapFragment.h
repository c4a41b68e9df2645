#pragma once
// The built world map as a JSON asset: the "TilesParent" hierarchy the map
// maker made (a scene fragment, see SceneFragment.h: tiles, floor pieces,
// walls, zone items, price tags, pay spots, with their placements and
// activity) and the links between its parts that the hierarchy alone does not
// say (tile numbers and states, neighbours, dependent tiles, zone items,
// groups and prices). The game builds it with BuildMapFragment; the
// authoring tool writes it with CaptureMapFragment.
//
//     {"TilesParent": {"name": "TilesParent", "children": [
//          {"name": "Tile0", "template": "WorldTile", "children": [
//              {"name": "Display", "template": "WorldFloorSand", "children": [...walls...]},
//              {"name": "PriceTag0", ...}, {"name": "PaySpot0", ...}]}, ...]},
//      "Tiles": [{"ItemId": 0, "State": "AVAILABLE", "Right": 1, "Down": 2,
//                 "DependentTiles": [3], "ZoneItems": [{"ItemId": 0, "State": "HIDDEN", "Cost": 40}]},
//                ...],
//      "Groups": [{"ItemId": 0, "LeadTile": 3, "BaseUnlockCost": 50, "ItemsToUnlock": [3, 4]}]}
//
// Parts are found by name: tile n is "Tile<n>" under "TilesParent", its floor
// piece "Display", the walls "L-Boundary" ... under that, zone item k
// "Zone<k>" under its tile, group i's "PriceTag<i>" and "PaySpot<i>" under
// its lead tile. Neighbour links absent or -1 are none.
#include <string>
#include <string_view>
#include <vector>

#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/idlearcade/map/IUnlockItem.h"

namespace engine {
class AssetArchive;
class GameObject;
class Transform;
}

namespace Zimra::Tech::IdleArcade {

inline constexpr std::string_view TILES_PARENT_NAME = "TilesParent";
// One tile a pixel of a layout of at most 64 x 64 (MapMaker::MAX_MAP_SIDE).
inline constexpr int MAX_MAP_TILES = 64 * 64;
inline constexpr std::string_view DISPLAY_NAME = "Display";
std::string TileName(int tileNumber);
std::string ZoneItemName(int zoneNumber);
std::string PriceTagName(int group);
std::string PaySpotName(int group);

struct MapZoneItemRecord {
    int ItemId = 0;
    IUnlockItem::State State = IUnlockItem::State::HIDDEN;
    bool ZoneManualUnlock = false;
    int Cost = 0;
    friend bool operator==(const MapZoneItemRecord&, const MapZoneItemRecord&) = default;
    void Describe(engine::AssetArchive& a);
};

struct MapTileRecord {
    int ItemId = 0;
    IUnlockItem::State State = IUnlockItem::State::HIDDEN;
    int Left = -1, Right = -1, Up = -1, Down = -1;
    std::vector<int> DependentTiles;
    std::vector<MapZoneItemRecord> ZoneItems;
    friend bool operator==(const MapTileRecord&, const MapTileRecord&) = default;
    void Describe(engine::AssetArchive& a);
};

struct MapGroupRecord {
    int ItemId = 0;
    int LeadTile = 0;
    int BaseUnlockCost = 0;
    std::vector<int> ItemsToUnlock;  // tile numbers
    friend bool operator==(const MapGroupRecord&, const MapGroupRecord&) = default;
    void Describe(engine::AssetArchive& a);
};

struct MapFragment {
    SceneFragmentNode TilesParent;
    std::vector<MapTileRecord> Tiles;
    std::vector<MapGroupRecord> Groups;
    void Describe(engine::AssetArchive& a);
};

// Builds the map under parent (null: the scene root) and returns its
// "TilesParent", inactive and with a MapManager listing the tiles: the caller
// adds what the scene needs (a navigation-mesh surface, say) and activates
// it, which restores the saved states. A record that does not match the
// hierarchy (a missing part, a tile number out of range, a template without
// its component) throws AssetError naming `file` and the field.
engine::GameObject* BuildMapFragment(const MapFragment& fragment, engine::Transform* parent, const std::string& file);
// The fragment of a built map (its "TilesParent" object).
MapFragment CaptureMapFragment(const engine::Transform& tilesParent);

MapFragment ParseMapFragment(const std::string& text, const std::string& file);
std::string MapFragmentText(const MapFragment& fragment);

// The first object named "TilesParent" in the loaded scenes, active or not.
engine::Transform* FindTilesParent();

} // namespace Zimra::Tech::IdleArcade
