/*
 * Turns a small layout image and its map object into a tree of tiles, walls, zone items, price
 * tags and pay spots, and can put a finished map back into its starting states. GenerateFromMap
 * drives the build, and its order matters: tiles come first, because walls, zones and unlock
 * groups all find them through m_MapTilesOrdered or the grid. A tile's position in that list is
 * its number, which is how the map object refers to it. AdoptBuiltMap fills the same list from an
 * existing map, so the reset and debugging actions work without a build. Bad input stops the work
 * by an exception, which can leave a partly built tree behind.
 */
#include "zimra/idlearcade/map/MapMaker.h"

#include <cstring>
#include <functional>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"

using namespace Zimra::Tech::IdleArcade;
using engine::AssetError;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using State = IUnlockItem::State;

namespace {

// The casts come before the shifts because a uint8_t would otherwise be promoted to signed int,
// where a first byte of 128 or more does not fit after a shift by 24. Bytes 0, 0, 1, 2 give 258.
uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Turns a missing component into an error naming the template and the map file, so callers can use
// the result without a null check.
template <class T>
T* Require(GameObject* go, const std::string& templateName, const char* what, const std::string& file) {
    T* c = go->GetComponent<T>();
    if (!c) throw AssetError(file, "", "template \"" + templateName + "\" carries no " + what);
    return c;
}

} // namespace

// A completely opaque image of the largest size makes one tile a pixel, 64 * 64 = 4096, so an
// image that passes LoadMapLayout cannot exceed the tile limit.
static_assert(MAX_MAP_TILES == MapMaker::MAX_MAP_SIDE * MapMaker::MAX_MAP_SIDE);

// Checks run from cheapest to dearest, and each one makes the next possible: the length test must
// come before the header reads, and the header's size before decoding.
engine::Image MapMaker::LoadMapLayout(std::span<const uint8_t> bytes, const std::string& name) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.empty()) throw AssetError(name, "", "the layout image is empty (0 bytes)");
    if (bytes.size() > MAX_MAP_FILE_BYTES)
        throw AssetError(name, "", "the layout image is " + std::to_string(bytes.size()) + " bytes; at most " +
                                       std::to_string(MAX_MAP_FILE_BYTES) + " are read");
    // A PNG starts with 8 signature bytes, then the IHDR chunk: its length at 8, its name at 12,
    // width at 16 and height at 20. The 24 bytes demanded here cover everything read below.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        throw AssetError(name, "", "the layout image is not a PNG file");
    // The size from the header, before anything is decoded.
    const uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0) throw AssetError(name, "", "the layout image has no pixels");
    // A small compressed file can declare a huge picture, so the limit is applied to the declared
    // size before memory is spent on pixels. A width of 64 passes and 65 is refused.
    if (w > uint32_t(MAX_MAP_SIDE) || h > uint32_t(MAX_MAP_SIDE))
        throw AssetError(name, "", "the layout image is " + std::to_string(w) + "x" + std::to_string(h) +
                                       " pixels; a map is at most " + std::to_string(MAX_MAP_SIDE) + "x" +
                                       std::to_string(MAX_MAP_SIDE) + " (one pixel a tile)");
    engine::Image image = engine::Image::Decode(bytes, name);
    if (image.Empty()) throw AssetError(name, "", "the layout image has no pixels");
    return image;
}

const std::string& MapMaker::FileName() const { return m_MapObjectFile; }

// Must run before LoadTheConfig and GenerateTile: it drops entries left from the previous build
// and creates the parent that new tiles are attached to. The grid is left alone here, since
// GenerateFromMap reassigns it.
void MapMaker::Cleanup() {
    m_MapTilesOrdered.clear();
    m_ColorSettingsDict.clear();
    m_TileToZoneSettingsDict.clear();
    m_TileNumberToTileDict.clear();
    Transform* self = GetTransform();
    // Child 0 is taken to be the old tiles parent whatever it is called, so other children of the
    // maker have to come after it. Destroying it at once frees that place for the new parent.
    if (self->ChildCount() > 0) engine::DestroyImmediate(self->GetChild(0)->GetGameObject());
    GameObject* parent = GameObject::Create(std::string(TILES_PARENT_NAME));
    parent->AddComponent<Zimra::Tech::SceneFragmentObject>();
    parent->GetTransform()->SetParent(self, true);
    // Keeps the new parent at index 0, where the next Cleanup looks for it.
    parent->GetTransform()->SetAsFirstSibling();
    m_TileParent = parent->GetTransform();
}

