/*
 * Supplies what the world-map tests build from: named object templates, a map description parsed
 * from JSON, and a MapMaker fed with an image made in code. RegisterMapTemplates() has to run
 * before TestMap(), because reading a map refuses template names the engine does not know.
 * NewMaker() then joins map and image, after which a test calls GenerateFromMap() and looks up
 * tiles by number with TileOf().
 */
#pragma once
// Small object templates for world-map tests: a tile with a floor collider,
// a display, a wall, a price tag with a label, a pay spot, and a zone item
// with its own collider, pay spot and tag.
#include <string>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapMaker.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapObject.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"

namespace maptest {

using namespace Zimra::Tech::IdleArcade;

// SAND and GRASS are the two colours of TestMap() in bytes: #F0C850 is 240, 200, 80 and #3CB446 is
// 60, 180, 70.
inline constexpr engine::Color32 SAND{240, 200, 80, 255};
inline constexpr engine::Color32 GRASS{60, 180, 70, 255};

inline engine::ui::Text* AddLabel(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Label", parent);
    return go->AddComponent<engine::ui::Text>();
}

inline void RegisterMapTemplates() {
    using engine::GameObject;
    engine::Prefabs::Register("TestTile", [](GameObject& root) {
        auto* tile = root.AddComponent<MapTile>();
        // The collider sits on a child of its own that starts switched off, so the floor can be
        // turned on without touching the tile's root. Its 16 x 16 footprint equals the distance
        // between tiles in these tests.
        GameObject* floor = GameObject::Create("Floor", root.GetTransform());
        tile->ItemCollider = floor->AddComponent<engine::BoxCollider>(engine::Vector3(16, 0.2f, 16));
        floor->SetActive(false);
    });
    // Displays and walls need no components here; the bare root object is enough.
    engine::Prefabs::Register("TestFloor", [](GameObject&) {});
    engine::Prefabs::Register("TestGrass", [](GameObject&) {});
    engine::Prefabs::Register("TestWall", [](GameObject&) {});
    engine::Prefabs::Register("TestTag", [](GameObject& root) {
        root.AddComponent<UnlockUI>()->CoinTMP = AddLabel(root.GetTransform());
    });
    engine::Prefabs::Register("TestPaySpot", [](GameObject& root) { root.AddComponent<MapTileUnlockTrigger>(); });
    // A zone item wired in all directions: the item knows its collider, pay spot and tag, the
    // collider points back to the item, and the pay spot unlocks that item and shows its price on
    // the same tag. The spot and tag are of the same types as a group's, so a tile can have two of
    // each below it.
    engine::Prefabs::Register("TestZone", [](GameObject& root) {
        auto* zone = root.AddComponent<DemoZoneItem>();
        GameObject* collider = GameObject::Create("ZoneCollider", root.GetTransform());
        auto* zc = collider->AddComponent<ZoneCollider>();
        zc->m_ZoneItem = zone;
        zone->m_ZoneCollider = zc;
        GameObject* spot = GameObject::Create("ZonePaySpot", root.GetTransform());
        auto* trigger = spot->AddComponent<MapTileUnlockTrigger>();
        trigger->ItemsToUnlock.emplace_back(zone);
        GameObject* tagGo = GameObject::Create("ZoneTag", root.GetTransform());
        auto* tag = tagGo->AddComponent<UnlockUI>();
        tag->CoinTMP = AddLabel(tagGo->GetTransform());
        trigger->UnlockUI = tag;
        zone->UnlockTrigger = trigger;
        zone->UnlockUI = tag;
    });
}

// A map of the test templates over an image made in code.
inline std::shared_ptr<MapObject> TestMap(const std::string& extraJson = "") {
    std::string json = R"({"MapTexture": "unused.png", "UnlockUIPrefab": "TestTag",
        "MapTileUnlockTriggerPrefab": "TestPaySpot", "BoundaryObject": "TestWall",
        "ColorSettings": [{"Color": "#F0C850", "PlaceholderTile": "TestTile", "DisplayPrefab": "TestFloor"},
                          {"Color": "#3CB446", "PlaceholderTile": "TestTile", "DisplayPrefab": "TestGrass"}])";
    // The extra text is a run of JSON members without braces or a leading comma, such as
    // "TileToBeAvailableAtStart": [0]. Empty text adds no comma, which would make the JSON
    // invalid.
    if (!extraJson.empty()) json += ", " + extraJson;
    json += "}";
    return std::make_shared<MapObject>(engine::AssetArchive::ReadText<MapObject>(json, "test-map.json"));
}

inline engine::Image Filled(int w, int h, engine::Color32 c = SAND) { return engine::Image(w, h, c); }

// A map maker on an inactive object, as the authoring tool keeps it.
inline MapMaker* NewMaker(std::shared_ptr<MapObject> map, engine::Image image) {
    auto* go = engine::GameObject::Create("MapMaker");
    // Switched off before the component is added, so the maker is not on an active object at any
    // point.
    go->SetActive(false);
    auto* maker = go->AddComponent<MapMaker>();
    maker->m_MapObject = std::move(map);
    maker->m_MapObjectFile = "test-map.json";
    // The image is handed over directly, so the map's "unused.png" need not exist. The two names
    // set here turn up in error messages.
    maker->m_MapImage = std::move(image);
    maker->m_MapImageName = "test-map.png";
    return maker;
}

// Takes a tile number, not a pixel index; the two differ once transparent pixels leave gaps. A
// number out of range throws.
inline MapTile* TileOf(MapMaker* maker, int n) { return maker->Tiles().at(size_t(n)).Get(); }

} // namespace maptest
