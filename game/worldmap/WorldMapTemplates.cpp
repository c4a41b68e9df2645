/*
 * Registers builder functions under the template names; each is given a root object and adds the
 * components, colliders and boxes to it. Small helpers make the parts that recur, such as coloured
 * boxes, price tags and pay spots, and the cart uses the last two again on child objects. Boxes of
 * one world colour share a material, which is made when it is first asked for.
 */
#include "game/worldmap/WorldMapTemplates.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Build.h"
#include "game/worldmap/KernelSack.h"
#include "game/worldmap/PaySpotSensor.h"
#include "game/worldmap/StandZoneItem.h"
#include "zimra/idlearcade/interaction/Demo.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"

using namespace engine;
using namespace Zimra::Tech::IdleArcade;
using Popcorn::Content::VisualBox;
using Popcorn::Content::VisualCylinder;

namespace Popcorn::WorldMap {

namespace {

constexpr float S = WORLD_TILE_SIZE;

// The worlds' own colours, kept per engine like the game's shared materials.
struct WorldMaterials {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string first.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> table;
};
const std::pair<const char*, Color> WORLD_COLOURS[] = {
    {"WorldSand", {0.94f, 0.80f, 0.48f, 1}},  {"WorldBoards", {0.64f, 0.43f, 0.25f, 1}},
    {"WorldGrass", {0.42f, 0.72f, 0.36f, 1}}, {"WorldFence", {0.93f, 0.93f, 0.95f, 1}},
    {"WorldPad", {1.0f, 0.80f, 0.15f, 1}},    {"WorldTag", {0.16f, 0.16f, 0.22f, 1}},
    {"WorldSack", {0.86f, 0.76f, 0.56f, 1}},
};
// Returns the one shared material of that name, creating it on the first request and keeping it in
// the engine's service. A name outside WORLD_COLOURS throws, so a misspelt colour shows as soon as
// a box is built with it. Changing a returned material changes every box that shares it.
std::shared_ptr<Material> WorldMaterial(std::string_view name) {
    auto& table = Engine::Get().Service<WorldMaterials>().table;
    if (auto it = table.find(name); it != table.end()) return it->second;
    for (const auto& [n, colour] : WORLD_COLOURS)
        if (name == n) {
            auto m = Material::Create("Standard", n);
            m->SetMainColor(colour);
            return table.emplace(n, m).first->second;
        }
    throw std::runtime_error("Unknown world material \"" + std::string(name) + "\"");
}
// A box in one of the worlds' colours.
GameObject* Box(Transform* parent, std::string name, Vector3 size, Vector3 centre, std::string_view colour) {
    // The box is made with the material "Hand", which the next step replaces with the world's own
    // colour.
    GameObject* go = VisualBox(parent, std::move(name), size, centre, "Hand");
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(WorldMaterial(colour));
    return go;
}

// A price label facing up and towards the camera, in world units.
ui::Text* PriceLabel(Transform* parent) {
    GameObject* canvasGo = GameObject::Create<ui::RectTransform>("Label", parent);
    // One canvas unit becomes 0.01 world units, so the canvas of 260 by 110 set below measures 2.6
    // by 1.1 in the world.
    canvasGo->GetTransform()->SetLocalScale(Vector3(0.01f));
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::WorldSpace);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<ui::RectTransform*>(canvasGo->GetTransform())->SetSizeDelta({260, 110});
    GameObject* label = GameObject::Create<ui::RectTransform>("Text", canvasGo->GetTransform());
    static_cast<ui::RectTransform*>(label->GetTransform())->Stretch();
    auto* text = label->AddComponent<ui::Text>();
    text->SetFontSize(90);
    text->SetFontStyle(ui::FontStyle::Bold);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    return text;
}

UnlockUI* PriceTag(GameObject& root) {
    auto* tag = root.AddComponent<UnlockUI>();
    // Centred at z 0.05 and 0.08 thick, the board has its near face at z 0.01, which leaves the
    // text at z 0 just in front of it.
    Box(root.GetTransform(), "Board", {1.6f, 0.7f, 0.08f}, {0, 0, 0.05f}, "WorldTag");
    tag->CoinTMP = PriceLabel(root.GetTransform());
    return tag;
}

MapTileUnlockTrigger* PaySpot(GameObject& root) {
    auto* trigger = root.AddComponent<MapTileUnlockTrigger>();
    Box(root.GetTransform(), "Pad", {1.6f, 0.06f, 1.6f}, {0, 0.03f, 0}, "WorldPad");
    // The trigger covers the pad's square but reaches from y 0 up to 1, as the pad itself is only
    // 0.06 high and would hardly meet the player's collider.
    root.AddComponent<BoxCollider>(Vector3(1.6f, 1.0f, 1.6f), Vector3(0, 0.5f, 0))->SetTrigger(true);
    // The sensor on the same object is what starts and ends this trigger's unlock; without the
    // link, stepping on the pad would have no effect.
    root.AddComponent<PaySpotSensor>()->m_Trigger = trigger;
    return trigger;
}

void Floor(GameObject& root, std::string_view material) {
    // A hair smaller than the tile, so the grid shows.
    Box(root.GetTransform(), "Floor", {S - 0.08f, 0.2f, S - 0.08f}, {0, -0.1f, 0}, material);
}

} // namespace