// Both tables hold pointers into the map object's own vectors, so those vectors must not be
// resized or replaced while a build uses the tables. If two entries share a colour or a tile
// number, the later one wins.
void MapMaker::LoadTheConfig() {
    for (const ColorSettings& c : m_MapObject->ColorSettings) m_ColorSettingsDict[c.Color] = &c;
    for (const ZoneSettings& z : m_MapObject->ZoneSettings) m_TileToZoneSettingsDict[z.TileNumber] = &z;
}

void MapMaker::GenerateFromMap() {
    if (!m_MapObject) throw std::logic_error("MapMaker::GenerateFromMap: no map object");
    // An image already held is reused, so a second build does not read MapTexture again unless
    // m_MapImage is emptied first.
    if (m_MapImage.Empty()) {
        m_MapImageName = m_MapObject->MapTexture;
        m_MapImage = LoadMapLayout(engine::Assets::Library().ReadBytes(m_MapImageName), m_MapImageName);
    }
    Cleanup();
    LoadTheConfig();
    const int rows = m_MapImage.Height(), cols = m_MapImage.Width();
    // The grid is indexed [y][x], row first, while the loops below walk x on the outside. Swapping
    // the indices would break every layout that is not square.
    m_MapTile2DGrid.assign(size_t(rows), std::vector<engine::Ref<MapTile>>(size_t(cols)));
    // Numbers go down each column and skip transparent pixels. In an image 2 wide and 3 high with
    // only (0, 1) transparent, (0, 0) is tile 0, (0, 2) is tile 1 and (1, 0) is tile 2. Editing
    // one pixel can therefore renumber all later tiles, along with the map object's references and
    // the saved keys built from ItemId.
    int next = 0;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (MapTile* tile = GenerateTile(x, y)) {
                m_MapTile2DGrid[size_t(y)][size_t(x)] = tile;
                m_MapTilesOrdered.emplace_back(tile);
                tile->ItemId = next;
                tile->GetGameObject()->SetName(TileName(next));
                ++next;
            }
    // The tile count is known only now, and the steps below index tiles by these numbers, so a
    // wrong one is reported here with its field name before walls or zones are made.
    m_MapObject->CheckTileNumbers(next, FileName());
    // AddBoundary reads the links set here; run the other way round, it would wall every edge,
    // including those between adjoining tiles.
    CheckForNeighbours();
    AddBoundary();
    auto* manager = m_TileParent->GetGameObject()->AddComponent<MapManager>();
    // Same order as m_MapTilesOrdered, so an index into the manager's list is a tile number too.
    // AdoptBuiltMap depends on this.
    for (const auto& tile : m_MapTilesOrdered) manager->MapTiles.push_back(tile);
    GenerateZones();
    GenerateUnlockCanvas();
    CheckObjectCount();
    Transform* t = m_TileParent.Get();
    // Clears the parent's own offset, turn and scale, so the map's placement comes from the
    // maker's transform alone.
    t->SetLocalPosition(Vector3(0));
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(Vector3(1));
}

// Counts the captured fragment rather than the live tree, so the figure is that of the nodes a
// file would hold. It has to follow all the generating steps, as each of them adds objects.
void MapMaker::CheckObjectCount() const {
    // The game reads a map fragment of at most MAX_NODES objects: a bigger
    // build would write a file it refuses.
    std::function<size_t(const Zimra::Tech::SceneFragmentNode&)> count = [&](const Zimra::Tech::SceneFragmentNode& node) {
        // A node counts itself plus everything below it: a tile holding one display with two walls
        // gives 1 + (1 + 2) = 4.
        size_t n = 1;
        for (const auto& child : node.children) n += count(child);
        return n;
    };
    const size_t objects = count(CaptureMapFragment(*m_TileParent).TilesParent);
    if (objects > Zimra::Tech::SceneFragmentNode::MAX_NODES)
        throw AssetError(FileName(), "", "the built map has " + std::to_string(objects) + " objects, more than the " +
                                             std::to_string(Zimra::Tech::SceneFragmentNode::MAX_NODES) +
                                             " a map fragment holds (fewer tiles, groups or zone items)");
}

