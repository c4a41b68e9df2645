// "Sandbox": a character on a navigation mesh, steered by the on-screen
// joystick or a touch drag (the DRAG / STICK button switches), carrying a
// stack of bags from a shelf to a pay desk that piles money bills.
#include "game/content/SandboxScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/sandbox/BuildNavMeshOnStart.h"
#include "game/sandbox/DragSteeringInputHandler.h"
#include "game/sandbox/SandboxCarrier.h"
#include "game/sandbox/SandboxConfig.h"
#include "game/sandbox/SandboxControls.h"
#include "game/sandbox/SandboxStations.h"
#include "zimra/idlearcade/BlueprintSO.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/input/JoystickBasedInputHandler.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CheatMenuSystem.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::Sandbox;

namespace Popcorn::Content {

// The crate's box is one unit in size and raised by 0.5, so the template's origin lies at the
// middle of its base. BuildSandbox gives crates a collider with these same numbers; change both
// together.
void RegisterSandboxTemplates() {
    // Bags and bills come from the SDK root's item pools (IdleArcadeTemplates.cpp).
    Prefabs::Register("SandboxCrate", [](GameObject& root) {
        // This component is how BuildSandbox finds the crates again once the props are built.
        root.AddComponent<BlueprintPlaceholder>();
        VisualBox(root.GetTransform(), "Crate", {1, 1, 1}, {0, 0.5f, 0}, "LadleHandle");
    });
}

namespace {

// The item pools ("CarryBag", "MoneyBill") on the SDK root: the living one
// from an earlier scene, or the one this build made (not yet awake).
GlobalPoolManager* Pools() {
    // A recorded SDK instance decides alone: if it has no pool manager, the scene search is not
    // tried and the build stops below. The search passes true to include inactive objects, since a
    // root made by this build is not awake yet.
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    GlobalPoolManager* pools = sdk ? sdk->GetManager<GlobalPoolManager>() : FindObjectOfType<GlobalPoolManager>(true);
    if (!pools) throw std::runtime_error("Sandbox: the SDK root has no GlobalPoolManager for its bags and bills");
    return pools;
}

void BuildGround(Transform* world) {
    // The slab is 0.5 thick and centred at y -0.25, which puts its top at y 0, the height the
    // props and stations stand on. It spans x -8 to 8 and z -5 to 11, and the walls below are
    // centred on those edges.
    GameObject* floor = Child(world, "Floor", {0, -0.25f, 3});
    floor->AddComponent<engine::BoxCollider>(Vector3(16, 0.5f, 16));
    VisualBox(floor->GetTransform(), "FloorLook", {16, 0.5f, 16}, Vector3(0), "Ground");
    auto* surface = world->GetGameObject()->AddComponent<NavMeshSurface>();
    // Matches the radius given to the carrier's agent in BuildSandbox. If the two differ, the mesh
    // leaves the wrong margin round walls and obstacles for the body that walks on it.
    surface->settings.agentRadius = 0.45f;
    // A low wall round the edge keeps the carrier on the floor.
    for (auto [pos, size] : {std::pair{Vector3(0, 0.5f, 11), Vector3(16, 1, 0.5f)},
                             std::pair{Vector3(0, 0.5f, -5), Vector3(16, 1, 0.5f)},
                             std::pair{Vector3(8, 0.5f, 3), Vector3(0.5f, 1, 16)},
                             std::pair{Vector3(-8, 0.5f, 3), Vector3(0.5f, 1, 16)}}) {
        GameObject* wall = Child(world, "Wall", pos);
        wall->AddComponent<engine::BoxCollider>(size);
        VisualBox(wall->GetTransform(), "WallLook", size, Vector3(0), "Belt");
    }
}

} // namespace

void BuildSandbox(Scene&) {
    // The SDK root comes first because Pools(), further down, throws without its pool manager.
    BuildSdkRoot();
    RegisterSandboxTemplates();
    auto config = Assets::Load<SandboxConfig>(SandboxConfig::ASSET_PATH);

    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight({0.5f, 0.48f, 0.55f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>();

    GameObject* world = GameObject::Create("World");
    BuildGround(world->GetTransform());
    // An empty path means a sandbox without props; otherwise the text is parsed and built under
    // World, so that the crate search below finds the result.
    if (!config->props.empty())
        BuildSceneFragment(ParseSceneFragment(Assets::Library().ReadText(config->props), config->props),
                           world->GetTransform());
    // Props stand on the floor as obstacles (the shelf and the desk, below, too).
    for (auto* crate : world->GetComponentsInChildren<BlueprintPlaceholder>())
        crate->GetGameObject()->AddComponent<engine::BoxCollider>(Vector3(1, 1, 1), Vector3(0, 0.5f, 0));
    // The shelf and the desk get their colliders further down, so the mesh cannot be built at this
    // point; the component leaves that to start-up.
    world->AddComponent<BuildNavMeshOnStart>();

    GlobalPoolManager* pools = Pools();

    // The carrier.
    GameObject* player = GameObject::Create("Carrier");
    player->GetTransform()->SetPosition(config->startPosition);
    VisualCylinder(player->GetTransform(), "Body", 0.4f, 1.2f, {0, 0.6f, 0}, "Kernel");
    VisualSphere(player->GetTransform(), "Head", 0.3f, {0, 1.45f, 0}, "Hand");
    // The nose marks local +z as the front, the same side on which StackOrigin holds the bags.
    VisualBox(player->GetTransform(), "Nose", {0.12f, 0.12f, 0.2f}, {0, 1.45f, 0.3f}, "Gate");
    // Carried in the arms, in front, so the pile shows over the head from behind.
    GameObject* back = Child(player->GetTransform(), "StackOrigin", {0, 0.55f, 0.6f});
    auto* agent = player->AddComponent<NavMeshAgent>();
    // The movement handler turns the carrier at its own m_RotationSpeed; an agent that also turned
    // it would work against that.
    agent->updateRotation = false;
    agent->SetRadius(0.45f);
    // Both input handlers live on the carrier, but the movement handler reads the one in
    // m_InputHandler, at first the joystick. The stick itself is wired in with the HUD at the end,
    // because the canvas does not exist yet.
    auto* joystickInput = player->AddComponent<JoystickBasedInputHandler>();
    auto* dragInput = player->AddComponent<DragSteeringInputHandler>();
    dragInput->m_DragRadius = config->dragRadius;
    auto* movement = player->AddComponent<NavmeshBasedMovementHandler>();
    movement->m_Agent = agent;
    movement->m_RotationSpeed = config->rotationSpeed;
    movement->m_InputHandler = joystickInput;
    auto* stack = player->AddComponent<StackingSystem>();
    stack->Configure(config->stack);
    stack->m_StackOriginTransform = back->GetTransform();
    auto* carrier = player->AddComponent<SandboxCarrier>();
    carrier->m_Movement = movement;
    carrier->m_Stack = stack;
    carrier->m_MoveSpeed = config->moveSpeed;

    // The shelf.
    GameObject* shelfGo = GameObject::Create("Shelf", world->GetTransform());
    shelfGo->GetTransform()->SetPosition(config->shelfPosition);
    VisualBox(shelfGo->GetTransform(), "Frame", {3.2f, 0.15f, 1.0f}, {0, 0.85f, 0}, "LadleHandle");
    VisualBox(shelfGo->GetTransform(), "Top", {3.2f, 0.15f, 1.0f}, {0, 1.65f, 0}, "LadleHandle");
    for (float x : {-1.55f, 1.55f}) VisualBox(shelfGo->GetTransform(), "Leg", {0.12f, 2.0f, 1.0f}, {x, 1.0f, 0}, "LadleHandle");
    // One solid box covers the whole shelf from the floor to y 2, so the open space between the
    // boards blocks the carrier too.
    shelfGo->AddComponent<engine::BoxCollider>(Vector3(3.2f, 2.0f, 1.0f), Vector3(0, 1, 0));
    auto* stock = shelfGo->AddComponent<StockingSystem>();
    stock->Configure(config->shelf);
    auto* shelf = shelfGo->AddComponent<SandboxShelf>();
    shelf->m_Stock = stock;

    // The pay desk, with its pile of bills on top.
    GameObject* deskGo = GameObject::Create("Desk", world->GetTransform());
    deskGo->GetTransform()->SetPosition(config->deskPosition);
    VisualBox(deskGo->GetTransform(), "Counter", {2.4f, 1.0f, 1.2f}, {0, 0.5f, 0}, "Cover");
    deskGo->AddComponent<engine::BoxCollider>(Vector3(2.4f, 1.0f, 1.2f), Vector3(0, 0.5f, 0));
    // The counter's top is at y 1. The bills take its right half (x 0.5), and m_CounterPoint below
    // takes the left (x -0.6).
    GameObject* pileGo = Child(deskGo->GetTransform(), "Pile", {0.5f, 1.0f, 0});
    auto* pile = pileGo->AddComponent<ProceduralStockSystem>();
    // A fixed seed hands Configure the same random sequence on every build of the scene.
    RandomSource random(11);
    pile->Configure(config->pile, random);
    auto* desk = deskGo->AddComponent<SandboxDesk>();
    desk->m_Pile = pile;
    // This is a world position worked out once, so the desk must already be in place, and a later
    // move would not carry the point along. An unrotated desk at (2, 0, 5) gives (1.4, 1, 5).
    desk->m_CounterPoint = deskGo->GetTransform()->TransformPoint({-0.6f, 1.0f, 0});
    desk->m_BillsPerItem = config->billsPerItem;

    // The list type is spelled out because shelf and desk are pointers to different classes, from
    // which no common element type can be deduced. Both stations get the same stack, which is what
    // links the shelf's bags to the desk.
    for (SandboxStation* station : std::initializer_list<SandboxStation*>{shelf, desk}) {
        station->m_Pools = pools;
        station->m_Carrier = stack;
        station->m_ItemKind = config->itemKind;
        station->m_Reach = config->reach;
        station->m_TransferSeconds = config->transferSeconds;
    }
    shelf->m_RestockSeconds = config->restockSeconds;
    desk->m_StartBills = config->startBills;

    // Camera.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = {0.55f, 0.42f, 0.62f};
    camera->fieldOfView = 60;
    auto* follow = camGo->AddComponent<SandboxFollowCamera>();
    follow->m_Target = player->GetTransform();
    follow->m_Centre = {1, 0, 4.5f};
    // Called once by hand so that the camera is updated before the first frame; the target and the
    // centre have to be set first.
    follow->LateUpdate();

    // HUD: coins, title, BACK, the joystick, the mode button and the counter.
    ModeHud hud = BuildModeHud("SANDBOX");
    Transform* c = hud.canvas->GetTransform();
    ui::Joystick* stick = ui::CreateJoystick("Joystick", c, ui::JoystickType::Fixed, 240, {300, 300});
    auto* stickRect = static_cast<ui::RectTransform*>(stick->GetTransform());
    // Both anchors sit at the bottom centre, so the position below counts from there and replaces
    // the one passed to CreateJoystick.
    stickRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    stickRect->SetAnchoredPosition({0, 230});
    joystickInput->m_JoyStick = stick;
    // The stick is held down for long stretches while steering, which must not count as the cheat
    // menu's long press. A canvas without that menu is fine.
    if (auto* longPress = hud.canvas->GetComponent<CheatMenuSystem>()) longPress->m_IgnoredControls.emplace_back(stickRect);
    // The label names the mode a tap leads to: the joystick is in use at the start, so it reads
    // DRAG.
    ui::Button* mode = TextButton(c, "ModeButton", "DRAG", {1, 0}, {-110, 90}, {180, 76}, {0.2f, 0.55f, 0.95f, 1}, 36);
    auto* modeSwitch = hud.canvas->AddComponent<SandboxInputSwitch>();
    modeSwitch->m_Movement = movement;
    modeSwitch->m_Joystick = joystickInput;
    modeSwitch->m_Drag = dragInput;
    modeSwitch->m_JoystickControl = stick;
    modeSwitch->m_Label = mode->GetGameObject()->GetComponentInChildren<ui::Text>();
    // The callback keeps a Ref instead of the raw pointer and tests it on each tap, so a tap after
    // the switch is gone does nothing.
    Ref<SandboxInputSwitch> switchRef(modeSwitch);
    mode->OnClick().Add([switchRef] {
        if (switchRef) switchRef->Toggle();
    });
    auto* counter = hud.canvas->AddComponent<SandboxCounter>();
    counter->m_Desk = desk;
    counter->m_Text = Label(hud.topBar, "Counter", "", {0.5f, 1}, {0, -150}, {600, 60}, 34);
}

} // namespace Popcorn::Content
