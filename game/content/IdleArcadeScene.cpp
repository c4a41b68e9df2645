// "IdleArcade": the popcorn stand. The player (joystick or drag, the DRAG /
// STICK button switches) carries boxes from poppers to shelves; customers
// take them, queue at the pay desk and pay in money bills; standing at the
// desk picks the bills up as coins, and coins buy the zones the player stands
// in, which open the zones chained to them. Every world (level) is a JSON
// configuration of assets/idlearcade built by the IdleArcadeController when
// the scene loads; unlocking every zone completes it and the next world loads.
#include "game/content/IdleArcadeScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/content/UiExtras.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandHud.h"
#include "game/idlearcade/StandStaff.h"
#include "game/idlearcade/StandWorld.h"
#include "game/sandbox/DragSteeringInputHandler.h"
#include "game/worldmap/WorldHud.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "game/sandbox/SandboxControls.h"
#include "zimra/effects/MoveToCanvasAndDestroy.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/zoning/ZoningBarManager.h"
#include "zimra/input/JoystickBasedInputHandler.h"
#include "zimra/sdk/BaseGameManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CheatMenuSystem.h"
#include "zimra/ui/CurrencyPanelUI.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/upgrades/MultiTabUpgradePanel.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::IdleArcade;
using Zimra::Tech::IdleArcade::IdleArcadeController;

namespace Popcorn::Content {

MultiTabUpgradePanel* BuildUpgradePopup(Transform* canvas);  // IdleArcadePopup.cpp

namespace {

constexpr float PLAYER_SPEED = 6.0f;

// The persistent world controller, set up for the stand's worlds. A second
// visit finds it alive (and perhaps another controller registered since, by
// the level scene), so it registers itself again.
IdleArcadeController* WorldController() {
    auto settings = Assets::Load<IdleArcadeController::Settings>(IDLE_ARCADE_CONTROLLER_ASSET);
    IdleArcadeController* controller = IdleArcadeController::Instance();
    controller->Configure(*settings);
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance()) sdk->SetController(controller);
    return controller;
}

// A character on the navigation mesh that zones notice: a kinematic body with
// a capsule for the trigger contacts, an agent, a pile and its animator.
IdleArcadePlayer* Character(const char* name, const char* bodyLook, bool main) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(LAYER_STAND_PLAYER);
    VisualCylinder(go->GetTransform(), "Body", 0.4f, 1.2f, {0, 0.6f, 0}, bodyLook);
    VisualSphere(go->GetTransform(), "Head", 0.3f, {0, 1.45f, 0}, "Hand");
    VisualBox(go->GetTransform(), "Cap", {0.5f, 0.12f, 0.5f}, {0, 1.75f, 0.05f}, main ? "Gate" : "Tray");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    go->AddComponent<CapsuleCollider>(0.4f, 1.6f, 1, Vector3(0, 0.8f, 0));
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->updateRotation = false;
    agent->SetRadius(0.4f);
    auto* movement = go->AddComponent<NavmeshBasedMovementHandler>();
    movement->m_Agent = agent;
    movement->m_RotationSpeed = 720;
    movement->m_MoveSpeed = PLAYER_SPEED;
    GameObject* front = Child(go->GetTransform(), "StackOrigin", {0, 0.6f, 0.55f});
    auto* pile = go->AddComponent<StackingSystem>();
    pile->m_StackOriginTransform = front->GetTransform();
    pile->m_ItemLocalRotation = {0, 0, 0};
    pile->m_ItemSpacing = 0.34f;
    pile->m_MaxAllowedItems = 4;
    auto* player = go->AddComponent<IdleArcadePlayer>();
    player->m_ZoneTriggerLayer = LAYER_ZONE_TRIGGER;
    player->m_MovementHandler = movement;
    player->m_StackingSystem = pile;
    player->m_Animator = go->AddComponent<CharacterAnimator>();
    player->m_IsTheMainPlayer = main;
    return player;
}