// Returns null for a pixel with alpha 0, which GenerateFromMap treats as a gap that uses up no
// number.
MapTile* MapMaker::GenerateTile(int x, int y) {
    const engine::Color32 color = m_MapImage.GetPixel(x, y);
    if (color.a == 0) return nullptr;
    // The lookup compares alpha as well as red, green and blue, so a half-transparent pixel does
    // not match an opaque entry of the same colour and ends in the error below.
    auto kind = m_ColorSettingsDict.find(color);
    if (kind == m_ColorSettingsDict.end())
        throw AssetError(m_MapImageName, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                         "colour " + color.ToHex() + " has no tile kind in ColorSettings of " + FileName() +
                             " (make it transparent for no tile)");
    const ColorSettings& settings = *kind->second;
    GameObject* go = Zimra::Tech::InstantiateFragmentObject(settings.PlaceholderTile, m_TileParent.Get());
    auto* tile = Require<MapTile>(go, settings.PlaceholderTile, "MapTile", FileName());
    // The image's y becomes world z. With Spacing 2, pixel (3, 1) lands at (6, 0, 2).
    go->GetTransform()->SetPosition({m_MapObject->Spacing * float(x), 0, m_MapObject->Spacing * float(y)});
    GameObject* display = Zimra::Tech::InstantiateFragmentObject(settings.DisplayPrefab, go->GetTransform());
    display->SetName(std::string(DISPLAY_NAME));
    display->GetTransform()->SetLocalPosition(Vector3(0));
    display->SetActive(false);
    tile->DisplayObject = display;
    return tile;
}

// Returns null both outside the grid and for an empty cell, so callers need one test. The row is
// checked before its length is read.
MapTile* MapMaker::TileAt(int x, int y) const {
    if (y < 0 || x < 0 || size_t(y) >= m_MapTile2DGrid.size() || size_t(x) >= m_MapTile2DGrid[size_t(y)].size())
        return nullptr;
    return m_MapTile2DGrid[size_t(y)][size_t(x)].Get();
}

// Unlike TileAt, a bad number is an error here: with 5 tiles, 0 to 4 are valid and 5 throws.
MapTile* MapMaker::TileNumbered(int n) const {
    if (n < 0 || size_t(n) >= m_MapTilesOrdered.size())
        throw std::runtime_error(FileName() + ": there is no tile " + std::to_string(n) + " (the map has " +
                                 std::to_string(m_MapTilesOrdered.size()) + ")");
    return m_MapTilesOrdered[size_t(n)].Get();
}

void MapMaker::CheckForNeighbours() {
    const int rows = int(m_MapTile2DGrid.size()), cols = rows ? int(m_MapTile2DGrid[0].size()) : 0;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (MapTile* tile = TileAt(x, y)) _CheckForNeighboursInternal(tile, x, y, cols, rows);
}

// Sets just the links it finds and clears none, so it relies on freshly made tiles whose links are
// still empty. Each tile looks up its own four sides, which makes links between two tiles mutual.
void MapMaker::_CheckForNeighboursInternal(MapTile* tile, int x, int y, int cols, int rows) {
    if (x - 1 >= 0)
        if (MapTile* t = TileAt(x - 1, y)) tile->Neighbours.Up = t;
    if (x + 1 < cols)
        if (MapTile* t = TileAt(x + 1, y)) tile->Neighbours.Down = t;
    if (y - 1 >= 0)
        if (MapTile* t = TileAt(x, y - 1)) tile->Neighbours.Left = t;
    if (y + 1 < rows)
        if (MapTile* t = TileAt(x, y + 1)) tile->Neighbours.Right = t;
}

bool MapMaker::CheckForBoundaryWallSkip(const MapTile* tile) const {
    bool skip = false;
    for (int n : m_MapObject->TilesToIgnoreBoundaryWalls)
        if (n >= 0 && size_t(n) < m_MapTilesOrdered.size() && m_MapTilesOrdered[size_t(n)].Get() == tile) {
            engine::Log::Info("Continue Called");
            skip = true;
        }
    return skip;
}

