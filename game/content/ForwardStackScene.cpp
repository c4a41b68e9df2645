// "ForwardStack": a runner carrying a popcorn bucket collects popcorn tubs
// into a chain in front of it, steered by horizontal drags. Obstacles cut the
// chain, green gates double it, the finish pays by the chain's length.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/forwardstack/DoublePickupBuff.h"
#include "game/forwardstack/ForwardStackLayers.h"
#include "game/forwardstack/ForwardStackLevel.h"
#include "game/forwardstack/ForwardStackRun.h"
#include "zimra/forwardstack/ForwardStackConfig.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/Node.h"
#include "zimra/forwardstack/StackManager.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::ForwardStack;

namespace Popcorn::Content {

namespace {

constexpr const char* NODE_TEMPLATE = "StackNode";
constexpr float PLAYER_HALF_WIDTH = 0.7f;

// Builds one popcorn tub, used both for the tubs waiting on the track and for the one the runner
// starts with. The trigger sphere sits on the root and the look under Model, and the tween gets
// Model, so scaling the look leaves the collider's size alone.
void NodeTemplate(GameObject& root) {
    root.SetLayer(LAYER_IDLE_NODE);
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    root.AddComponent<SphereCollider>(NODE_RADIUS)->SetTrigger(true);
    GameObject* model = Child(root.GetTransform(), "Model");
    VisualCylinder(model->GetTransform(), "Tub", 0.42f, 0.8f, {0, 0.4f, 0}, "Gate");
    VisualCylinder(model->GetTransform(), "Band", 0.44f, 0.16f, {0, 0.5f, 0}, "GatePost");
    GameObject* puff = Child(model->GetTransform(), "Popcorn", {0, 0.85f, 0});
    AddVisualMesh(puff, PopcornMesh(), "Popcorn");
    puff->GetTransform()->SetLocalScale(Vector3(1.1f));
    auto* node = root.AddComponent<Node>();
    node->SetTweenModel(model->GetTransform());
    node->m_IdleNodeLayer = LAYER_IDLE_NODE;
    node->m_StackNodeLayer = LAYER_STACK_NODE;
    node->m_NormalDebuffLayer = LAYER_NORMAL_DEBUFF;
    node->m_KillerDebuffLayer = LAYER_KILLER_DEBUFF;
    node->m_SnatchDebuffLayer = LAYER_SNATCH_DEBUFF;
    node->m_Ease = Ease::OutQuad;
    node->m_ScaleDelta = 0.35f;
}

void RegisterForwardStackTemplates() {
    // The scene's builder runs again on each retry or next level, when the name may already be
    // registered.
    if (!Prefabs::Has(NODE_TEMPLATE)) Prefabs::Register(NODE_TEMPLATE, NodeTemplate);
}

// Makes a camera that follows the target from a fixed angle: it sets no lookAt and takes its
// direction from the given angles, so the view does not turn as the runner moves sideways.
VirtualCamera* FollowCam(Transform* parent, std::string name, int priority, Transform* target, Vector3 euler,
                         Vector3 offset, float distance) {
    GameObject* go = Child(parent, std::move(name));
    go->GetTransform()->SetEulerAngles(euler);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->follow = target;
    v->fieldOfView = 55.0f;
    v->Framing().cameraDistance = distance;
    v->Framing().trackedObjectOffset = offset;
    return v;
}

// Picks the level in order of precedence: the LevelChoice service (set by RETRY and NEXT), the
// override in GameOptions, the saved progress, then 1. A value of zero or less counts as not set.
// The number handed back is the one before wrapping, and the result buttons and the run work with
// that.
std::shared_ptr<const ForwardStackLevel> ChosenLevel(int& number) {
    auto list = Assets::Load<ForwardStackLevelList>("forwardstack/levels.json");
    const int count = int(list->Levels.size());
    int chosen = Engine::Get().Service<LevelChoice>().level;
    if (chosen <= 0) chosen = Engine::Get().Service<GameOptions>().overrideLevel;
    if (chosen <= 0) {
        ZimraSDK* sdk = ZimraSDK::RecordedInstance();
        DBManager* db = sdk ? sdk->GetManager<DBManager>() : nullptr;
        chosen = db ? db->GetPayload(ForwardStackRun::DB_KEY, ForwardStackRun::Payload{}).CurrentLevelNumber : 1;
    }
    number = std::max(chosen, 1);
    // Numbers past the end start over: with 5 levels, number 7 gives (7 - 1) % 5 = 1, the second
    // entry. The clamp above keeps number - 1 from going negative and turning into a huge size_t.
    // The list must not be empty.
    return Assets::Load<ForwardStackLevel>(list->Levels[size_t(number - 1) % size_t(count)]);
}

void BuildTrack(const ForwardStackLevel& level) {
    GameObject* world = GameObject::Create("Track");
    Transform* w = world->GetTransform();
    // The road is centred at length / 2 - 10, so it starts at z -10. With FinishZ 200, length is
    // 240 and the centre 110: the road runs from -10 to 230, and the ground, 80 longer, from -50
    // to 270.
    const float length = level.FinishZ + 40.0f;
    VisualBox(w, "Ground", {120, 1, length + 80}, {0, -1.2f, length / 2 - 10}, "Ground");
    // Half a unit thick and centred at -0.25, so its top is at y 0, the height the tubs, obstacles
    // and gates stand on.
    VisualBox(w, "Road", {TRACK_WIDTH, 0.5f, length}, {0, -0.25f, length / 2 - 10}, "Belt");
    for (int side : {-1, 1})
        VisualBox(w, side < 0 ? "EdgeL" : "EdgeR", {0.3f, 0.3f, length}, {side * (TRACK_WIDTH / 2 + 0.15f), 0.1f, length / 2 - 10},
                  "GatePost");

    for (const auto& row : level.Nodes)
        for (int i = 0; i < row.Count; ++i) {
            // A row is a line along the track, spaced like the carried chain: 3 tubs from z 50 at
            // a spacing of 1.5 stand at 50, 51.5 and 53.
            Prefabs::Instantiate(NODE_TEMPLATE, Vector3(row.X, 0, row.Z + float(i) * level.DistanceBetweenNodes),
                                 Quaternion(1, 0, 0, 0));
        }
    int index = 0;
    for (const auto& o : level.Obstacles) {
        const bool killer = o.Kind == ObstacleKind::Killer;
        // The layer is what tells the kinds apart for a Node, which got the same two layers in
        // NodeTemplate; the colours and stripes are for the player's eye.
        GameObject* go = BoxCollider(w, "Obstacle" + std::to_string(index++), {o.Width, 1.6f, 0.6f}, {o.X, 0.8f, o.Z}, true,
                                     "Untagged", killer ? LAYER_KILLER_DEBUFF : LAYER_NORMAL_DEBUFF);
        VisualBox(go->GetTransform(), "Look", {o.Width, 1.6f, 0.6f}, {0, 0, 0}, killer ? "Pan" : "Gate");
        // Stripes sit one unit apart, starting half a unit in: a width of 3 gives x -1, 0 and 1.
        // They are slightly taller and deeper than the box, so they stand out from its faces
        // rather than sharing a plane with them.
        if (!killer)
            for (float x = -o.Width / 2 + 0.5f; x < o.Width / 2; x += 1.0f)
                VisualBox(go->GetTransform(), "Stripe", {0.45f, 1.62f, 0.62f}, {x, 0, 0}, "GatePost");
    }
    index = 0;
    for (const auto& b : level.Buffs) {
        GameObject* go = BoxCollider(w, "Buff" + std::to_string(index++), {b.Width, 2.4f, 0.4f}, {b.X, 1.2f, b.Z}, true);
        VisualBox(go->GetTransform(), "Look", {b.Width, 0.2f, 0.4f}, {0, 1.1f, 0}, "Refill");
        for (int side : {-1, 1}) VisualBox(go->GetTransform(), "Post", {0.2f, 2.4f, 0.4f}, {side * b.Width / 2, 0, 0}, "Refill");
        // Measured from the gate's centre, 1.2 above the road: -1.17 puts the mat's centre at
        // 0.03, just clear of the road's surface.
        VisualBox(go->GetTransform(), "Floor", {b.Width, 0.05f, 1.2f}, {0, -1.17f, 0}, "Refill");
        auto* buff = go->AddComponent<DoublePickupBuff>();
        buff->m_StackNodeLayer = LAYER_STACK_NODE;
        buff->m_NodeTemplate = NODE_TEMPLATE;
    }
    // Four road widths across, so a runner at either edge of the road cannot get round the
    // trigger.
    GameObject* finish = BoxCollider(w, "Finish", {TRACK_WIDTH * 4, 3, 1}, {0, 1.5f, level.FinishZ}, true,
                                     std::string(Bindings::TagName(Bindings::Tags::Finish)));
    VisualBox(finish->GetTransform(), "Line", {TRACK_WIDTH, 0.06f, 1.5f}, {0, -1.47f, 0}, "Finish");
    for (int side : {-1, 1}) VisualBox(finish->GetTransform(), "Post", {0.4f, 3, 0.4f}, {side * (TRACK_WIDTH / 2 + 0.3f), 0, 0}, "Finish");
    VisualBox(finish->GetTransform(), "Banner", {TRACK_WIDTH + 1, 0.6f, 0.3f}, {0, 1.5f, 0}, "Finish");
}

} // namespace

void BuildForwardStack(Scene&) {
    // First, because ChosenLevel looks for the SDK and its DBManager to read the saved level.
    BuildSdkRoot();
    ForwardStack::SetUpLayers();
    // Before BuildTrack and the runner's first tub, which both instantiate the template by name.
    RegisterForwardStackTemplates();
    int levelNumber = 1;
    std::shared_ptr<const ForwardStackLevel> level = ChosenLevel(levelNumber);

    RenderSettings::SetFog(true);
    // Same colour as the main camera's background, so the far end of the track fades into it
    // instead of ending in a visible edge.
    RenderSettings::SetFogColor({0.62f, 0.78f, 0.95f});
    RenderSettings::SetFogDistances(60.0f, 140.0f);
    RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.55f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    BuildTrack(*level);

    // The player: a popcorn bucket on legs of its own, carrying the first tub.
    GameObject* player = GameObject::Create("Player");
    auto* rb = player->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    BoxCollider(player->GetTransform(), "Body", {PLAYER_HALF_WIDTH * 2, 1.6f, 1.0f}, {0, 0.8f, 0}, true, "Player");
    VisualCylinder(player->GetTransform(), "Bucket", 0.6f, 1.3f, {0, 0.65f, 0}, "Ladle");
    VisualCylinder(player->GetTransform(), "Rim", 0.64f, 0.15f, {0, 1.25f, 0}, "Gate");
    GameObject* puff = Child(player->GetTransform(), "Popcorn", {0, 1.45f, 0});
    AddVisualMesh(puff, PopcornMesh(), "Popcorn");
    puff->GetTransform()->SetLocalScale(Vector3(1.6f));
    auto* stack = player->AddComponent<StackManager>();
    stack->m_DistanceBetweenNodes = level->DistanceBetweenNodes;
    stack->HeadNodePositionAsChild = {0, 0, level->DistanceBetweenNodes};
    stack->m_Carrier = player->GetTransform();
    stack->NodesRotateWhileMoving = false;
    stack->NodesHaveSnakeLikeMovement = true;
    auto* controller = player->AddComponent<ForwardStackController>();
    controller->m_ForwardSpeed = level->ForwardSpeed;
    controller->m_SidewaysSpeed = level->SidewaysSpeed;
    controller->m_StackManager = stack;
    controller->m_IdleNodeLayer = LAYER_IDLE_NODE;
    controller->m_StackNodeLayer = LAYER_STACK_NODE;
    GameObject* first = Prefabs::Instantiate(NODE_TEMPLATE, player->GetTransform());
    first->GetTransform()->SetLocalPosition(stack->HeadNodePositionAsChild);
    // The template starts on the idle layer, but this tub is already carried; left idle, it would
    // look like one still to be picked up. It is also marked as first and handed over as the
    // chain's starting head.
    first->SetLayer(LAYER_STACK_NODE);
    auto* firstNode = first->GetComponent<Node>();
    firstNode->m_IsFirstNode = true;
    stack->m_StartingHeadNode = firstNode;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 55.0f;
    cam->backgroundColor = {0.62f, 0.78f, 0.95f};
    camGo->AddComponent<CameraBrain>();
    GameObject* rig = GameObject::Create("CameraSwitcher");
    Transform* target = player->GetTransform();
    VirtualCamera* def = FollowCam(rig->GetTransform(), "Default", 20, target, {32, 0, 0}, {0, 0, 9}, 22.0f);
    // A yaw of -140 degrees looks mostly back along the track, so this view shows the runner from
    // the front. It starts inactive and has a lower priority than Default.
    VirtualCamera* cornCam = FollowCam(rig->GetTransform(), "CornCam", 10, target, {28, -140, 0}, {0, 1, 2}, 12.0f);
    cornCam->GetGameObject()->SetActive(false);
    auto* switcher = rig->AddComponent<CameraSwitcher>();
    switcher->MainCamera = cam;
    switcher->m_Configs = {{def, Bindings::Cameras::Default}, {cornCam, Bindings::Cameras::CornCam}};
    controller->m_CameraSwitcher = switcher;

    ModeHud hud = BuildModeHud("FORWARD STACK");
    ui::Text* chain = Label(hud.topBar, "ChainCount", "x1", {0.5f, 1}, {0, -190}, {300, 70}, 44, {1, 0.9f, 0.3f});
    ui::RectTransform* panel = UiNode(hud.canvas->GetTransform(), "ResultPanel", {0.5f, 0.5f}, {0, 80}, {620, 520});
    Picture(panel, "Back", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {620, 520}, {0, 0, 0, 0.55f});
    ui::Text* resultText = Label(panel, "ResultText", "", {0.5f, 0.5f}, {0, 110}, {600, 200}, 64, {1, 0.9f, 0.3f});
    ui::Button* retry = TextButton(panel, "RetryButton", "RETRY", {0.5f, 0.5f}, {-150, -140}, {260, 100},
                                   {0.95f, 0.45f, 0.1f, 1}, 40);
    ui::Button* next = TextButton(panel, "NextButton", "NEXT", {0.5f, 0.5f}, {150, -140}, {260, 100},
                                  {0.2f, 0.75f, 0.3f, 1}, 40);
    // ChosenLevel reads LevelChoice before anything else, so the number has to be stored before
    // the scene is switched; the override and the save then no longer count.
    auto reload = [](int nextLevel) {
        Engine::Get().Service<LevelChoice>().level = nextLevel;
        SwitchToScene(FORWARD_STACK_SCENE);
    };
    // levelNumber is captured by value, since the click comes after this function has returned.
    // NEXT may go beyond the list: after level 5 of 5 it asks for 6, which ChosenLevel wraps to
    // the first entry.
    retry->OnClick().Add([reload, levelNumber] { reload(levelNumber); });
    next->OnClick().Add([reload, levelNumber] { reload(levelNumber + 1); });
    panel->GetGameObject()->SetActive(false);

    // Comes last because it takes references to the controller, the labels and the panel made
    // above. It gets the unwrapped level number, so the count can go on past the end of the list.
    auto* run = GameObject::Create("ForwardStackRun")->AddComponent<ForwardStackRun>();
    run->m_Player = controller;
    run->m_ChainText = chain;
    run->m_ResultPanel = panel->GetGameObject();
    run->m_ResultText = resultText;
    run->m_LevelNumber = levelNumber;
    run->m_CoinsPerNode = level->CoinsPerNode;
}

} // namespace Popcorn::Content