void RegisterZoningElement() {
    if (UiTemplates::Has("WorldZoningElement")) return;
    UiTemplates::Register("WorldZoningElement", [](GameObject& root) {
        static_cast<ui::RectTransform*>(root.GetTransform())->SetSizeDelta({64, 64});
        auto* e = root.AddComponent<ZoningElement>();
        e->m_Inactive = Picture(root.GetTransform(), "Inactive", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {56, 56},
                                {0.3f, 0.25f, 0.35f, 0.9f})->GetGameObject();
        e->m_Active = Picture(root.GetTransform(), "Active", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {56, 56},
                              {0.3f, 0.8f, 0.35f, 1})->GetGameObject();
        e->m_Highlight = Picture(root.GetTransform(), "Highlight", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {64, 64},
                                 {1, 0.8f, 0.15f, 1})->GetGameObject();
        e->m_LevelNumber = Label(root.GetTransform(), "Number", "", {0.5f, 0.5f}, {0, 0}, {60, 50}, 30);
    });
}

// The band of worlds under the top bar, built for the world being played.
ZoningBarManager* BuildZoningBar(Transform* topBar) {
    constexpr float BAND_SHIFT = 40;  // right of centre, clear of the settings button on the left
    RegisterZoningElement();
    ui::RectTransform* row = UiNode(topBar, "ZoningBar", {0.5f, 1}, {BAND_SHIFT, -150}, {420, 70});
    auto* layout = row->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    layout->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    auto* bar = row->GetGameObject()->AddComponent<ZoningBarManager>();
    bar->ZoningElementPrefab = "WorldZoningElement";
    bar->m_ZoningElementParent = row;
    bar->m_ZoningBandCount = 5;
    bar->m_IconSprites = {SpriteAt("sprites/popcorn.png"), SpriteAt("sprites/emoji_star.png"), SpriteAt("sprites/emoji_wow.png")};
    bar->m_FromZoningIconUI = Picture(topBar, "FromIcon", "sprites/popcorn.png", {0.5f, 1}, {BAND_SHIFT - 260, -150}, {56, 56});
    bar->m_ToZoningIconUI = Picture(topBar, "ToIcon", "sprites/emoji_star.png", {0.5f, 1}, {BAND_SHIFT + 260, -150}, {56, 56});
    return bar;
}

} // namespace

