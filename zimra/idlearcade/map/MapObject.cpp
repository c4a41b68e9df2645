/*
 * Defines how a map's settings are read, with their limits, checks their tile numbers against a
 * real map, and copies hand-placed tags and pay spots back into the settings. Describe can judge
 * each field only by itself, since the number of tiles depends on the layout image;
 * CheckTileNumbers covers the rest once tiles exist. GenerateFromScene is the reverse of the
 * maker's unlock step: it reads local placements from the scene so that the next build reproduces
 * them.
 */
#include "zimra/idlearcade/map/MapObject.h"

#include <stdexcept>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"
#include "zimra/levels/TemplateName.h"

namespace Zimra::Tech::IdleArcade {

// Lets a list name every tile of the largest map once. Raising the tile limit without the list
// limit stops compilation here.
static_assert(MapObject::MAX_TILE_LIST == size_t(MAX_MAP_TILES));

namespace {
// Applied to offsets and positions; the rotation fields below carry no range.
constexpr engine::FieldOptions PLACEMENT{.min = -SceneFragmentNode::MAX_PLACEMENT, .max = SceneFragmentNode::MAX_PLACEMENT};
// The upper end of a tile number cannot be given here, because it depends on the map;
// CheckTileNumbers tests it later.
constexpr engine::FieldOptions TILE_LIST{.min = 0, .maxCount = MapObject::MAX_TILE_LIST};
} // namespace

// Both templates are instantiated for each pixel of this colour. Whether PlaceholderTile carries a
// MapTile is found out at build time, in MapMaker::GenerateTile.
void ColorSettings::Describe(engine::AssetArchive& a) {
    a.Required("Color", Color);
    a.Required("PlaceholderTile", PlaceholderTile, {.minCount = 1});
    CheckTemplateName(a, "PlaceholderTile", PlaceholderTile);
    a.Required("DisplayPrefab", DisplayPrefab, {.minCount = 1});
    CheckTemplateName(a, "DisplayPrefab", DisplayPrefab);
}

void ZoneConfig::Describe(engine::AssetArchive& a) {
    a.Required("Zone", Zone, {.minCount = 1});
    CheckTemplateName(a, "Zone", Zone);
    a.Optional("Cost", Cost, {.min = 0});
    a.Optional("PosOffset", PosOffset, PLACEMENT);
    a.Optional("RotOffset", RotOffset);
    a.Optional("ManualUnlock", ManualUnlock);
}

void ZoneSettings::Describe(engine::AssetArchive& a) {
    a.Required("TileNumber", TileNumber, {.min = 0});
    a.Optional("ZonesConfig", ZonesConfig, {.maxCount = MapObject::MAX_ZONE_ITEMS_A_TILE});
}

// At least one number is required because the first is the lead tile, which holds the group's tag
// and pay spot. The placements below are relative to that tile.
void TileUnlockSettings::Describe(engine::AssetArchive& a) {
    a.Required("TileNumbers", TileNumbers, {.min = 0, .minCount = 1, .maxCount = MapObject::MAX_TILE_LIST});
    a.Optional("Cost", Cost, {.min = 0});
    // -1 stands for no dependency, which is why the minimum is not 0 as for other tile numbers.
    a.Optional("DependentTile", DependentTile, {.min = -1});
    a.Optional("LazyUnlock", LazyUnlock);
    a.Optional("PosCanvas", PosCanvas, PLACEMENT);
    a.Optional("RotCanvas", RotCanvas);
    a.Optional("PosTrigger", PosTrigger, PLACEMENT);
    a.Optional("RotTrigger", RotTrigger);
}

void MapObject::Describe(engine::AssetArchive& a) {
    a.Required("MapTexture", MapTexture, {.minCount = 1});
    // The minimum keeps tiles apart: a Spacing of 0 would put them all on the same point.
    a.Optional("Spacing", Spacing, {.min = 0.01, .max = MAX_SPACING});
    a.Required("UnlockUIPrefab", UnlockUIPrefab, {.minCount = 1});
    CheckTemplateName(a, "UnlockUIPrefab", UnlockUIPrefab);
    a.Required("MapTileUnlockTriggerPrefab", MapTileUnlockTriggerPrefab, {.minCount = 1});
    CheckTemplateName(a, "MapTileUnlockTriggerPrefab", MapTileUnlockTriggerPrefab);
    a.Required("BoundaryObject", BoundaryObject, {.minCount = 1});
    CheckTemplateName(a, "BoundaryObject", BoundaryObject);
    // An opaque pixel needs a matching entry to become a tile, so a map without colours could not
    // be built.
    a.Required("ColorSettings", ColorSettings, {.minCount = 1, .maxCount = MAX_COLOURS});
    a.Optional("ZoneSettings", ZoneSettings, {.maxCount = MAX_TILE_LIST});
    a.Optional("TileUnlockSettings", TileUnlockSettings, {.maxCount = MAX_TILE_LIST});
    a.Optional("TileToBeAvailableAtStart", TileToBeAvailableAtStart, TILE_LIST);
    a.Optional("TilesToIgnoreBoundaryWalls", TilesToIgnoreBoundaryWalls, TILE_LIST);
}

// Throws at the first bad number, naming the field and its index. With 6 tiles, 5 passes and 6 is
// refused; for DependentTile, -1 passes as well but -2 does not. The maker calls this before it
// uses the numbers to build or reset.
void MapObject::CheckTileNumbers(int tileCount, const std::string& file) const {
    auto check = [&](int n, const std::string& field, bool noneAllowed = false) {
        if (noneAllowed && n == -1) return;
        if (n < 0 || n >= tileCount)
            throw std::runtime_error(file + ": " + field + ": there is no tile " + std::to_string(n) + " (the map has " +
                                     std::to_string(tileCount) + " tile" + (tileCount == 1 ? "" : "s") + ", 0 to " +
                                     std::to_string(tileCount - 1) + ")");
    };
    for (size_t i = 0; i < ZoneSettings.size(); ++i)
        check(ZoneSettings[i].TileNumber, "ZoneSettings[" + std::to_string(i) + "].TileNumber");
    for (size_t i = 0; i < TileUnlockSettings.size(); ++i) {
        const auto& group = TileUnlockSettings[i];
        const std::string at = "TileUnlockSettings[" + std::to_string(i) + "]";
        // GenerateUnlockCanvas takes the first number of each group as the lead, so an empty group
        // has to stop here.
        if (group.TileNumbers.empty()) throw std::runtime_error(file + ": " + at + ".TileNumbers: a group needs a tile");
        for (size_t k = 0; k < group.TileNumbers.size(); ++k)
            check(group.TileNumbers[k], at + ".TileNumbers[" + std::to_string(k) + "]");
        check(group.DependentTile, at + ".DependentTile", true);
    }
    for (size_t i = 0; i < TileToBeAvailableAtStart.size(); ++i)
        check(TileToBeAvailableAtStart[i], "TileToBeAvailableAtStart[" + std::to_string(i) + "]");
    for (size_t i = 0; i < TilesToIgnoreBoundaryWalls.size(); ++i)
        check(TilesToIgnoreBoundaryWalls[i], "TilesToIgnoreBoundaryWalls[" + std::to_string(i) + "]");
}

// Returns false, with nothing changed, when the scene has no tiles parent. Otherwise it returns
// true, even if no group had a tag or pay spot to read.
bool MapObject::GenerateFromScene() {
    engine::Transform* parent = FindTilesParent();
    if (!parent) return false;
    std::vector<engine::Ref<UnlockUI>> tags;
    std::vector<engine::Ref<MapTileUnlockTrigger>> triggers;
    // A child's position under the parent is used as its tile number. That holds for a built map,
    // where tiles are created in number order; inserting or reordering children would pair groups
    // with the wrong tiles.
    for (engine::Transform* child : parent->Children()) {
        auto* tile = child->GetGameObject()->GetComponent<MapTile>();
        // The group's own tag and pay spot hang right under the lead tile;
        // those of its zone items sit deeper and are not the group's.
        UnlockUI* tag = nullptr;
        MapTileUnlockTrigger* trigger = nullptr;
        for (engine::Transform* part : child->Children()) {
            if (!tag) tag = part->GetGameObject()->GetComponent<UnlockUI>();
            if (!trigger) trigger = part->GetGameObject()->GetComponent<MapTileUnlockTrigger>();
        }
        // Added even when null, and for children without a MapTile, so that index k in both lists
        // still means child k.
        tags.emplace_back(tag);
        triggers.emplace_back(trigger);
        if (tile) {
            tile->UnlockUI = tag;
            tile->UnlockTrigger = trigger;
        }
    }
    // Only the four placement fields are rewritten; cost, tile numbers and dependency stay. A
    // group whose lead has no tag or no pay spot keeps the old values for that part.
    for (auto& group : TileUnlockSettings) {
        if (group.TileNumbers.empty()) continue;
        const size_t lead = size_t(group.TileNumbers.front());
        // A negative number turns into a huge size_t in the cast above, so this one test skips it
        // along with numbers past the last child.
        if (lead >= tags.size()) continue;
        if (UnlockUI* tag = tags[lead].Get()) {
            // Local to the lead tile, the same frame in which GenerateUnlockCanvas applies
            // PosCanvas and RotCanvas. World values would shift the tag by the tile's own position
            // on the next build.
            group.PosCanvas = TidyCaptured(tag->GetTransform()->LocalPosition());
            group.RotCanvas = TidyAngles(tag->GetTransform()->LocalEulerAngles());
        }
        if (MapTileUnlockTrigger* trigger = triggers[lead].Get()) {
            group.PosTrigger = TidyCaptured(trigger->GetTransform()->LocalPosition());
            group.RotTrigger = TidyAngles(trigger->GetTransform()->LocalEulerAngles());
        }
    }
    return true;
}

} // namespace Zimra::Tech::IdleArcade
