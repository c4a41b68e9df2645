#pragma once
// MapMaker: the authoring tool that builds a world map from its MapObject
// (popcorn-author map ...; the game only loads what it wrote). Building:
//   1. Cleanup: the previous "TilesParent" (the maker's first child) goes,
//      a new empty one takes its place.
//   2. One tile per opaque pixel: a copy of its colour's PlaceholderTile at
//      (Spacing * x, 0, Spacing * y) with a copy of DisplayPrefab inside it,
//      switched off, as its display; numbered column by column.
//   3. Neighbours (up/down along x, left/right along z) and a wall on every
//      open edge, under the display (none for TilesToIgnoreBoundaryWalls).
//   4. A MapManager on "TilesParent" listing the tiles; the zone items on
//      their tiles, numbered in tile order; each group's price tag and pay
//      spot on its lead tile, and the lead tile made dependent on its
//      DependentTile.
// A transparent pixel (alpha 0) makes no tile. An opaque pixel whose colour
// no ColorSettings entry has, a tile number the map does not have, or more
// objects than a map fragment holds, stops the build with an error naming
// the file and the pixel or field.
//
// Everything it makes is an ordinary fragment object (SceneFragment.h); the
// tool keeps the maker's object inactive, so nothing it builds wakes up.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Color32.h"
#include "engine/assets/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/map/MapObject.h"

namespace Zimra::Tech::IdleArcade {
class MapTile;
}

class MapMaker : public engine::Component {
public:
    // Layout images are small: one pixel a tile.
    static constexpr int MAX_MAP_SIDE = 64;  // MAX_MAP_TILES of MapFragment.h follows it
    static constexpr size_t MAX_MAP_FILE_BYTES = 1 << 20;

    std::shared_ptr<Zimra::Tech::IdleArcade::MapObject> m_MapObject;
    std::string m_MapObjectFile;  // names the asset in errors
    // The layout; when empty, GenerateFromMap loads m_MapObject->MapTexture.
    engine::Image m_MapImage;
    std::string m_MapImageName;

    int m_DebugUnlockTileNumner = 0;
    int m_DebugUnlockZoneNumber = 0;

    // Checks and decodes a layout image: a PNG, not empty, at most
    // MAX_MAP_SIDE pixels a side and MAX_MAP_FILE_BYTES long. AssetError
    // naming `name` otherwise.
    static engine::Image LoadMapLayout(std::span<const uint8_t> bytes, const std::string& name);

    // Authoring actions.
    void GenerateFromMap();
    void GenerateFromScene();
    void ResetToInitialState();
    void ShowAllDisplayObjects();
    void UnlockTile();
    void UnlockZone();

    const std::vector<engine::Ref<Zimra::Tech::IdleArcade::MapTile>>& Tiles() const { return m_MapTilesOrdered; }
    engine::Transform* TileParent() const { return m_TileParent.Get(); }

    // Takes a map built earlier (from its fragment, under this maker) as its
    // own, so reset and the debugging actions work on it.
    void AdoptBuiltMap(engine::Transform* tilesParent);

    // Internal steps (public for the tool and tests).
    void Cleanup();
    void LoadTheConfig();
    Zimra::Tech::IdleArcade::MapTile* GenerateTile(int x, int y);
    void CheckForNeighbours();
    void _CheckForNeighboursInternal(Zimra::Tech::IdleArcade::MapTile* tile, int x, int y, int cols, int rows);
    void AddBoundary();
    bool CheckForBoundaryWallSkip(const Zimra::Tech::IdleArcade::MapTile* tile) const;
    void GenerateZones();
    void GenerateUnlockCanvas();
    // AssetError naming the map when the build holds more objects than the
    // game reads from a map fragment (SceneFragmentNode::MAX_NODES).
    void CheckObjectCount() const;

private:
    struct ColorKey {
        bool operator()(const engine::Color32& a, const engine::Color32& b) const {
            return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a);
        }
    };
    Zimra::Tech::IdleArcade::MapTile* TileAt(int x, int y) const;
    Zimra::Tech::IdleArcade::MapTile* TileNumbered(int n) const;
    const std::string& FileName() const;

    std::map<engine::Color32, const Zimra::Tech::IdleArcade::ColorSettings*, ColorKey> m_ColorSettingsDict;
    std::map<int, const Zimra::Tech::IdleArcade::ZoneSettings*> m_TileToZoneSettingsDict;
    std::map<int, engine::Ref<Zimra::Tech::IdleArcade::MapTile>> m_TileNumberToTileDict;
    std::vector<engine::Ref<Zimra::Tech::IdleArcade::MapTile>> m_MapTilesOrdered;
    engine::Ref<engine::Transform> m_TileParent;
    // Rows by columns; empty cells hold none.
    std::vector<std::vector<engine::Ref<Zimra::Tech::IdleArcade::MapTile>>> m_MapTile2DGrid;
};
