/*
 * Converts a world map between its JSON record and live objects, in both directions. Building
 * creates the named hierarchy first and then runs a wiring pass that finds the parts by name and
 * turns tile numbers into object links, so the two halves of the record have to agree. Capturing
 * walks the built tiles and turns the links back into numbers. If building or wiring throws a
 * standard exception, the half-built root is destroyed before an AssetError reaches the caller.
 */
#include "zimra/idlearcade/map/MapFragment.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"

namespace Zimra::Tech::IdleArcade {

using engine::AssetError;
using engine::GameObject;
using engine::Transform;

std::string TileName(int tileNumber) { return "Tile" + std::to_string(tileNumber); }
std::string ZoneItemName(int zoneNumber) { return "Zone" + std::to_string(zoneNumber); }
std::string PriceTagName(int group) { return "PriceTag" + std::to_string(group); }
std::string PaySpotName(int group) { return "PaySpot" + std::to_string(group); }

void MapZoneItemRecord::Describe(engine::AssetArchive& a) {
    a.Required("ItemId", ItemId, {.min = 0});
    a.Optional("State", State);
    // A false flag is left out on writing. The IsReading test matters: a fresh record holds false,
    // so without it a true in the file would never be read.
    if (a.IsReading() || ZoneManualUnlock) a.Optional("ZoneManualUnlock", ZoneManualUnlock);
    a.Optional("Cost", Cost, {.min = 0});
}

void MapTileRecord::Describe(engine::AssetArchive& a) {
    const bool r = a.IsReading();
    a.Required("ItemId", ItemId, {.min = 0});
    a.Optional("State", State);
    // The same rule holds for the fields below: a tile whose only neighbour is Right = 1 writes no
    // Left, Up or Down. Tile 0 is a valid neighbour, hence >= 0 and not > 0.
    if (r || Left >= 0) a.Optional("Left", Left, {.min = -1});
    if (r || Right >= 0) a.Optional("Right", Right, {.min = -1});
    if (r || Up >= 0) a.Optional("Up", Up, {.min = -1});
    if (r || Down >= 0) a.Optional("Down", Down, {.min = -1});
    if (r || !DependentTiles.empty()) a.Optional("DependentTiles", DependentTiles, {.min = 0});
    if (r || !ZoneItems.empty()) a.Optional("ZoneItems", ZoneItems);
}

void MapGroupRecord::Describe(engine::AssetArchive& a) {
    a.Required("ItemId", ItemId, {.min = 0});
    a.Required("LeadTile", LeadTile, {.min = 0});
    a.Optional("BaseUnlockCost", BaseUnlockCost, {.min = 0});
    a.Required("ItemsToUnlock", ItemsToUnlock, {.min = 0, .minCount = 1});
}

void MapFragment::Describe(engine::AssetArchive& a) {
    a.Required("TilesParent", TilesParent);
    a.Optional("Tiles", Tiles);
    a.Optional("Groups", Groups);
}

MapFragment ParseMapFragment(const std::string& text, const std::string& file) {
    return engine::AssetArchive::ReadText<MapFragment>(text, file);
}

std::string MapFragmentText(const MapFragment& fragment) { return engine::AssetArchive::Write(fragment).dump(2) + "\n"; }

namespace {

// Searches depth-first and tests an object before its children, so an outer match wins over one
// nested in it. t must not be null.
Transform* FindNamed(Transform* t, std::string_view name) {
    if (t->GetGameObject()->GetName() == name) return t;
    for (Transform* c : t->Children())
        if (Transform* hit = FindNamed(c, name)) return hit;
    return nullptr;
}

// The links of one fragment, resolved against the hierarchy built from it.
class Wiring {
public:
    // Keeps references to the fragment and the file name, so both must outlive this object;
    // BuildMapFragment uses it as a temporary within one statement.
    Wiring(const MapFragment& f, Transform* root, const std::string& file) : m_F(f), m_Root(root), m_File(file) {}

