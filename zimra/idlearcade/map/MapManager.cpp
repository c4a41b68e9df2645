/*
 * Keeps the progress of a world map: it loads the saved states, applies them to tiles and zone
 * items, and writes the record back on each reported change. Awake picks the record, attaches
 * listeners and then restores, and from there OnTileStateChanged does the saving. Awake, the
 * saving and the check for unknown entries all use ItemKey, so the three agree on what an item is
 * called. Without a payload store the same path runs in memory alone.
 */
#include "zimra/idlearcade/map/MapManager.h"

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech::IdleArcade {

namespace {
// Saved states arrive as plain numbers, so any value is possible. Everything from HIDDEN to
// AVAILABLE_FOR_UNLOCK counts as a state; one added outside that range would be rejected on
// restore until this test is widened.
bool IsState(IUnlockItem::State state) {
    return int(state) >= int(IUnlockItem::State::HIDDEN) && int(state) <= int(IUnlockItem::State::AVAILABLE_FOR_UNLOCK);
}
} // namespace

std::string MapManager::Payload::ToString() const {
    std::string text = "\n";
    // The map is sorted by key as text, so MAP_10 is listed before MAP_2. A value that is no state
    // is printed as its number.
    for (const auto& [key, state] : ItemIdToStateDict)
        text += "Key - " + key + ", Value - " + (IsState(state) ? std::string(StateName(state)) : std::to_string(int(state))) + "\n";
    return text;
}

// Tiles and zone items are both numbered from 0, and the prefix keeps them apart: tile 3 is MAP_3
// and zone item 3 is ZONE_3. Changing a prefix or the numbering cuts items off from their saved
// states.
std::string MapManager::ItemKey(const IUnlockItem& item) {
    const bool zone = dynamic_cast<const IZoneItem*>(&item) != nullptr;
    return std::string(zone ? ZONE_ITEM_KEY_PREFIX : MAP_TILE_KEY_PREFIX) + std::to_string(item.ItemId);
}

void MapManager::Awake() {
    if (ZimraSDK* sdk = ZimraSDK::Instance()) m_DBManager = sdk->GetManager<DBManager>();
    // Has to be set before the payload is read, and later saves reuse it, so loading and saving
    // address the same record.
    m_StoreKey = StoreKey();
    if (m_DBManager) m_CurrentMapState = m_DBManager->GetPayload(m_StoreKey, Payload{});
    else engine::Log::Warning("MapManager: no payload store; the map's progress is not saved");

    engine::Ref<MapManager> self(this);
    auto listen = [self](IUnlockItem& item) {
        // The handler holds a Ref and tests it, so an event raised after the manager is gone does
        // nothing.
        item.OnStateChange.Add([self](IUnlockItem& changed, IUnlockItem::State from, IUnlockItem::State to) {
            if (self) self->OnTileStateChanged(changed, from, to);
        });
    };
    for (const auto& tile : MapTiles) {
        if (!tile) continue;
        listen(*tile);
        for (const auto& zone : tile->ZoneItems)
            if (zone) listen(*zone);
    }
    // Listeners are already attached at this point, so this relies on OverrideState and
    // InitDefailtState raising no change event; otherwise loading would write the record back item
    // by item.
    auto restore = [this](IUnlockItem& item) {
        const std::string key = ItemKey(item);
        auto saved = m_CurrentMapState.ItemIdToStateDict.find(key);
        if (saved != m_CurrentMapState.ItemIdToStateDict.end() && IsState(saved->second)) {
            item.OverrideState(saved->second);
            return;
        }
        if (saved != m_CurrentMapState.ItemIdToStateDict.end())
            engine::Log::Warning("MapManager: the saved map state gives " + key + " the state " +
                                 std::to_string(int(saved->second)) + ", which is none; it keeps the map's own");
        item.InitDefailtState();
    };
    for (const auto& tile : MapTiles) {
        if (!tile) continue;
        restore(*tile);
        for (const auto& zone : tile->ZoneItems)
            if (zone) restore(*zone);
    }
    WarnAboutUnknownEntries();
}

// The first build waits for the first frame: the floor colliders under the
// map wake with it, after this manager's Awake.
void MapManager::Start() { RebuildNavMesh(); }

// Reports leftovers without erasing them, so they are written out again with the next save. On a
// map of 10 tiles, a saved MAP_12 is named here.
void MapManager::WarnAboutUnknownEntries() const {
    std::set<std::string> known;
    for (const auto& tile : MapTiles) {
        if (!tile) continue;
        known.insert(ItemKey(*tile));
        for (const auto& zone : tile->ZoneItems)
            if (zone) known.insert(ItemKey(*zone));
    }
    for (const auto& [key, state] : m_CurrentMapState.ItemIdToStateDict)
        if (!known.contains(key))
            engine::Log::Warning("MapManager: the saved map state names " + key + " (" +
                                 (IsState(state) ? std::string(StateName(state)) : std::to_string(int(state))) +
                                 "), which this map does not have; ignored");
}

// zoneNumber counts within the tile's own ZoneItems and is not the item's ItemId. An empty
// reference is treated like a number out of range.
void MapManager::ManualUnlock(int tileNumber, int zoneNumber) {
    if (tileNumber < 0 || size_t(tileNumber) >= MapTiles.size() || !MapTiles[size_t(tileNumber)])
        throw std::out_of_range("MapManager::ManualUnlock: no tile " + std::to_string(tileNumber) + " (the map has " +
                                std::to_string(MapTiles.size()) + ")");
    MapTile& tile = *MapTiles[size_t(tileNumber)];
    if (zoneNumber < 0 || size_t(zoneNumber) >= tile.ZoneItems.size() || !tile.ZoneItems[size_t(zoneNumber)])
        throw std::out_of_range("MapManager::ManualUnlock: tile " + std::to_string(tileNumber) + " has no zone item " +
                                std::to_string(zoneNumber));
    tile.ZoneItems[size_t(zoneNumber)]->HandleUnlock();
}

void MapManager::OnTileStateChanged(IUnlockItem& item, IUnlockItem::State, IUnlockItem::State newState) {
    engine::Log::Info("Here for item - " + std::to_string(item.ItemId) + " -- " + item.ClassName());
    // The record in memory is updated first, because the whole of it is what gets stored, not just
    // the changed entry.
    m_CurrentMapState.ItemIdToStateDict[ItemKey(item)] = newState;
    // The key is empty until Awake has run; a change reported earlier goes to the current world's
    // record.
    if (m_DBManager) m_DBManager->SetPayload(m_StoreKey.empty() ? StoreKey() : m_StoreKey, m_CurrentMapState);
}

// Also returns false when no surface is assigned, in which case nothing is built.
bool MapManager::RebuildNavMesh() {
    engine::NavMeshSurface* surface = m_MainNavMeshSurface.Get();
    return surface && surface->BuildNavMesh();
}

} // namespace Zimra::Tech::IdleArcade
