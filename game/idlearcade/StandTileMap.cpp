/*
 * Builds the tile map of the current world, limits what its navmesh walks on and feeds its open
 * gates to the customers. Build keeps the map in m_Map, which the later methods test before use,
 * and Start points the camera towards it. Update waits until the stand's world is ready, then
 * rewrites the customer manager's spawn and exit points when the number of open gates changes.
 * StandLoadingBay lays a road with its bay, and the templates at the end let Prefabs make these
 * objects by name.
 */
#include "game/idlearcade/StandTileMap.h"

#include <filesystem>

#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/Build.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandProducts.h"
#include "game/idlearcade/StandWorld.h"
#include "game/sandbox/SandboxControls.h"
#include "game/worldmap/LoadingBay.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"

using namespace engine;
using Zimra::Tech::IdleArcade::IdleArcadeController;
using Zimra::Tech::IdleArcade::IUnlockItem;
using Zimra::Tech::IdleArcade::MapManager;

namespace Popcorn::IdleArcade {

namespace {

// What the map's surface walks on: every solid floor and wall, but not the
// characters, their boxes and bills, the zones or the van, which move or
// come and go and would punch holes in the floor at each rebuild.
uint32_t WalkableLayers() {
    // Starts from all layers, so a new layer is walkable unless it is listed here.
    uint32_t mask = LayerMask::EVERYTHING;
    for (int layer : {LAYER_STAND_PLAYER, LAYER_STAND_CUSTOMER, LAYER_STAND_ITEM, LAYER_STAND_ZONE, LAYER_ZONE_TRIGGER,
                      WorldMap::LAYER_WORLD_HOST})
        mask &= ~LayerMask::Bit(layer);
    return mask;
}

} // namespace

StandTileMap* StandTileMap::Current() { return FindObjectOfType<StandTileMap>(); }

std::string StandTileMap::FragmentFor(const std::string& worldConfigAsset) {
    // Folder and last extension are dropped: levels/World2.json gives
    // worldmap/World2.fragment.json.
    return "worldmap/" + std::filesystem::path(worldConfigAsset).stem().string() + ".fragment.json";
}

void StandTileMap::Build(const Zimra::Tech::GameConfig& gameConfig) {
    HCLevelObject::Build(gameConfig);
    // A fragment set on the object wins; the world configuration is asked when it is empty, and
    // with neither the build throws.
    std::string fragment = m_Fragment;
    if (fragment.empty()) {
        IdleArcadeController* controller = IdleArcadeController::RecordedInstance();
        const auto* world = controller ? controller->CurrentLevelConfig().get() : nullptr;
        if (!world || world->AssetPath().empty())
            throw std::runtime_error("StandTileMap: no world configuration to name the map after; set its fragment");
        fragment = FragmentFor(world->AssetPath());
    }
    MapManager* map = WorldMap::BuildTileMapWorld(fragment, GetTransform());
    if (NavMeshSurface* surface = map->m_MainNavMeshSurface.Get()) {
        surface->collectObjects = CollectObjects::All;
        surface->layerMask = WalkableLayers();
    }
    m_Map = map;
}

void StandTileMap::Start() {
    auto* camera = FindObjectOfType<Sandbox::SandboxFollowCamera>();
    if (!camera || !m_Map) return;
    camera->m_Follow = m_CameraFollow;
    Vector3 towards = GetTransform()->Position() - camera->m_Centre;
    towards.y = 0;
    // Shifts the centre by a fixed m_CameraCentreAhead towards the map, however far off that is.
    // The length test keeps normalize from a zero vector when both share one spot on the floor.
    if (glm::length(towards) > 1e-3f) camera->m_Centre += glm::normalize(towards) * m_CameraCentreAhead;
}

WorldMap::TileCount StandTileMap::Tiles() const { return m_Map ? WorldMap::CountTiles(*m_Map) : WorldMap::TileCount{}; }

bool StandTileMap::AllTilesOpen() const {
    const WorldMap::TileCount count = Tiles();
    return count.unlocked == count.total;
}

bool StandTilesComplete() {
    const StandTileMap* map = StandTileMap::Current();
    // A stand without a tile map has no tiles to wait for, so it counts as complete.
    return !map || map->AllTilesOpen();
}

void StandTileMap::Update() {
    if (StandWorld* world = StandWorld::Current(); world && world->Ready()) KeepCustomerDoors(*world);
}

// A bought group's lead tile is a gate of the yard: customers come in by it
// and leave by it, so they walk onto the new floor as soon as it opens.
void StandTileMap::KeepCustomerDoors(StandWorld& world) {
    StandCustomerManager* customers = world.m_Customers.Get();
    if (!customers || !m_Map) return;
    // Copied while the count is still negative, before gates are added below; a later copy would
    // take the gates for doors.
    if (m_GatesShown < 0) m_Doors = customers->m_SpawnPoints;  // the world's doors, as it set them
    std::vector<Ref<Transform>> gates;
    for (const auto& tile : m_Map->MapTiles)
        if (tile && tile->UnlockTrigger && tile->CurrentState() == IUnlockItem::State::AVAILABLE) gates.emplace_back(tile->GetTransform());
    // While the count is negative even 0 gates differ from it, so the first pass sets the points
    // too.
    if (int(gates.size()) == m_GatesShown) return;
    m_GatesShown = int(gates.size());
    std::vector<Ref<Transform>> points = m_Doors;
    points.insert(points.end(), gates.begin(), gates.end());
    customers->m_SpawnPoints = points;
    // Both lists are the same, so a door's number picks the same point in each and a new customer
    // leaves where it came in.
    customers->m_ExitPoints = std::move(points);
}

void StandLoadingBay::Build(const Zimra::Tech::GameConfig& gameConfig) {
    HCLevelObject::Build(gameConfig);
    if (!Zimra::Tech::InteractionSystem::Instance())
        GameObject::Create("InteractionSystem", GetTransform())->AddComponent<Zimra::Tech::InteractionSystem>();
    Transform* at = GetTransform();
    const Vector3 point = at->Position();
    const Vector3 forward = at->TransformDirection(Vector3(0, 0, 1));
    const Vector3 right = at->TransformDirection(Vector3(1, 0, 0));
    const float length = m_RoadBehind + m_RoadAhead;
    // The centre lies half the difference ahead: 10 behind and 30 ahead make a road of 40 centred
    // at 10, from -10 to 30.
    Content::VisualBox(at, "Road", {3, 0.05f, length}, {0, -0.17f, 0.5f * (m_RoadAhead - m_RoadBehind)}, "Belt");
    GameObject* go = GameObject::Create("LoadingBay", at);
    // Stays inactive until the road, bay point and sack spots are set, so the bay first becomes
    // active with all of them.
    go->SetActive(false);
    auto* bay = go->AddComponent<WorldMap::LoadingBay>();
    bay->m_RoadStart = point - forward * m_RoadBehind;
    bay->m_RoadEnd = point + forward * m_RoadAhead;
    bay->m_BayPoint = point;
    for (float along : m_SackAlong) bay->m_SackSpots.push_back(point + right * m_SackSide + forward * along);
    go->SetActive(true);
    m_Bay = bay;
}

void RegisterStandTileMapTemplates() {
    if (Prefabs::Has("StandTileMap")) return;
    WorldMap::RegisterWorldMapTemplates();
    Prefabs::Register("StandTileMap", [](GameObject& root) { root.AddComponent<StandTileMap>(); });
    Prefabs::Register("StandGround", [](GameObject& root) {
        root.AddComponent<Zimra::Tech::HCLevelObject>();
        Content::VisualBox(root.GetTransform(), "Tiles", {1, 0.2f, 1}, {0, -0.1f, 0}, "Ground");
        // The collider matches the visible box, and both have their top at y = 0: -0.1 + 0.2 / 2.
        root.AddComponent<BoxCollider>(Vector3(1, 0.2f, 1), Vector3(0, -0.1f, 0));
    });
    Prefabs::Register("StandLoadingBay", [](GameObject& root) { root.AddComponent<StandLoadingBay>(); });
}

} // namespace Popcorn::IdleArcade