    // Tiles are resolved in a pass of their own because links can point forward: tile 0 may name
    // tile 1 as its right neighbour, so m_Tiles must be full before the first WireTile. The
    // manager gets its list last, after the steps that can report a mismatch.
    void Run(MapManager& manager) {
        // Tiles by name, the first of each name as Transform::Find takes it:
        // one search per tile through 4096 children would be quadratic.
        std::unordered_map<std::string_view, Transform*> byName;
        // emplace leaves a key that is already present alone, which is what makes the first child
        // win.
        for (Transform* c : m_Root->Children()) byName.emplace(c->GetGameObject()->GetName(), c);
        for (size_t n = 0; n < m_F.Tiles.size(); ++n) {
            const std::string field = "Tiles[" + std::to_string(n) + "]";
            // A tile's place in the list is also its index in m_Tiles, so a gap, duplicate or swap
            // is refused. A list numbered 0, 2 fails at index 1 with "expected 1, got 2".
            if (m_F.Tiles[n].ItemId != int(n))
                throw AssetError(m_File, field + ".ItemId", "tiles are listed in tile-number order: expected " +
                                                                 std::to_string(n) + ", got " +
                                                                 std::to_string(m_F.Tiles[n].ItemId));
            const std::string name = TileName(int(n));
            auto found = byName.find(name);
            // A tile that was not found is passed on as null, so Component reports it with its
            // name and field.
            m_Tiles.push_back(Component<MapTile>(m_Root, found == byName.end() ? nullptr : found->second, name, field));
        }
        for (size_t n = 0; n < m_F.Tiles.size(); ++n) WireTile(n);
        for (size_t i = 0; i < m_F.Groups.size(); ++i) WireGroup(i);
        for (MapTile* tile : m_Tiles) manager.MapTiles.emplace_back(tile);
    }

private:
    template <class T>
    T* Part(Transform* under, const std::string& name, const std::string& field) const {
        return Component<T>(under, under->Find(name), name, field);
    }
    // The T of `t`, the object `name` found under `under`.
    template <class T>
    T* Component(Transform* under, Transform* t, const std::string& name, const std::string& field) const {
        // A missing object and an object without the wanted component are told apart in the
        // message; `under` serves only for the text here.
        if (!t)
            throw AssetError(m_File, field, "no object \"" + name + "\" under \"" + under->GetGameObject()->GetName() + "\"");
        T* c = t->GetGameObject()->GetComponent<T>();
        if (!c) throw AssetError(m_File, field, "\"" + t->GetGameObject()->GetPath() + "\" has no " + ShortName<T>());
        return c;
    }
    template <class T> static std::string ShortName();

    MapTile* Tile(int n, const std::string& field) const {
        // With 12 tiles, 0 to 11 pass, while -1 and 12 throw. The sign is tested before the cast
        // to size_t.
        if (n < 0 || size_t(n) >= m_Tiles.size())
            throw AssetError(m_File, field, "there is no tile " + std::to_string(n) + " (the map has " +
                                                std::to_string(m_Tiles.size()) + ")");
        return m_Tiles[size_t(n)];
    }
    // Only neighbours may be absent. Dependent tiles, lead tiles and group members go straight to
    // Tile, where a negative number is an error.
    MapTile* Link(int n, const std::string& field) const { return n < 0 ? nullptr : Tile(n, field); }

    void WireTile(size_t n) {
        const MapTileRecord& r = m_F.Tiles[n];
        const std::string field = "Tiles[" + std::to_string(n) + "]";
        MapTile* tile = m_Tiles[n];
        tile->ItemId = r.ItemId;
        // Stored only: applying it here would switch objects and run hooks while the links are
        // still half set.
        tile->SetStoredState(r.State);
        Transform* display = tile->GetTransform()->Find(DISPLAY_NAME);
        // A tile without a floor piece is accepted and its walls are then not looked up, whereas a
        // missing zone item throws.
        tile->DisplayObject = display ? display->GetGameObject() : nullptr;
        tile->Neighbours = {Link(r.Left, field + ".Left"), Link(r.Right, field + ".Right"), Link(r.Up, field + ".Up"),
                            Link(r.Down, field + ".Down")};
        if (display) {
            auto wall = [&](const char* name) -> GameObject* {
                Transform* t = display->Find(name);
                return t ? t->GetGameObject() : nullptr;
            };
            tile->BoundaryRefs = {wall("L-Boundary"), wall("R-Boundary"), wall("U-Boundary"), wall("D-Boundary")};
        }
        for (size_t d = 0; d < r.DependentTiles.size(); ++d)
            tile->DependentItemsToNotifyOnUnlock.emplace_back(
                Tile(r.DependentTiles[d], field + ".DependentTiles[" + std::to_string(d) + "]"));
        for (size_t z = 0; z < r.ZoneItems.size(); ++z) {
            const MapZoneItemRecord& zr = r.ZoneItems[z];
            const std::string zf = field + ".ZoneItems[" + std::to_string(z) + "]";
            IZoneItem* zone = Part<IZoneItem>(tile->GetTransform(), ZoneItemName(zr.ItemId), zf);
            zone->ItemId = zr.ItemId;
            zone->SetStoredState(zr.State);
            zone->ZoneManualUnlock = zr.ZoneManualUnlock;
            // The pay spot and tag are reached through the zone item's own references, not by
            // name, and either may be missing. Without a pay spot the Cost is not kept, and a
            // later capture writes 0.
            if (IUnlockTrigger* trigger = zone->UnlockTrigger.Get()) trigger->BaseUnlockCost = zr.Cost;
            if (UnlockUI* tag = zone->UnlockUI.Get()) tag->SetText(std::to_string(zr.Cost));
            tile->ZoneItems.emplace_back(zone);
        }
    }

