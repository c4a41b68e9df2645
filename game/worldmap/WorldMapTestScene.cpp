/*
 * Assembles a scene in code: the interaction system, the tile map, a road with its loading bay,
 * two walkers, a light and a camera. The map comes before the walkers because their starting
 * places are read from its tiles.
 */
#include "game/worldmap/WorldMapTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/content/Build.h"
#include "game/worldmap/LoadingBay.h"
#include "game/worldmap/TileMapWorld.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"

using namespace engine;
using Popcorn::Content::VisualBox;
using Popcorn::Content::VisualCylinder;
using Popcorn::Content::VisualSphere;

namespace Popcorn::WorldMap {

// The index is checked by at(): an n past the last tile throws std::out_of_range, and so does a
// negative one, which the cast turns into a huge index. The slot must hold a tile.
Vector3 TileCentre(const Zimra::Tech::IdleArcade::MapManager& map, int n) {
    return map.MapTiles.at(size_t(n))->GetTransform()->Position();
}

namespace {

// Makes a navigation agent with a simple body and head. Only a payer gets the tag and the collider
// by which pay spots notice it; the other walks across them without effect.
NavMeshAgent* Walker(const std::string& name, Vector3 at, std::string_view look, bool payer) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    VisualCylinder(go->GetTransform(), "Body", 0.35f, 1.1f, {0, 0.55f, 0}, look);
    VisualSphere(go->GetTransform(), "Head", 0.28f, {0, 1.35f, 0}, "Hand");
    if (payer) {
        go->SetTag(std::string(PAYER_TAG));
        go->AddComponent<Rigidbody>()->SetKinematic(true);
        go->AddComponent<CapsuleCollider>(0.35f, 1.4f, 1, Vector3(0, 0.7f, 0));
    }
    auto* agent = go->AddComponent<NavMeshAgent>();
    // Matches the default agentRadius in TileMapWorldSettings, for which the mesh is built; change
    // the two together.
    agent->SetRadius(0.45f);
    agent->SetSpeed(4);
    agent->SetStoppingDistance(0.05f);
    return agent;
}

} // namespace

WorldMapTestScene BuildWorldMapTestScene(const std::string& fragmentAsset) {
    WorldMapTestScene scene;
    // The bay gives each van to this system's instance and skips that step when there is none, so
    // it is created first.
    GameObject::Create("InteractionSystem")->AddComponent<Zimra::Tech::InteractionSystem>();
    GameObject* world = GameObject::Create("World");
    scene.map = BuildTileMapWorld(fragmentAsset, world->GetTransform());

    // The road runs along the up side (x below the first column), the bay
    // beside tile 0's corner.
    const float roadX = -5.5f;
    // The strip spans z -26 to 34, 10 units beyond each end of the van's drive, so vans appear and
    // vanish on the road.
    GameObject* road = VisualBox(world->GetTransform(), "Road", {3, 0.05f, 60}, {roadX, -0.17f, 4}, "Belt");
    road->SetName("Road");
    GameObject* bayGo = GameObject::Create("LoadingBay", world->GetTransform());
    auto* bay = bayGo->AddComponent<LoadingBay>();
    bay->m_RoadStart = {roadX, 0, -16};
    bay->m_RoadEnd = {roadX, 0, 24};
    bay->m_BayPoint = {roadX, 0, 2};
    bay->m_NextVanAfter = 1;
    // The spots lie 2.2 to the side of the van's line, clear of its half width of 0.9. Start reads
    // them once, so later changes add no sacks.
    bay->m_SackSpots = {{-3.3f, 0, 0.6f}, {-3.3f, 0, 1.6f}, {-3.3f, 0, 2.6f}};
    scene.bay = bay;

    scene.player = Walker("Player", TileCentre(*scene.map, 4), "Kernel", true);
    scene.customer = Walker("Customer", TileCentre(*scene.map, 1), "Gate", false);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = {0.45f, 0.62f, 0.78f, 1};
    camGo->GetTransform()->SetPosition({2.5f, 30, -12});
    camGo->GetTransform()->LookAt(Vector3(2.5f, 0, 5));
    return scene;
}

} // namespace Popcorn::WorldMap