void RegisterWorldMapTemplates() {
    Prefabs::Register("WorldTile", [](GameObject& root) {
        auto* tile = root.AddComponent<MapTile>();
        // Off until the tile is available: a tile for sale is no floor yet.
        GameObject* floor = GameObject::Create("Walkable", root.GetTransform());
        // Puts the collider's top at y 0, level with the visible floor pieces. Unlike those it
        // spans the full tile, so neighbouring tiles join without a gap to walk over.
        floor->GetTransform()->SetLocalPosition({0, -0.1f, 0});
        tile->ItemCollider = floor->AddComponent<BoxCollider>(Vector3(S, 0.2f, S));
        floor->SetActive(false);
    });
    Prefabs::Register("WorldFloorSand", [](GameObject& root) { Floor(root, "WorldSand"); });
    Prefabs::Register("WorldFloorBoards", [](GameObject& root) { Floor(root, "WorldBoards"); });
    Prefabs::Register("WorldFloorGrass", [](GameObject& root) { Floor(root, "WorldGrass"); });
    Prefabs::Register("WorldWall", [](GameObject& root) {
        // Along X; the map maker turns the up and down walls.
        Box(root.GetTransform(), "Wall", {S, 0.8f, 0.25f}, {0, 0.4f, 0}, "WorldFence");
        root.AddComponent<BoxCollider>(Vector3(S, 0.8f, 0.25f), Vector3(0, 0.4f, 0));
    });
    Prefabs::Register("WorldPriceTag", [](GameObject& root) { PriceTag(root); });
    Prefabs::Register("WorldPaySpot", [](GameObject& root) { PaySpot(root); });
    // Wires three parts to each other: the cart's look, the zone in which it is used, and a pay
    // spot with its price tag. The cart and its zone collider point at each other, as do the cart
    // and its pay spot, so a change to one link needs its counterpart changed too.
    Prefabs::Register("WorldPopcornCart", [](GameObject& root) {
        auto* cart = root.AddComponent<StandZoneItem>();
        GameObject* look = GameObject::Create("Cart", root.GetTransform());
        VisualBox(look->GetTransform(), "Body", {1.4f, 0.9f, 0.9f}, {0, 0.75f, 0}, "Tray");
        VisualBox(look->GetTransform(), "Glass", {1.2f, 0.7f, 0.7f}, {0, 1.55f, 0}, "Popcorn");
        cart->DisplayObject = look;
        GameObject* use = GameObject::Create("ZoneCollider", root.GetTransform());
        // Reaches 1.2 from the cart's centre. The pay spot below covers z -2.2 to -0.6, so a
        // player between -1.2 and -0.6 stands within both areas.
        use->AddComponent<BoxCollider>(Vector3(2.4f, 1.0f, 2.4f), Vector3(0, 0.5f, 0))->SetTrigger(true);
        auto* zc = use->AddComponent<ZoneCollider>();
        zc->m_ZoneItem = cart;
        cart->m_ZoneCollider = zc;
        use->AddComponent<ZoneUseSensor>()->m_ZoneCollider = zc;
        GameObject* spotGo = GameObject::Create("CartPaySpot", root.GetTransform());
        spotGo->GetTransform()->SetLocalPosition({0, 0, -1.4f});
        MapTileUnlockTrigger* spot = PaySpot(*spotGo);
        // This spot unlocks the cart alone; the cart's tile is not in its list.
        spot->ItemsToUnlock.emplace_back(cart);
        GameObject* tagGo = GameObject::Create("CartTag", root.GetTransform());
        tagGo->GetTransform()->SetLocalPosition({0, 1.6f, 0});
        tagGo->GetTransform()->SetLocalEulerAngles({40, 0, 0});
        UnlockUI* tag = PriceTag(*tagGo);
        // The spot and the cart share one tag, so both refer to the same price label.
        spot->UnlockUI = tag;
        cart->UnlockTrigger = spot;
        cart->UnlockUI = tag;
    });
    Prefabs::Register("WorldKernelSack", [](GameObject& root) {
        root.AddComponent<KernelSack>();
        Box(root.GetTransform(), "Sack", {0.5f, 0.6f, 0.4f}, {0, 0.3f, 0}, "WorldSack");
        VisualBox(root.GetTransform(), "Kernels", {0.4f, 0.08f, 0.3f}, {0, 0.62f, 0}, "Kernel");
    });
    Prefabs::Register("WorldVan", [](GameObject& root) {
        // The loading bay's zone looks for this layer alone; on another layer the van would not be
        // noticed at the bay. The collider sits on the root as well, so the layer is needed only
        // here.
        root.SetLayer(LAYER_WORLD_HOST);
        // Kinematic, so gravity and collisions do not move the van off its road.
        root.AddComponent<Rigidbody>()->SetKinematic(true);
        root.AddComponent<BoxCollider>(Vector3(1.8f, 1.8f, 3.6f), Vector3(0, 0.9f, 0));
        VisualBox(root.GetTransform(), "Body", {1.8f, 1.5f, 3.6f}, {0, 1.05f, 0}, "Tray");
        VisualBox(root.GetTransform(), "Cab", {1.7f, 0.6f, 1.0f}, {0, 2.05f, 1.1f}, "Gate");
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.2f, 1.2f}) VisualBox(root.GetTransform(), "Wheel", {0.3f, 0.6f, 0.6f}, {x, 0.3f, z}, "Belt");
        GameObject* cargo = GameObject::Create("Cargo", root.GetTransform());
        // A point 1.2 up and 0.1 behind the body, whose back is at z -1.8.
        cargo->GetTransform()->SetLocalPosition({0, 1.2f, -1.9f});
        root.AddComponent<Zimra::Tech::IS::Demo::HostTrackingInteractionExit>();
    });
}

} // namespace Popcorn::WorldMap