    // Part names follow the group's ItemId, not its place in the list: a group with ItemId 7
    // listed first needs "PriceTag7" and "PaySpot7" under its lead tile, while errors about it say
    // Groups[0].
    void WireGroup(size_t i) {
        const MapGroupRecord& g = m_F.Groups[i];
        const std::string field = "Groups[" + std::to_string(i) + "]";
        MapTile* lead = Tile(g.LeadTile, field + ".LeadTile");
        auto* tag = Part<UnlockUI>(lead->GetTransform(), PriceTagName(g.ItemId), field);
        auto* trigger = Part<MapTileUnlockTrigger>(lead->GetTransform(), PaySpotName(g.ItemId), field);
        // Of the group's tiles, only the lead is given the tag and pay spot, so it is the lead's
        // state that shows or hides them.
        lead->UnlockUI = tag;
        lead->UnlockTrigger = trigger;
        tag->SetText(std::to_string(g.BaseUnlockCost));
        trigger->ItemId = g.ItemId;
        trigger->UnlockUI = tag;
        trigger->BaseUnlockCost = g.BaseUnlockCost;
        for (size_t k = 0; k < g.ItemsToUnlock.size(); ++k)
            trigger->ItemsToUnlock.emplace_back(Tile(g.ItemsToUnlock[k], field + ".ItemsToUnlock[" + std::to_string(k) + "]"));
    }

