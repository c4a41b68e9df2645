// The level scene ("Game") and the splash scene.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/MeterBuild.h"
#include "game/content/IdleArcadeScene.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/content/ShopScene.h"
#include "game/content/Templates.h"
#include "game/content/UpgradeRow.h"
#include "game/content/UiExtras.h"
#include "game/popcorn/CameraShakerCine.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/GameLoop.h"
#include "game/popcorn/MultiplierMeter.h"
#include "game/popcorn/SceneWiring.h"
#include "game/popcorn/ScreenGroup.h"
#include "game/popcorn/SuccessBurst.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/LevelListSO.h"
#include "zimra/levels/OnButtonClickLoadScene.h"
#include "zimra/levels/SplashFade.h"
#include "zimra/effects/RBBasedStylishInstantiator.h"
#include "zimra/effects/ScaleDownAndDestroy.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/NetworkManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/TimeManager.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CoinCollectEffect.h"
#include "zimra/ui/CurrencyPanelUI.h"
#include "zimra/ui/GameStartPanelUI.h"
#include "zimra/ui/LevelNumberUI.h"
#include "zimra/ui/SimpleUI.h"
#include "zimra/ui/SuccessMessageUI.h"
#include "zimra/ui/UiTemplates.h"

using namespace engine;
using namespace Zimra::Tech;
using ScreenType = Bindings::GameCanvasScreenTypes;