void MapMaker::AddBoundary() {
    // Tiles stand Spacing apart, so an edge lies half of that from the centre: with Spacing 2, the
    // left wall is at z = -1 and the right one at z = 1.
    const float half = 0.5f * m_MapObject->Spacing;
    for (const auto& ref : m_MapTilesOrdered) {
        MapTile* tile = ref.Get();
        if (CheckForBoundaryWallSkip(tile)) continue;
        Transform* display = tile->DisplayObject->GetTransform();
        auto wall = [&](const char* name, Vector3 pos, const Vector3* euler) {
            GameObject* go = Zimra::Tech::InstantiateFragmentObject(m_MapObject->BoundaryObject, display);
            go->SetName(name);
            go->GetTransform()->SetLocalPosition(pos);
            if (euler) go->GetTransform()->SetLocalEulerAngles(*euler);
            return go;
        };
        // Left and right walls keep the template's own rotation; the walls on the x sides are
        // turned a quarter about y, in opposite directions.
        const Vector3 up(0, 90, 0), down(0, -90, 0);
        if (!tile->Neighbours.Left) tile->BoundaryRefs.LBoundary = wall("L-Boundary", {0, 0, -half}, nullptr);
        if (!tile->Neighbours.Right) tile->BoundaryRefs.RBoundary = wall("R-Boundary", {0, 0, half}, nullptr);
        if (!tile->Neighbours.Up) tile->BoundaryRefs.UBoundary = wall("U-Boundary", {-half, 0, 0}, &up);
        if (!tile->Neighbours.Down) tile->BoundaryRefs.DBoundary = wall("D-Boundary", {half, 0, 0}, &down);
    }
}

// Numbers zone items across the whole map in tile order, whatever the order of ZoneSettings. Two
// items on tile 0 and one on tile 3 get 0, 1 and 2. MapManager saves by these numbers, so
// inserting an item on an early tile shifts the keys of those after it.
void MapMaker::GenerateZones() {
    int counter = 0;
    for (size_t k = 0; k < m_MapTilesOrdered.size(); ++k) {
        auto entry = m_TileToZoneSettingsDict.find(int(k));
        if (entry == m_TileToZoneSettingsDict.end()) continue;
        MapTile* tile = m_MapTilesOrdered[k].Get();
        for (const ZoneConfig& config : entry->second->ZonesConfig) {
            GameObject* go = Zimra::Tech::InstantiateFragmentObject(config.Zone, tile->GetTransform());
            auto* zone = Require<IZoneItem>(go, config.Zone, "zone item (IZoneItem)", FileName());
            go->SetName(ZoneItemName(counter));
            go->GetTransform()->SetLocalEulerAngles(config.RotOffset);
            go->GetTransform()->SetLocalPosition(config.PosOffset);
            zone->ItemId = counter;
            // A zone template may come without a trigger or a price tag; the cost is then simply
            // not passed to the part that is absent.
            if (IUnlockTrigger* trigger = zone->UnlockTrigger.Get()) trigger->BaseUnlockCost = config.Cost;
            if (UnlockUI* tag = zone->UnlockUI.Get()) tag->SetText(std::to_string(config.Cost));
            zone->ZoneManualUnlock = config.ManualUnlock;
            tile->ZoneItems.emplace_back(zone);
            ++counter;
        }
    }
}

// The first number in a group is its lead tile, which carries the tag and pay spot for the whole
// group. CheckTileNumbers has already refused empty groups and unknown numbers.
void MapMaker::GenerateUnlockCanvas() {
    const auto& groups = m_MapObject->TileUnlockSettings;
    for (size_t i = 0; i < groups.size(); ++i) {
        const TileUnlockSettings& group = groups[i];
        MapTile* lead = TileNumbered(group.TileNumbers.at(0));
        GameObject* tagGo = Zimra::Tech::InstantiateFragmentObject(m_MapObject->UnlockUIPrefab, lead->GetTransform());
        auto* tag = Require<UnlockUI>(tagGo, m_MapObject->UnlockUIPrefab, "price tag (UnlockUI)", FileName());
        tagGo->SetName(PriceTagName(int(i)));
        tagGo->GetTransform()->SetLocalPosition(group.PosCanvas);
        tagGo->GetTransform()->SetLocalEulerAngles(group.RotCanvas);
        tag->SetText(std::to_string(group.Cost));
        GameObject* spotGo =
            Zimra::Tech::InstantiateFragmentObject(m_MapObject->MapTileUnlockTriggerPrefab, lead->GetTransform());
        auto* trigger = Require<MapTileUnlockTrigger>(spotGo, m_MapObject->MapTileUnlockTriggerPrefab,
                                                      "pay spot (MapTileUnlockTrigger)", FileName());
        spotGo->SetName(PaySpotName(int(i)));
        spotGo->GetTransform()->SetLocalPosition(group.PosTrigger);
        spotGo->GetTransform()->SetLocalEulerAngles(group.RotTrigger);
        lead->UnlockTrigger = trigger;
        lead->UnlockUI = tag;
        trigger->ItemId = int(i);
        trigger->UnlockUI = tag;
        trigger->BaseUnlockCost = group.Cost;
        // The lead tile is in this list as well, so one trigger covers the entire group. For
        // TileNumbers 4, 5, 6 the trigger hangs on tile 4 and lists all three.
        for (int n : group.TileNumbers) trigger->ItemsToUnlock.emplace_back(TileNumbered(n));
        // The link is stored on the tile being waited for, pointing at the lead; -1 means the
        // group depends on no tile.
        if (group.DependentTile >= 0) TileNumbered(group.DependentTile)->DependentItemsToNotifyOnUnlock.emplace_back(lead);
    }
}