void BuildIdleArcade(Scene&) {
    BuildSdkRoot();
    RegisterIdleArcadeTemplates();
    WorldController();

    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight({0.52f, 0.5f, 0.55f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<Light>();

    // The player, and the two helpers the staff upgrades hire.
    IdleArcadePlayer* player = Character("Player", "Kernel", true);
    player->GetGameObject()->SetTag(std::string(WorldMap::PAYER_TAG));  // pays at the tile map's pay spots
    auto* joystickInput = player->GetGameObject()->AddComponent<JoystickBasedInputHandler>();
    auto* dragInput = player->GetGameObject()->AddComponent<Sandbox::DragSteeringInputHandler>();
    auto* movement = player->GetComponent<NavmeshBasedMovementHandler>();
    movement->m_InputHandler = joystickInput;

    GameObject* worldGo = GameObject::Create("Stand");
    auto* world = worldGo->AddComponent<StandWorld>();
    world->m_Player = player;
    auto* upgrades = player->GetGameObject()->AddComponent<StandUpgrades>();
    upgrades->m_PlayerMovement = movement;
    upgrades->m_PlayerPile = player->StackingSystem();
    upgrades->m_BaseSpeed = PLAYER_SPEED;
    for (int i = 0; i < 2; ++i) {
        IdleArcadePlayer* helper = Character(i == 0 ? "Helper1" : "Helper2", "Tray", false);
        helper->GetTransform()->SetPosition({-3.0f + 6.0f * float(i), 0, -6});
        auto* steering = helper->GetGameObject()->AddComponent<TargetSteering>();
        helper->GetComponent<NavmeshBasedMovementHandler>()->m_InputHandler = steering;
        auto* brain = helper->GetGameObject()->AddComponent<HelperBrain>();
        brain->m_World = world;
        brain->m_Helper = helper;
        brain->m_Steering = steering;
        brain->m_Kind = i == 0 ? Item::Type::CarryBag : Item::Type::Pistol;
        brain->m_Index = i;
        helper->GetGameObject()->SetActive(false);
        upgrades->m_Helpers[i] = helper->GetGameObject();
    }

    // Customers, through the scene's manager registry.
    GameObject* managers = GameObject::Create("GameManager");
    managers->SetActive(false);
    GameObject* customersGo = GameObject::Create("CustomerManager", managers->GetTransform());
    auto* customers = customersGo->AddComponent<StandCustomerManager>();
    customers->m_World = world;
    world->m_Customers = customers;
    managers->AddComponent<GameManager>()->m_ManagerTransforms = {customersGo->GetTransform()};
    managers->SetActive(true);

    // Camera.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = {0.55f, 0.42f, 0.62f};
    camera->fieldOfView = 60;
    auto* follow = camGo->AddComponent<Sandbox::SandboxFollowCamera>();
    follow->m_Target = player->GetTransform();
    follow->m_Centre = {-1, 0, 3};
    follow->m_Follow = 0.25f;
    follow->m_Offset = {0, 27, -17};
    follow->LateUpdate();

    // HUD: coins, title, BACK, the band of worlds, the counter, the joystick,
    // the steering switch, the upgrade popup and the world-complete banner.
    ModeHud hud = BuildModeHud("POPCORN STAND");
    Transform* c = hud.canvas->GetTransform();
    world->m_ZoningBar = BuildZoningBar(hud.topBar);
    auto* counter = hud.canvas->AddComponent<StandCounter>();
    counter->m_World = world;
    counter->m_Text = Label(hud.topBar, "Counter", "", {0.5f, 1}, {0, -215}, {680, 50}, 30);
    ui::Joystick* stick = ui::CreateJoystick("Joystick", c, ui::JoystickType::Fixed, 240, {300, 300});
    auto* stickRect = static_cast<ui::RectTransform*>(stick->GetTransform());
    stickRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    stickRect->SetAnchoredPosition({0, 230});
    joystickInput->m_JoyStick = stick;
    if (auto* longPress = hud.canvas->GetComponent<CheatMenuSystem>()) longPress->m_IgnoredControls.emplace_back(stickRect);
    ui::Button* mode = TextButton(c, "ModeButton", "DRAG", {1, 0}, {-110, 90}, {180, 76}, {0.2f, 0.55f, 0.95f, 1}, 36);
    auto* modeSwitch = hud.canvas->AddComponent<Sandbox::SandboxInputSwitch>();
    modeSwitch->m_Movement = movement;
    modeSwitch->m_Joystick = joystickInput;
    modeSwitch->m_Drag = dragInput;
    modeSwitch->m_JoystickControl = stick;
    modeSwitch->m_Label = mode->GetGameObject()->GetComponentInChildren<ui::Text>();
    Ref<Sandbox::SandboxInputSwitch> switchRef(modeSwitch);
    mode->OnClick().Add([switchRef] {
        if (switchRef) switchRef->Toggle();
    });
    AddSliderHint(c);
    // The world label goes under the upgrade popup, which is built after it.
    WorldMap::BuildWorldHud(c, {-200, -290});  // under the settings, left of the counter's line
    BuildUpgradePopup(c);
    ui::RectTransform* banner = UiNode(c, "WorldComplete", {0.5f, 0.5f}, {0, 200}, {640, 200});
    Picture(banner, "Back", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {640, 200}, {0, 0, 0, 0.6f});
    Label(banner, "Text", "WORLD COMPLETE!", {0.5f, 0.5f}, {0, 0}, {620, 120}, 60, {1, 0.85f, 0.2f});
    banner->GetGameObject()->SetActive(false);
    world->m_CompleteBanner = banner->GetGameObject();

    // Coins picked up at a desk fly to the coin panel.
    GameObject* flyerGo = GameObject::Create("CoinFlyer");
    auto* flyer = flyerGo->AddComponent<CoinFlyer>();
    flyer->Prefab = "IACoin";
    flyer->ObjectCount = 1;
    auto* fly = flyerGo->AddComponent<MoveToCanvasAndDestroy>();
    fly->Delay = 0;
    if (auto* panel = static_cast<CurrencyPanelUI*>(hud.currencyPanel); panel && panel->CurrencyImage)
        fly->m_Target = panel->CurrencyImage->GetTransform();
    world->m_CoinFlyer = flyer;
    BuildSimulatedAdCanvas();
}

} // namespace Popcorn::Content