    const MapFragment& m_F;
    Transform* m_Root;
    const std::string& m_File;
    std::vector<MapTile*> m_Tiles;
};

// Kind names for the error texts. The template itself has no body, so using Part or Component with
// a further type needs a specialisation here.
template <> std::string Wiring::ShortName<MapTile>() { return "MapTile"; }
template <> std::string Wiring::ShortName<IZoneItem>() { return "zone item (IZoneItem)"; }
template <> std::string Wiring::ShortName<UnlockUI>() { return "price tag (UnlockUI)"; }
template <> std::string Wiring::ShortName<MapTileUnlockTrigger>() { return "pay spot (MapTileUnlockTrigger)"; }

// The reverse of Link: no neighbour becomes -1, which Describe then leaves out.
int NumberOf(const MapTile* tile) { return tile ? tile->ItemId : -1; }

} // namespace

GameObject* BuildMapFragment(const MapFragment& fragment, Transform* parent, const std::string& file) {
    // FindTilesParent looks for the map by this name alone, so a root called anything else would
    // not be found later.
    if (fragment.TilesParent.name != TILES_PARENT_NAME)
        throw AssetError(file, "TilesParent.name", "the map's root must be \"TilesParent\", not \"" +
                                                       fragment.TilesParent.name + "\"");
    // A built map has one tile a layout pixel, so no more than the layout allows.
    constexpr size_t MAX_TILES = size_t(MAX_MAP_TILES);
    // Both lists are counted before any object is created, since either could be too long by
    // itself. 4096 passes and 4097 is refused; the message gives the larger count.
    if (fragment.Tiles.size() > MAX_TILES || fragment.TilesParent.children.size() > MAX_TILES)
        throw AssetError(file, "Tiles", "a map has at most " + std::to_string(MAX_TILES) + " tiles, this one " +
                                            std::to_string(std::max(fragment.Tiles.size(), fragment.TilesParent.children.size())));
    const SceneFragmentNode& root = fragment.TilesParent;
    // Inactive while it is built and wired: nothing under it wakes before
    // the links are in place.
    GameObject* go = GameObject::Create(root.name, parent);
    go->AddComponent<SceneFragmentObject>();
    go->SetActive(false);
    go->GetTransform()->SetLocalPosition(root.localPosition);
    go->GetTransform()->SetLocalEulerAngles(root.localRotation);
    go->GetTransform()->SetLocalScale(root.localScale);
    try {
        // The children must exist before Run, which searches them by name. The manager's tile list
        // stays empty until Run's final step.
        for (const SceneFragmentNode& child : root.children) BuildSceneFragment(child, go->GetTransform());
        auto* manager = go->AddComponent<MapManager>();
        Wiring(fragment, go->GetTransform(), file).Run(*manager);
    } catch (const AssetError&) {
        // Without this the broken root would stay in the scene, where FindTilesParent could return
        // it despite its being inactive. The AssetError goes on unchanged, as it already names its
        // field; the handler below wraps other standard exceptions to add the file.
        engine::DestroyImmediate(go);
        throw;
    } catch (const std::exception& e) {
        engine::DestroyImmediate(go);
        throw AssetError(file, "TilesParent", e.what());
    }
    return go;
}

// Reads what the objects hold now, so a capture taken after an unlock records the changed states,
// not those the map was built from.
MapFragment CaptureMapFragment(const Transform& tilesParent) {
    MapFragment f;
    f.TilesParent = CaptureSceneFragment(tilesParent);
    // A newly built map is still inactive; setting the flag gives its root the same record as that
    // of a map in use.
    f.TilesParent.active = true;
    std::vector<MapTile*> tiles;
    // A list filled by Wiring is in tile-number order, which a rebuild demands. Without a manager
    // or with an empty list the order of the children is taken, so they must already stand in
    // number order for the result to build again.
    if (auto* manager = tilesParent.GetGameObject()->GetComponent<MapManager>(); manager && !manager->MapTiles.empty()) {
        for (const auto& t : manager->MapTiles) tiles.push_back(t.Get());
    } else {
        for (Transform* child : tilesParent.Children())
            if (auto* tile = child->GetGameObject()->GetComponent<MapTile>()) tiles.push_back(tile);
    }
    for (MapTile* tile : tiles) {
        if (!tile) continue;
        MapTileRecord r;
        r.ItemId = tile->ItemId;
        r.State = tile->CurrentState();
        r.Left = NumberOf(tile->Neighbours.Left.Get());
        r.Right = NumberOf(tile->Neighbours.Right.Get());
        r.Up = NumberOf(tile->Neighbours.Up.Get());
        r.Down = NumberOf(tile->Neighbours.Down.Get());
        for (const auto& d : tile->DependentItemsToNotifyOnUnlock)
            if (d) r.DependentTiles.push_back(d->ItemId);
        for (const auto& z : tile->ZoneItems) {
            if (!z) continue;
            const IUnlockTrigger* trigger = z->UnlockTrigger.Get();
            r.ZoneItems.push_back({z->ItemId, z->CurrentState(), z->ZoneManualUnlock, trigger ? trigger->BaseUnlockCost : 0});
        }
        // WireGroup sets this trigger on the lead tile, so the tile holding it is recorded as
        // LeadTile. The cast gives null both for a tile without a trigger and for another kind of
        // trigger, and no group is written then.
        if (auto* trigger = dynamic_cast<MapTileUnlockTrigger*>(tile->UnlockTrigger.Get())) {
            MapGroupRecord g;
            g.ItemId = trigger->ItemId;
            g.LeadTile = tile->ItemId;
            g.BaseUnlockCost = trigger->BaseUnlockCost;
            for (const auto& item : trigger->ItemsToUnlock)
                if (item) g.ItemsToUnlock.push_back(item->ItemId);
            f.Groups.push_back(std::move(g));
        }
        f.Tiles.push_back(std::move(r));
    }
    // Groups are met in the order of their lead tiles. If tile 3 leads group 1 and tile 5 leads
    // group 0, they are collected as 1, 0 and written as 0, 1.
    std::sort(f.Groups.begin(), f.Groups.end(), [](const auto& a, const auto& b) { return a.ItemId < b.ItemId; });
    return f;
}

Transform* FindTilesParent() {
    Transform* hit = nullptr;
    engine::Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        hit = FindNamed(root->GetTransform(), TILES_PARENT_NAME);
        // The search goes on only while nothing is found; a further root would otherwise overwrite
        // the hit with null.
        return hit == nullptr;
    });
    return hit;
}

} // namespace Zimra::Tech::IdleArcade
