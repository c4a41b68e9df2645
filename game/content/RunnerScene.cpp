// "Runner": a popcorn kernel on legs rides the spline of a level built by the
// HCController from track segments: green pads make it jump gaps, red
// sweepers knock it off the track (holding a finger slows them down), and
// the end of the spline wins the level.
#include <string>
#include <vector>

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
#include "game/runner/RunnerKnocker.h"
#include "game/runner/RunnerLayers.h"
#include "game/runner/RunnerRun.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/HCLevelObject.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/IRunnerObject.h"
#include "zimra/runner/MoveOnPath.h"
#include "zimra/runner/RunnerModuleConfig.h"
#include "zimra/runner/RunnerPlayerController.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::Runner;

namespace Popcorn::Content {

namespace {

// Longest piece of ground in metres. Each piece is a straight box, so a larger step follows bends
// less closely and a smaller one makes more colliders.
constexpr float GROUND_STEP = 2.0f;

// A segment along its own spline (local points, +Z forward).
SplineComponent* Segment(GameObject& root, std::vector<Vector3> points) {
    auto* spline = root.AddComponent<SplineComponent>();
    std::vector<SplinePoint> controls;
    // Each control point gets the same up normal and size, so a segment neither banks nor changes
    // width.
    for (const Vector3& p : points) controls.push_back({.position = p, .normal = Vec3::Up, .size = 1.0f});
    spline->GetSpline().SetPoints(std::move(controls));
    // The points and the sampling mode are both set before Rebuild, so the rebuilt spline reflects
    // them.
    spline->GetSpline().SetUniformSampling(true);
    spline->Rebuild();
    root.AddComponent<HCLevelObject>()->m_Spline = spline;
    return spline;
}

// Solid ground under the segment's spline from `from` to `to` metres.
void Ground(GameObject& root, const SplineComponent& spline, float from, float to) {
    const Spline& curve = spline.GetSpline();
    const double length = curve.Length();
    // The 1 mm tolerance keeps rounding from adding a sliver at the end. From 17 to 40 the pieces
    // start at 17, 19 and so on up to 39, and the last is cut to 1 m by the min below.
    for (float a = from; a < to - 1e-3f; a += GROUND_STEP) {
        const float b = std::min(a + GROUND_STEP, to);
        const Vector3 p0 = curve.EvaluatePosition(curve.DistanceToFraction(a));
        const Vector3 p1 = curve.EvaluatePosition(curve.DistanceToFraction(std::min<double>(b, length)));
        Vector3 along = p1 - p0;
        // A piece with almost no length has no direction, and normalizing it would give an invalid
        // rotation.
        if (glm::length(along) < 1e-4f) continue;
        // The extra 0.15 m of length makes neighbouring boxes overlap, which closes the cracks
        // between them in a bend. The centre is lowered by 0.25, half the thickness, so the top
        // face lies on the spline, where the runner's height offset expects it.
        GameObject* box = BoxCollider(root.GetTransform(), "Ground", {TRACK_WIDTH, 0.5f, glm::length(along) + 0.15f},
                                      (p0 + p1) * 0.5f + Vector3(0, -0.25f, 0), false, "Ground", LAYER_RUNNER_GROUND);
        box->GetTransform()->SetLocalRotation(LookRotation(glm::normalize(along), Vec3::Up));
        VisualBox(box->GetTransform(), "Road", {TRACK_WIDTH, 0.5f, glm::length(along) + 0.15f}, {0, 0, 0}, "Belt");
    }
}

void Straight(GameObject& root) {
    SplineComponent* s = Segment(root, {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    Ground(root, *s, 0, 20);
}

// The ground is left out between 12 and 17, a gap of 5 m, while the spline runs on across it. The
// pad's trigger covers 7.5 to 8.5, so the jump starts at least 3.5 m before the edge.
void Jump(GameObject& root) {
    SplineComponent* s = Segment(root, {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
    Ground(root, *s, 0, 12);
    Ground(root, *s, 17, 40);
    GameObject* pad = BoxCollider(root.GetTransform(), "JumpPad", {3.6f, 1.0f, 1.0f}, {0, 0.5f, 8}, true, "Untagged",
                                  LAYER_RUNNER_OBJECT);
    pad->AddComponent<RunnerObjectJumper>();
    // The trigger is 1 m tall around a height of 0.5, but the visible pad is a flat plate: 0.5 -
    // 0.44 puts its centre at 0.06, so it lies from 0 to 0.12. The arrows reach 0.17 and show
    // above it.
    VisualBox(pad->GetTransform(), "Look", {3.6f, 0.12f, 1.4f}, {0, -0.44f, 0}, "Refill");
    for (float x : {-1.0f, 0.0f, 1.0f})
        VisualBox(pad->GetTransform(), "Arrow", {0.3f, 0.14f, 0.8f}, {x, -0.4f, 0}, "GatePost");
}

void Sweeper(GameObject& root, float width, float duration, bool fromRight) {
    SplineComponent* s = Segment(root, {{0, 0, 0}, {0, 0, 12}, {0, 0, 24}});
    Ground(root, *s, 0, 24);
    const float reach = 5.5f;
    // The sign of start picks the side the arm sets out from, so two sweepers can cross in
    // opposite directions.
    const float start = fromRight ? reach : -reach;
    GameObject* arm = BoxCollider(root.GetTransform(), "Sweeper", {width, 1.6f, 0.8f}, {start, 0.8f, 12}, true,
                                  "Enemy", LAYER_RUNNER_OBJECT);
    VisualBox(arm->GetTransform(), "Look", {width, 1.6f, 0.8f}, {0, 0, 0}, "Gate");
    // Being 0.02 larger in height and depth, the stripe stands 0.01 proud of the arm on those
    // faces and is not hidden inside it.
    VisualBox(arm->GetTransform(), "Stripe", {width * 0.35f, 1.62f, 0.82f}, {0, 0, 0}, "GatePost");
    arm->AddComponent<RunnerKnocker>();
    auto* path = arm->AddComponent<MoveOnPath>();
    // The arm starts at one end, so the first waypoint is the opposite one and the second brings
    // it back: with fromRight false it goes from -5.5 to 5.5 and returns. Height and Z repeat
    // those of the arm's own position, which keeps the motion purely sideways.
    path->wayPoints = {{-start, 0.8f, 12}, {start, 0.8f, 12}};
    path->duration = duration;
    path->loop = true;
    for (int side : {-1, 1})
        VisualBox(root.GetTransform(), "Rail", {0.3f, 0.3f, 1.0f}, {side * (reach + 0.6f), 0.15f, 12}, "Pan");
}

// side is -1 or 1 and mirrors the bend across X. The curve's length is not a round number, so the
// ground is laid to the measured length.
void Curve(GameObject& root, float side) {
    SplineComponent* s = Segment(root, {{0, 0, 0}, {0, 0, 8}, {side * 3.0f, 0, 15}, {side * 8.0f, 0, 20}});
    Ground(root, *s, 0, float(s->GetSpline().Length()));
}

void Finish(GameObject& root) {
    SplineComponent* s = Segment(root, {{0, 0, 0}, {0, 0, 7}, {0, 0, 14}});
    Ground(root, *s, 0, 18);
    // Posts, banner and line all stand at Z 14, the spline's last control point, so the gate marks
    // the place where the path ends.
    for (int side : {-1, 1}) VisualBox(root.GetTransform(), "Post", {0.4f, 3.2f, 0.4f}, {side * 2.6f, 1.6f, 14}, "Finish");
    VisualBox(root.GetTransform(), "Banner", {5.6f, 0.6f, 0.3f}, {0, 3.2f, 14}, "Finish");
    VisualBox(root.GetTransform(), "Line", {TRACK_WIDTH, 0.04f, 1.0f}, {0, 0.02f, 14}, "Finish");
}

void RegisterRunnerTemplates() {
    // RunStraight stands for the whole set, since these are registered together; a replay builds
    // the scene again and stops here.
    if (Prefabs::Has("RunStraight")) return;
    Prefabs::Register("RunStraight", Straight);
    Prefabs::Register("RunJump", Jump);
    // The arguments are the arm's width, the path's duration and the starting side. The fast one
    // keeps the 1.8 width but takes 1.8 instead of 2.4 and starts from the other side; the wide
    // one has a 2.6 arm and a duration of 3.0.
    Prefabs::Register("RunSweeper", [](GameObject& r) { Sweeper(r, 1.8f, 2.4f, false); });
    Prefabs::Register("RunSweeperFast", [](GameObject& r) { Sweeper(r, 1.8f, 1.8f, true); });
    Prefabs::Register("RunSweeperWide", [](GameObject& r) { Sweeper(r, 2.6f, 3.0f, false); });
    Prefabs::Register("RunCurveLeft", [](GameObject& r) { Curve(r, -1); });
    Prefabs::Register("RunCurveRight", [](GameObject& r) { Curve(r, 1); });
    Prefabs::Register("RunFinish", Finish);
}

// The persistent level controller, set up for the runner's levels. A second
// visit finds it alive from the first (and perhaps another controller
// registered since, by the level scene), so it registers itself again.
HCController* RunnerController() {
    auto settings = Assets::Load<HCController::Settings>("runner/hc_controller.json");
    // Each level is checked against the game config before the controller is configured with any
    // of them.
    for (const auto& level : settings->m_LevelConfigs) RequireSplineLevel(*level, *settings->m_GameConfig);
    HCController* controller = HCController::Instance();
    controller->Configure(*settings);
    const int chosen = Engine::Get().Service<GameOptions>().overrideLevel;
    // Zero or a negative number means that no level was chosen. It is turned into the controller's
    // own marker each time, so an override from an earlier visit does not linger.
    controller->m_OverrideLevelIndex = chosen > 0 ? chosen : HCController::NO_OVERRIDE_LEVEL_INDEX;
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance()) sdk->SetController(controller);
    return controller;
}

} // namespace

void BuildRunner(Scene&) {
    // The SDK root comes first because RunnerController looks it up to register the controller,
    // and the templates are registered before the controller that builds levels from them.
    BuildSdkRoot();
    Runner::SetUpLayers();
    RegisterRunnerTemplates();
    RunnerController();

    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.98f, 0.8f, 0.6f});
    RenderSettings::SetFogDistances(50.0f, 130.0f);
    RenderSettings::SetAmbientLight({0.5f, 0.48f, 0.5f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* world = GameObject::Create("World");
    // Scenery far below the track: the box is 1 thick around -14, so its top is at -13.5. It is
    // not on the runner's ground layer.
    VisualBox(world->GetTransform(), "Ground", {400, 1, 400}, {0, -14, 100}, "Ground");

    GameObject* runner = GameObject::Create("Runner");
    runner->SetLayer(LAYER_RUNNER_PLAYER);
    // Half a metre up equals the sphere's radius, so the runner rests on a track at height 0.
    // m_PositionOffset below uses the same 0.5 above the spline; change the three together.
    runner->GetTransform()->SetPosition({0, 0.5f, 0});
    auto* rb = runner->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetMass(1.0f);
    runner->AddComponent<SphereCollider>(0.5f);
    VisualSphere(runner->GetTransform(), "Body", 0.5f, {0, 0, 0}, "Kernel");
    GameObject* puff = Child(runner->GetTransform(), "Popcorn", {0, 0.55f, 0});
    AddVisualMesh(puff, PopcornMesh(), "Popcorn");
    puff->GetTransform()->SetLocalScale(Vector3(0.9f));
    auto* player = runner->AddComponent<RunnerPlayerController>();
    player->m_RB = rb;
    player->m_PositionOffset = {0, 0.5f, 0};
    player->m_RunnerObjectLayer = LayerMask::Bit(LAYER_RUNNER_OBJECT);
    player->m_GoundLayer = LayerMask::Bit(LAYER_RUNNER_GROUND);
    // The check is centred on the sphere's lowest point, and its radius of 0.3 lets it reach a
    // little below the track surface. It looks at the ground layer's mask, apart from the one for
    // pads and sweepers.
    player->m_GroundCheckOffset = {0, -0.5f, 0};
    player->m_GroundCheckRadius = 0.3f;
    player->MoveSpeed = 8.0f;
    // One physics step of push: 20000 x 0.02 s frame x 0.02 s step = 8 m/s up and forward.
    player->JumpForce = 20000.0f;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 55.0f;
    cam->backgroundColor = {0.98f, 0.8f, 0.6f};
    camGo->AddComponent<CameraBrain>();
    // The virtual camera is a child of the rig and also follows it, so whatever moves the rig
    // moves the view; RunnerRun receives the rig for that at the end.
    GameObject* rig = GameObject::Create("CameraRig");
    GameObject* vcamGo = Child(rig->GetTransform(), "Default");
    vcamGo->GetTransform()->SetLocalEulerAngles({24, 0, 0});
    auto* vcam = vcamGo->AddComponent<VirtualCamera>();
    vcam->priority = 20;
    vcam->follow = rig->GetTransform();
    vcam->fieldOfView = 55.0f;
    vcam->Framing().cameraDistance = 14.0f;
    vcam->Framing().trackedObjectOffset = {0, 1, 3};

    ModeHud hud = BuildModeHud("RUNNER");
    ui::Text* distance = Label(hud.topBar, "Distance", "0 m", {0.5f, 1}, {0, -150}, {300, 70}, 44, {1, 0.9f, 0.3f});
    Label(hud.topBar, "Hint", "Hold to slow the red sweepers", {0.5f, 0}, {0, 90}, {680, 60}, 32, Color::White(), false);
    ui::RectTransform* panel = UiNode(hud.canvas->GetTransform(), "ResultPanel", {0.5f, 0.5f}, {0, 80}, {620, 520});
    Picture(panel, "Back", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {620, 520}, {0, 0, 0, 0.55f});
    ui::Text* resultText = Label(panel, "ResultText", "", {0.5f, 0.5f}, {0, 110}, {600, 200}, 64, {1, 0.9f, 0.3f});
    ui::Button* again = TextButton(panel, "PlayButton", "PLAY", {0.5f, 0.5f}, {0, -140}, {300, 100},
                                   {0.95f, 0.45f, 0.1f, 1}, 40);
    // A replay opens the whole scene again, so BuildRunner runs from the top, including the choice
    // of level.
    again->OnClick().Add([] {
        SwitchToScene(RUNNER_SCENE);
    });
    // The panel is complete before it is hidden, and RunnerRun gets the object itself, so it can
    // show it without a search by name.
    panel->GetGameObject()->SetActive(false);

    // Made last, when everything it points to exists.
    auto* run = GameObject::Create("RunnerRun")->AddComponent<RunnerRun>();
    run->m_Player = player;
    run->m_CameraRig = rig->GetTransform();
    run->m_ResultPanel = panel->GetGameObject();
    run->m_ResultText = resultText;
    run->m_DistanceText = distance;
}

} // namespace Popcorn::Content
