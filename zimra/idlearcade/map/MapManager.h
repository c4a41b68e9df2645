#pragma once
// MapManager: the world map at run time, on the "TilesParent" object. When
// it wakes it restores every tile and zone item (the saved state, or the one
// the map was built with) without raising change events, so restoring writes
// nothing; its first frame builds the navigation mesh. From then on it saves every state
// change at once, as "MAP_<tile>" / "ZONE_<zone item>", under MAP_STATE_KEY and
// the number of the world it woke in: MAP_STATE_KEY1 in world 1, and a record
// of their own for the other worlds, whose tiles are numbered from 0 too.
//
// A saved entry that names no item of this map (the map was rebuilt with
// fewer tiles or zone items) is ignored with a warning naming it; the rest
// restore. It stays in the record, so going back to the old map loses nothing.
// An entry whose state is no state at all is passed over the same way: that
// item keeps the state the map was built with.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/SaveTypeTag.h"
#include "zimra/idlearcade/map/IUnlockItem.h"
#include "zimra/idlearcade/map/WorldPopups.h"
#include "zimra/sdk/SingletonMB.h"

namespace engine {
class NavMeshSurface;
}

namespace Zimra::Tech {
class DBManager;
}

namespace Zimra::Tech::IdleArcade {

class MapTile;

class MapManager : public SingletonMB<MapManager> {
public:
    static constexpr std::string_view MAP_STATE_KEY = "MAP_STATE_KEY";
    static constexpr std::string_view MAP_TILE_KEY_PREFIX = "MAP_";
    static constexpr std::string_view ZONE_ITEM_KEY_PREFIX = "ZONE_";

    struct Payload {
        std::map<std::string, IUnlockItem::State> ItemIdToStateDict;
        static constexpr std::string_view SAVE_TYPE_TAG = "MapManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, ItemIdToStateDict)
        // Diagnostics: "\nKey - MAP_0, Value - AVAILABLE\n..."
        std::string ToString() const;
    };

    std::vector<engine::Ref<MapTile>> MapTiles;  // in tile-number order
    engine::Ref<engine::NavMeshSurface> m_MainNavMeshSurface;

    void Awake() override;
    void Start() override;

    // HandleUnlock on zone item zoneNumber of tile tileNumber; numbers out of
    // range are a programming error (std::out_of_range).
    void ManualUnlock(int tileNumber, int zoneNumber);
    void OnTileStateChanged(IUnlockItem& item, IUnlockItem::State oldState, IUnlockItem::State newState);
    // False (logged by the surface) when nothing is walkable.
    bool RebuildNavMesh();

    // The record of the current world (of `world`).
    static std::string StoreKey() { return StoreKeyFor(CurrentWorld()); }
    static std::string StoreKeyFor(int world) { return std::string(MAP_STATE_KEY) + std::to_string(world); }
    static std::string ItemKey(const IUnlockItem& item);
    const Payload& CurrentMapState() const { return m_CurrentMapState; }

private:
    void WarnAboutUnknownEntries() const;

    engine::Ref<DBManager> m_DBManager;
    Payload m_CurrentMapState;
    std::string m_StoreKey;  // fixed on waking: a world that completes saves no change into the next
};

} // namespace Zimra::Tech::IdleArcade