// Tile numbers come from the manager's list. Without a MapManager the list stays empty, and
// TileNumbered then throws for any number. The neighbour grid is not rebuilt.
void MapMaker::AdoptBuiltMap(Transform* tilesParent) {
    m_TileParent = tilesParent;
    m_MapTilesOrdered.clear();
    if (auto* manager = tilesParent->GetGameObject()->GetComponent<MapManager>())
        for (const auto& tile : manager->MapTiles) m_MapTilesOrdered.push_back(tile);
}

// Puts grouped tiles into HIDDEN or AVAILABLE_FOR_UNLOCK and the rest into AVAILABLE. With 5 tiles
// and one lazy group of 1 and 2, those two are hidden while 0, 3 and 4 are available. A tile named
// by several groups ends with the state of the last.
void MapMaker::ResetToInitialState() {
    if (!m_MapObject) throw std::logic_error("MapMaker::ResetToInitialState: no map object");
    // Checked before the first change, so a wrong number leaves all tiles as they were.
    m_MapObject->CheckTileNumbers(int(m_MapTilesOrdered.size()), FileName());
    std::set<int> grouped;
    for (const TileUnlockSettings& group : m_MapObject->TileUnlockSettings)
        for (int n : group.TileNumbers) {
            MapTile* tile = TileNumbered(n);
            tile->InitDefailtState();
            tile->ChangeState(group.LazyUnlock ? State::HIDDEN : State::AVAILABLE_FOR_UNLOCK);
            grouped.insert(n);
        }
    const auto& start = m_MapObject->TileToBeAvailableAtStart;
    for (size_t a = 0; a < m_MapTilesOrdered.size(); ++a) {
        MapTile* tile = m_MapTilesOrdered[a].Get();
        if (!grouped.contains(int(a))) {
            tile->InitDefailtState();
            tile->ChangeState(State::AVAILABLE);
        }
        // Runs after the tile's ordinary state is set, for grouped and ungrouped tiles alike, so
        // the later ChangeState calls cannot undo it.
        if (std::find(start.begin(), start.end(), int(a)) != start.end()) tile->HandleMarkAvailableAtStart();
    }
}

void MapMaker::GenerateFromScene() {
    if (m_MapObject && !m_MapObject->GenerateFromScene())
        throw std::runtime_error("MapMaker::GenerateFromScene: there is no \"TilesParent\" in the scene");
}

void MapMaker::ShowAllDisplayObjects() {
    for (const auto& tile : m_MapTilesOrdered)
        if (tile && tile->DisplayObject) tile->DisplayObject->SetActive(true);
}

// Only lead tiles are given a trigger by the build, so for another tile of a group this does
// nothing. An unknown tile number throws.
void MapMaker::UnlockTile() {
    MapTile* tile = TileNumbered(m_DebugUnlockTileNumner);
    if (IUnlockTrigger* trigger = tile->UnlockTrigger.Get()) trigger->TriggerUnlock();
}

// The zone number is a position in this tile's ZoneItems, not the map-wide ItemId: an item
// numbered 2 that is alone on its tile is zone 0 here. A number out of range is ignored.
void MapMaker::UnlockZone() {
    MapTile* tile = TileNumbered(m_DebugUnlockTileNumner);
    if (m_DebugUnlockZoneNumber < 0 || size_t(m_DebugUnlockZoneNumber) >= tile->ZoneItems.size()) return;
    if (IZoneItem* zone = tile->ZoneItems[size_t(m_DebugUnlockZoneNumber)].Get())
        if (IUnlockTrigger* trigger = zone->UnlockTrigger.Get()) trigger->TriggerUnlock();
}