namespace Popcorn::Content {
namespace {

// Ladle geometry: the basin's floor is the ladle's origin.
constexpr float LADLE_WIDTH = 6.4f;
constexpr float LADLE_WALL = 3.0f;
constexpr Vector3 LADLE_UP{0, 3.0f, 0};
constexpr Vector3 LADLE_DOWN{0, 0.0f, 0};

} // namespace

// Creates the SDK object with the managers that the level scene and the forward stack scene share;
// both builders call it first. AddManagerOfType hands back the manager, so its settings can be
// filled in here before the list is refreshed at the end.
void BuildSdkRoot() {
    GameObject* go = GameObject::Create("ZimraSDK");
    auto* sdk = go->AddComponent<ZimraSDK>();
    sdk->m_InitOnAwake = true;
    sdk->AddAllNecessaryManagers();
    sdk->AddManagerOfType<TimeManager>();
    sdk->AddManagerOfType<AdsManager>();
    sdk->AddManagerOfType<NetworkManager>();
    auto* pools = sdk->AddManagerOfType<GlobalPoolManager>();
    AddKernelPool(pools, 720, 120);
    AddIdleArcadePools(*pools);
    auto* palettes = sdk->AddManagerOfType<PaletteManager>();
    palettes->m_PaletteSettings = Assets::Load<PaletteSettings>("palettes/palette_settings.json");
    PaletteManager::PaletteConfig set;
    set.SetKey = PaletteManager::PaletteWorld::SET_1;
    for (const char* name : {"palettes/sunny.json", "palettes/night.json", "palettes/candy.json"})
        set.PaletteSet.push_back(Assets::Load<Palette>(name));
    palettes->m_PaletteConfigs = {set};
    sdk->AddManagerOfType<ScreenManager>();
    auto* levels = sdk->AddManagerOfType<GameLevelManager>();
    auto settings = Assets::Load<GameLevelManager::Settings>("levels/level_manager.json");
    levels->Configure(*settings);
    AddUpgradeManagers(*sdk);
    const GameOptions& options = Engine::Get().Service<GameOptions>();
    if (options.overrideLevel > 0 && levels->m_LevelListSO) {
        // The programs refuse a number beyond the list (LevelChoice.h).
        const auto& list = levels->m_LevelListSO->Levels;
        // overrideLevel counts from 1 while the list counts from 0: 3 takes entry 2. The manager
        // also gets the number as the player knows it, still 3.
        levels->m_OverrideLevelConfig = list.at(size_t(options.overrideLevel - 1)).Shared();
        levels->m_OverrideLevelNumber = options.overrideLevel;
    }
    // Used without a null test, so a UIManager has to be on the SDK object or below it by this
    // point; true widens the search to inactive objects.
    auto* ui = sdk->GetComponentInChildren<UIManager>(true);
    ui->m_SceneToCanvasTypeConfig = {{1, ScreenType::StartScreen}};
    AddLeaderBoard(sdk);
    sdk->RefreshManagersList();
}

namespace {

// Builds the ladle as one kinematic body with its colliders as child boxes. The reference
// parameters hand back what CornMaster is given along with it: the two height markers and the
// gate.
GameObject* BuildLadle(Transform*& upOut, Transform*& downOut, GameObject*& lidOut) {
    GameObject* rig = GameObject::Create("LadleRig");
    // The markers hang on a rig of their own, not on the ladle: as its children they would move
    // with it and give no fixed heights to travel between.
    upOut = Child(rig->GetTransform(), "LaddleUp", LADLE_UP)->GetTransform();
    downOut = Child(rig->GetTransform(), "LaddleDown", LADLE_DOWN)->GetTransform();

    GameObject* ladle = GameObject::Create("Laddle");
    ladle->GetTransform()->SetPosition(LADLE_UP);
    auto* rb = ladle->AddComponent<Rigidbody>();
    // Kinematic, so the weight and knocks of the kernels do not shift it; it goes where the code
    // puts it.
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    Transform* t = ladle->GetTransform();
    const float w = LADLE_WIDTH, h = LADLE_WALL;
    VisualBox(t, "Floor", {w + 0.4f, 0.3f, w + 0.4f}, {0, -0.15f, 0}, "Ladle");
    BoxCollider(t, "FloorCol", {w + 0.4f, 0.3f, w + 0.4f}, {0, -0.15f, 0}, false);
    for (int side : {-1, 1}) {
        // With a width of 6.4 the wall's centre is at 3.3 and its 0.2 of thickness spans 3.2 to
        // 3.4, leaving the full width free inside.
        VisualBox(t, side < 0 ? "WallL" : "WallR", {0.2f, h, w}, {side * (w / 2 + 0.1f), h / 2, 0}, "Ladle");
        // Deeper than the visible wall by 0.4, so the boxes overlap at the corners and leave no
        // gap for a kernel to slip through.
        BoxCollider(t, side < 0 ? "WallLCol" : "WallRCol", {0.2f, h, w + 0.4f}, {side * (w / 2 + 0.1f), h / 2, 0}, false);
    }
    VisualBox(t, "WallB", {w, h, 0.2f}, {0, h / 2, -(w / 2 + 0.1f)}, "Ladle");
    BoxCollider(t, "WallBCol", {w + 0.4f, h, 0.2f}, {0, h / 2, -(w / 2 + 0.1f)}, false);
    // The cylinder is turned to lie along z. It is 7 long and centred at -6.2, so it runs from
    // -9.7 to -2.7 and passes through the back wall's rim, which begins at -3.2, instead of ending
    // short of it.
    VisualCylinder(t, "Handle", 0.25f, 7.0f, {0, h, -w / 2 - 3.0f}, "LadleHandle")
        ->GetTransform()
        ->SetLocalEulerAngles({90, 0, 0});
    // The gate: the front wall, the side the ladle pours from. It opens for
    // debuffs (kernels are thrown out) and collects (the ladle pours).
    lidOut = BoxCollider(t, "GateCol", {w + 0.4f, h, 0.2f}, {0, h / 2, w / 2 + 0.1f}, false);
    // A child of the collider's object, so the gate's look and its collision come and go together
    // when that object is switched.
    VisualBox(lidOut->GetTransform(), "GateLook", {w, h, 0.2f}, {0, 0, 0}, "GatePost");
    // Kernels inside the basin know it ("Laddle").
    BoxCollider(t, "Inside", {w, h + 0.6f, w}, {0, (h + 0.6f) / 2, 0}, true,
                std::string(Bindings::TagName(Bindings::Tags::Laddle)), LAYER_LADLE_INSIDE);
    // The station sensor carries the GameLoop.
    GameObject* sensor = BoxCollider(t, "Sensor", {w + 0.6f, 3.0f, w + 0.6f}, {0, 1.0f, 0}, true, "Untagged", LAYER_SENSOR);
    // The sensor spans y -0.5 to 2.5 in the ladle's coordinates. The floor's underside is at -0.3,
    // so a station below a descending ladle meets the sensor 0.2 before it could meet the floor.
    sensor->AddComponent<GameLoop>();
    return ladle;
}

// The start position is the target's position plus the offset, read once, so the target has to
// stand in its place already: with the ladle at y 3, the Default camera starts at (0, 15, -16).
// This works as a position under the rig because the rig is left at the origin.
VirtualCamera* VCam(Transform* parent, std::string name, int priority, Transform* target, Vector3 offset, float distance) {
    GameObject* go = Child(parent, std::move(name), target->Position() + offset);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->follow = target;
    v->lookAt = target;
    v->fieldOfView = 50.0f;
    v->Framing().cameraDistance = distance;
    v->Framing().trackedObjectOffset = offset;
    return v;
}

// What BuildHud made and the rest of the build needs: BuildGame passes these on to the screen
// groups, HudBinder and CornMaster. They are plain pointers that own nothing and are null until
// BuildHud fills them.
struct Hud {
    GameObject* canvas = nullptr;
    // The screens' panels, switched as their screens' groups (ScreenGroups).
    GameObject* startPanel = nullptr;
    GameObject* gamePanel = nullptr;
    Component* currencyPanel = nullptr;
    Transform* emojiParent = nullptr;
    ui::Text* emojiText = nullptr;
    ui::Image* emojiImage = nullptr;
    Transform* startText = nullptr;
    ui::Button* startButton = nullptr;
};

// Makes a full-canvas node carrying a T that names the screens it belongs to. T must have an
// m_ApplicableCanvasScreens field that accepts the list. The node starts at the layout's 720 by
// 1280, and Stretch then fits it to the real canvas.
template <class T>
T* ScreenObject(Transform* canvas, std::string name, std::vector<ScreenType> screens) {
    ui::RectTransform* rt = UiNode(canvas, std::move(name), {0.5f, 0.5f}, {0, 0}, {720, 1280});
    rt->Stretch();
    auto* obj = rt->GetGameObject()->AddComponent<T>();
    obj->m_ApplicableCanvasScreens = std::move(screens);
    return obj;
}

// A screen's panel: shown and hidden with its screen's group, not filed with
// the UI manager itself.
ui::RectTransform* ScreenPanel(Transform* canvas, std::string name) {
    ui::RectTransform* rt = UiNode(canvas, std::move(name), {0.5f, 0.5f}, {0, 0}, {720, 1280});
    rt->Stretch();
    return rt;
}

// Builds the top bar and the panels of the start and game screens. The panels are left active
// here; AddScreenGroup hides them later, once the steps that look them up have run.
Hud BuildHud() {
    Hud hud;
    hud.canvas = ScreenCanvas("HUD", 0);
    Transform* c = hud.canvas->GetTransform();

    // Always on: level number and coins.
    auto* top = ScreenObject<SimpleUI>(c, "TopBar", {ScreenType::StartScreen, ScreenType::GameScreen, ScreenType::GameOverSuccessScreen,
                                                     ScreenType::GameOverFailScreen});
    auto* levelUi = ScreenObject<LevelNumberUI>(c, "LevelNumber", {ScreenType::StartScreen, ScreenType::GameScreen});
    levelUi->m_LevelTM = Label(levelUi->GetTransform(), "LevelText", "Level 1", {0.5f, 1}, {0, -70}, {400, 80}, 46);
    // Under TopBar rather than a screen's panel, so the coins stay on both result screens, while
    // LevelNumber lists just the start and game screens.
    hud.currencyPanel = BuildCoinPanel(top->GetTransform());

    // Start screen: title, hint, and a full-screen start button.
    auto* start = ScreenPanel(c, "StartPanel")->GetGameObject()->AddComponent<GameStartPanelUI>();
    hud.startPanel = start->GetGameObject();
    // Below the ladle: the conveyor ahead, with the first tray and its counter, stays in view.
    Label(start->GetTransform(), "Title", "POPCORN!", {0.5f, 0.5f}, {0, -205}, {700, 110}, 88, {1, 0.9f, 0.3f});
    Label(start->GetTransform(), "Hint", "Hold to dip into hot oil, lift before the red gates!", {0.5f, 0.5f},
          {0, -285}, {700, 44}, 26, Color::White(), false);
    ui::Button* go = TextButton(start->GetTransform(), "StartButton", "TAP TO START", {0.5f, 0.5f}, {0, -495}, {440, 100},
                                {0.95f, 0.45f, 0.1f, 1}, 44);
    hud.startButton = go;
    hud.startText = Label(start->GetTransform(), "HoldPrompt", "HOLD TO DIP", {0.5f, 0.5f}, {0, -592}, {500, 70}, 40,
                          {1, 1, 1, 0.9f})
                        ->GetTransform();

    // Game screen: the reaction bubble.
    ui::RectTransform* game = ScreenPanel(c, "GamePanel");
    hud.gamePanel = game->GetGameObject();
    ui::RectTransform* bubble = UiNode(game, "Emoji", {0.5f, 0.5f}, {0, 380}, {220, 260});
    // Scale zero keeps the bubble out of sight while its object stays active. CornMaster gets it
    // as m_EmojiParent, and it has to be scaled up to be seen.
    bubble->SetLocalScale({0, 0, 0});
    hud.emojiParent = bubble;
    hud.emojiImage = Picture(bubble, "Picture", "sprites/emoji_happy.png", {0.5f, 0.5f}, {0, 30}, {180, 180});
    hud.emojiText = Label(bubble, "Message", "", {0.5f, 0.5f}, {0, -100}, {420, 70}, 40, {1, 0.35f, 0.3f});
    return hud;
}

// The result screens' backdrop: the level (its popcorn, trays and counters)
// stays behind the result, below the top bar, which keeps showing the coins.
// The fail screen's is neutral, so the level shows through it in grey.
ui::Image* Backdrop(Transform* panel, Color color = {0.2f, 0.13f, 0.28f, 0.92f}) {
    ui::Image* image = Picture(panel, "Backdrop", "", {0.5f, 0.5f}, {0, 0}, {720, 1280}, color);
    auto* rt = static_cast<ui::RectTransform*>(image->GetTransform());
    rt->Stretch();
    // Applied after Stretch, as it is measured from the stretched edges: the top edge comes down
    // by 140 and the other three stay where they are.
    rt->SetOffsetMax({0, -140});
    return image;
}

// The success screen's popcorn burst: thrown up out of the ladle one after
// another, fast at first and slower (the last of 30 about 2.6 s after the
// first), each shrinking away 2 s after its throw. Built inactive: the
// success screen's group activates it.
GameObject* BuildPopcornBurst(Transform* ladle, ui::Image* backdrop) {
    // A child of the ladle, half a unit above the top of its walls, so the popcorn starts clear of
    // the wall colliders wherever the ladle stands.
    GameObject* go = Child(ladle, "PopcornBurst", {0, LADLE_WALL + 0.5f, 0});
    // Done before the components are added, so none of them sits on an active object during the
    // build and the burst waits for its screen.
    go->SetActive(false);
    auto* burst = go->AddComponent<RBBasedStylishInstantiator>();
    burst->Prefab = "BurstPopcorn";
    burst->ObjectCount = 30;
    // The gaps grow by this step: 0.006 s, then 0.012 s and so on. The 29 gaps between 30 throws
    // add up to 0.006 x 435 = 2.61 s, the 2.6 s given above.
    burst->DelayBetweenSpawns = 0.006f;
    // A popped kernel of 0.05 kg pushed for one 0.02 s step: 11 to 18 m/s up,
    // up to 7 m/s sideways and a little towards the camera.
    burst->m_XForceMinMax = {-0.6f, 0.6f};
    burst->m_YForceMinMax = {0.9f, 1.5f};
    burst->m_ZForceMinMax = {-0.3f, 0.1f};
    // Multiplies the ranges above: 0.9 x 30 x 0.02 s / 0.05 kg = 10.8 m/s upwards at least, 1.5
    // gives 18 at most, and 0.6 gives 7.2 sideways. The mass is set in the BurstPopcorn template,
    // so changing it there changes these speeds too.
    burst->m_Force = 30.0f;
    burst->m_Torque = 0.5f;
    auto* shrink = go->AddComponent<ScaleDownAndDestroy>();
    shrink->Delay = 2.0f;
    auto* show = go->AddComponent<SuccessBurst>();
    show->m_Backdrop = backdrop;
    return go;
}

// burst is null when the scene has no ladle; AddScreenGroup passes over null members.
struct SuccessScreen {
    GameObject* panel = nullptr;
    GameObject* burst = nullptr;
};

// Builds the result panel around one MultiplierMeter, which the claim, no-thanks and next buttons,
// the coin labels, the coin effect and LevelCoins all work with. It finds the ladle by name to put
// the burst on it, so BuildLadle has to run first.
SuccessScreen BuildSuccessScreen(Transform* canvas) {
    auto* success = ScreenPanel(canvas, "SuccessPanel")->GetGameObject()->AddComponent<SuccessMessageUI>();
    ui::Image* backdrop = Backdrop(success->GetTransform());
    success->m_MessageTM = Label(success->GetTransform(), "Message", "AMAZING!", {0.5f, 0.5f}, {0, 360}, {700, 130}, 90,
                                 {1, 0.9f, 0.3f});
    success->m_Appreciations = {"AMAZING!", "POPTASTIC!", "SO CRUNCHY!", "GREAT JOB!", "KERNEL MASTER!"};
    Transform* s = success->GetTransform();

    // The meter: needle over four zones; its dial centre 90 below the screen's middle.
    MultiplierMeter* meter = BuildMeter(s, {0, -90});
    GameObject* meterGo = meter->GetGameObject();
    meter->m_CoinValue = Label(s, "CoinValue", "0", {0.5f, 0.5f}, {0, -120}, {400, 80}, 60, {1, 0.85f, 0.2f});
    meter->m_ActualCoinsValue = Label(s, "BaseCoins", "0", {0.5f, 0.5f}, {0, -440}, {300, 60}, 34);

    auto* effect = meterGo->AddComponent<CoinCollectEffect>();
    effect->m_CoinPrefab = "UiCoin";
    effect->m_SourceTarget = meter->m_CoinValue->GetTransform();
    meter->m_CoinCollectEffect = effect;

    ui::Button* claim = TextButton(s, "ClaimButton", "CLAIM", {0.5f, 0.5f}, {0, -250}, {420, 110}, {0.2f, 0.75f, 0.3f, 1}, 48);
    ui::Button* noThanks = TextButton(s, "NoThanksButton", "No thanks", {0.5f, 0.5f}, {0, -370}, {300, 70},
                                      {0.12f, 0.08f, 0.18f, 1}, 32);
    meter->m_MultiplierButton = claim;
    meter->m_NoThanksButton = noThanks;
    Ref<MultiplierMeter> m = meter;
    claim->OnClick().Add([m] { if (m) m->CollectMultiplier(); });
    // NEXT LEVEL calls NoThanks as well, so it can run after a claim or a second time; paying the
    // coins just once rests on the meter ignoring the later calls.
    noThanks->OnClick().Add([m] { if (m) m->NoThanks(); });
    ui::Button* next = TextButton(s, "NextButton", "NEXT LEVEL", {0.5f, 0.5f}, {0, -540}, {440, 110},
                                  {0.95f, 0.45f, 0.1f, 1}, 44);
    // Leaving pays the base if nothing was paid yet, so coins are never lost.
    next->OnClick().Add([m] { if (m) m->NoThanks(); });
    next->GetGameObject()->AddComponent<OnButtonClickLoadScene>();
    auto* coins = success->GetGameObject()->AddComponent<LevelCoins>();
    coins->m_Meter = meter;
    GameObject* ladle = GameObject::Find("Laddle");
    return {success->GetGameObject(), ladle ? BuildPopcornBurst(ladle->GetTransform(), backdrop) : nullptr};
}

GameObject* BuildFailScreen(Transform* canvas) {
    ui::RectTransform* fail = ScreenPanel(canvas, "FailPanel");
    Backdrop(fail, {0.08f, 0.08f, 0.08f, 0.6f});
    Label(fail->GetTransform(), "Message", "NOT ENOUGH POPCORN!", {0.5f, 0.5f}, {0, 300}, {700, 120}, 60, {1, 0.4f, 0.35f});
    auto* report = fail->GetGameObject()->AddComponent<FailReport>();
    report->m_Text = Label(fail->GetTransform(), "TrayCount", "", {0.5f, 0.5f}, {0, 150}, {700, 100}, 32, Color::White(),
                           false);
    Picture(fail->GetTransform(), "Sad", "sprites/emoji_sad.png", {0.5f, 0.5f}, {0, -40}, {200, 200});
    ui::Button* retry = TextButton(fail->GetTransform(), "RetryButton", "RETRY", {0.5f, 0.5f}, {0, -250}, {420, 110},
                                   {0.95f, 0.45f, 0.1f, 1}, 48);
    retry->GetGameObject()->AddComponent<OnButtonClickLoadScene>();
    return fail->GetGameObject();
}

// One group per canvas screen, filed with the UI manager for that screen.
void AddScreenGroup(Transform* canvas, std::string name, ScreenType screen, std::vector<GameObject*> members) {
    // The group carries the screen's name for the UI manager and its members are just listed in
    // it, so they may have different parents, such as the success panel on the canvas and the
    // burst on the ladle.
    auto* group = ScreenObject<ScreenGroup>(canvas, std::move(name), {screen});
    for (GameObject* go : members) {
        if (!go) continue;
        go->SetActive(false);  // until the screen first shows
        group->m_Group.emplace_back(go);
    }
}

} // namespace

// The order matters: the SDK comes first, the ladle before the cameras and the success screen that
// use it, the panels before the groups that hide them, and CornMaster near the end, as it takes
// references to the ladle, cameras and HUD.
void BuildGame(Scene&) {
    BuildSdkRoot();

    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.55f, 0.42f, 0.62f});
    RenderSettings::SetFogDistances(45.0f, 120.0f);
    RenderSettings::SetAmbientLight({0.45f, 0.42f, 0.5f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    // Ground and belt (static decoration).
    GameObject* world = GameObject::Create("World");
    VisualBox(world->GetTransform(), "Ground", {200, 1, 400}, {0, -4.0f, 150}, "Ground");
    // Its top is at y -1.7. The lowered ladle stands at y 0 with its underside at -0.3, which
    // leaves 1.4 between the two for what travels on the belt.
    VisualBox(world->GetTransform(), "Belt", {10, 0.6f, 400}, {0, -2.0f, 150}, "Belt");

    GameObject* conveyer = GameObject::Create("Conveyer");
    conveyer->SetTag(std::string(Bindings::TagName(Bindings::Tags::Conveyer)));
    conveyer->AddComponent<ConveyorMount>();

    Transform *up = nullptr, *down = nullptr;
    GameObject* lid = nullptr;
    GameObject* ladle = BuildLadle(up, down, lid);
    GameObject* spawn = Child(nullptr, "CornSpawn", {0, LADLE_UP.y + 4.0f, 0});
    // A funnel over the ladle for the first kernels; it goes with the spawn point.
    for (int side : {-1, 1}) {
        // y works out as 3 + 4 - 4 = 3, measured from the spawn point at 7, so the walls, 8 tall,
        // reach from 6, the rim of the raised ladle, to 14. Their inner faces are at 3.0, inside
        // the ladle's 3.2, so falling kernels land in the basin and not on its rim.
        const float reach = LADLE_WIDTH / 2 - 0.1f, tall = 8.0f, y = LADLE_WALL + tall / 2 - 4.0f;
        BoxCollider(spawn->GetTransform(), "FunnelX", {0.2f, tall, LADLE_WIDTH}, {side * reach, y, 0}, false);
        BoxCollider(spawn->GetTransform(), "FunnelZ", {LADLE_WIDTH, tall, 0.2f}, {0, y, side * reach}, false);
    }

    // A child of the ladle, so it moves along with it. The radius of 3.0 keeps the drops' start
    // inside the basin, whose half width is 3.2. playOnAwake is off, so nothing splashes until the
    // system is played; CornMaster gets it below.
    GameObject* oil = Child(ladle->GetTransform(), "OilSplash", {0, 0.2f, 0});
    auto* splash = oil->AddComponent<ParticleSystem>();
    splash->main.playOnAwake = false;
    splash->main.startLifetime = {0.4f, 0.8f};
    splash->main.startSpeed = {2.0f, 4.0f};
    splash->main.startSize = {0.15f, 0.3f};
    splash->main.startColor = {1.0f, 0.75f, 0.25f, 1};
    splash->main.gravityModifier = 1.0f;
    splash->emission.rateOverTime = 40.0f;
    splash->shape.radius = 3.0f;

    // Cameras: the brain on the main camera follows the active virtual camera.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 18, -22});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 50.0f;
    cam->backgroundColor = {0.55f, 0.42f, 0.62f};
    camGo->AddComponent<CameraBrain>();
    auto* shaker = camGo->AddComponent<CameraShakerCine>();
    GameObject* rig = GameObject::Create("CameraSwitcher");
    Transform* target = ladle->GetTransform();
    VirtualCamera* def = VCam(rig->GetTransform(), "Default", 20, target, {0, 12, -16}, 24.0f);
    VirtualCamera* cornCam = VCam(rig->GetTransform(), "CornCam", 10, target, {0, 14, -6}, 18.0f);
    VirtualCamera* ladleCam = VCam(rig->GetTransform(), "LadleCam", 10, target, {8, 8, -10}, 16.0f);
    cornCam->GetGameObject()->SetActive(false);
    ladleCam->GetGameObject()->SetActive(false);
    auto* switcher = rig->AddComponent<CameraSwitcher>();
    switcher->MainCamera = cam;
    switcher->m_Configs = {{def, Bindings::Cameras::Default}, {cornCam, Bindings::Cameras::CornCam},
                           {ladleCam, Bindings::Cameras::LadleCam}};
    shaker->m_CameraToShake = def;

    Hud hud = BuildHud();
    BuildLevelShopAndSettings(hud.canvas->GetTransform());
    Transform* canvas = hud.canvas->GetTransform();
    SuccessScreen success = BuildSuccessScreen(canvas);
    GameObject* failPanel = BuildFailScreen(canvas);
    AddLevelExtras(canvas);  // finds the panels by name, so before they are hidden
    BuildSimulatedAdCanvas();
    // Each screen's panel (and the success screen's burst) comes and goes
    // with its screen.
    AddScreenGroup(canvas, "StartGroup", ScreenType::StartScreen, {hud.startPanel});
    AddScreenGroup(canvas, "GameGroup", ScreenType::GameScreen, {hud.gamePanel});
    AddScreenGroup(canvas, "SuccessGroup", ScreenType::GameOverSuccessScreen, {success.panel, success.burst});
    AddScreenGroup(canvas, "FailGroup", ScreenType::GameOverFailScreen, {failPanel});

    auto* binder = hud.canvas->AddComponent<HudBinder>();
    binder->m_CanvasParent = hud.canvas->GetTransform();
    binder->m_CurrencyPanel = hud.currencyPanel;
    hud.canvas->AddComponent<LevelPalette>();

    GameObject* masterGo = GameObject::Create("CornMaster");
    auto* master = masterGo->AddComponent<CornMaster>();
    master->step = 2;
    master->m_OilParticles = splash;
    master->m_CornSpawn = spawn->GetTransform();
    master->m_Laddle = ladle->GetTransform();
    master->m_LaddleUp = up;
    master->m_LaddleDown = down;
    // Each key is time, value and two tangents: the curve goes from 0 up to 1 at half time and
    // back to 0, with flat tangents so that it eases at both ends and at the turn.
    master->m_LaddleCurve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    master->m_LaddleRot = {8, 0, 0};
    master->m_LaddleRot2 = {-6, 0, 0};
    master->m_GateCol = lid;
    master->m_Shaker = shaker;
    master->m_Camzoom = true;
    master->m_MaxZoom = 24.0f;
    master->m_MinZoom = 27.0f;
    master->m_Cam = def;
    master->m_StartText = hud.startText;
    master->m_EmojiParent = hud.emojiParent;
    master->m_EmojiText = hud.emojiText;
    master->m_EmojiSprite = hud.emojiImage;
    master->m_GoodSprite = {SpriteAt("sprites/emoji_happy.png"), SpriteAt("sprites/emoji_star.png"),
                            SpriteAt("sprites/emoji_wow.png")};
    master->m_BadSprite = {SpriteAt("sprites/emoji_sad.png"), SpriteAt("sprites/emoji_angry.png"),
                           SpriteAt("sprites/emoji_dizzy.png")};
    master->m_BadMsg = {"OUCH!", "HEY!", "WHOOPS!"};
    Ref<CornMaster> m = master;
    // The start button starts the level (a press on a control does not; see CornMaster).
    hud.startButton->OnClick().Add([m] {
        if (!m) return;
        // Set before Activate, so the level already counts as started when Activate runs.
        m->started = true;
        m->Activate();
    });
    if (auto* panel = hud.startPanel->GetComponent<GameStartPanelUI>()) {
        Ref<GameStartPanelUI> p = panel;
        hud.startButton->OnClick().Add([p] { if (p) p->HandleBtnClick(); });
    }
    BuildUpgradeRow(hud.startButton);
}

void BuildSplash(Scene&) {
    GameObject* canvas = ScreenCanvas("SplashCanvas", 0);
    // A plain colour to the screen's edges, and the logo at the picture's own size.
    auto* background = static_cast<ui::RectTransform*>(
        Picture(canvas->GetTransform(), "Background", "", {0.5f, 0.5f}, {0, 0}, {720, 1280}, {0.55f, 0.42f, 0.62f, 1})
            ->GetTransform());
    background->Stretch();
    Picture(canvas->GetTransform(), "Logo", "sprites/popcorn.png", {0.5f, 0.5f}, {0, 120}, {288, 288});
    Label(canvas->GetTransform(), "Title", "POPCORN", {0.5f, 0.5f}, {0, -120}, {700, 140}, 100, {1, 0.9f, 0.3f});
    AddLoadingSpinner(canvas->GetTransform(), {0, -320});
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->backgroundColor = {0.55f, 0.42f, 0.62f};
    // Read while the splash is being built, so startScene has to be set before this scene loads; a
    // later change does not reach SplashFade.
    canvas->AddComponent<SplashFade>()->m_SceneToLoad = Engine::Get().Service<GameOptions>().startScene;
}

namespace {

void RegisterUiTemplates() {
    UiTemplates::Register("UiCoin", [](GameObject& root) {
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->SetSizeDelta({56, 56});
        auto* image = root.AddComponent<ui::Image>();
        image->SetSprite(SpriteAt("sprites/coin.png"));
        // The coins can pass over the result screen's buttons; as raycast targets they would take
        // the clicks meant for those.
        image->SetRaycastTarget(false);
    });
}

} // namespace

// Sets up the layers, materials and templates that the level scene's builder uses without
// registering them itself, so it has to run before that scene loads.
void RegisterGame() {
    SetUpLayers();
    RegisterMaterials();
    RegisterTemplates();
    RegisterUiTemplates();
    // Makes a second call replace the list instead of adding each scene twice.
    SceneManager::ClearBuildList();
    for (const SceneEntry& scene : SceneTable()) SceneManager::AddToBuildList(scene.name, scene.build);
}

} // namespace Popcorn::Content
