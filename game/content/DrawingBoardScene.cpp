// The "DrawingBoard" scene: a board to draw chutes on, the puzzle's walls and
// bowl, and the buttons of the puzzle.
#include "engine/assets/Assets.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/drawing/BowlCounter.h"
#include "game/drawing/DrawingPuzzle.h"
#include "zimra/input/DrawingBaseSplineToTubeGenerator.h"
#include "zimra/input/DrawingBoard.h"
#include "zimra/sdk/Bindings.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

constexpr int LAYER_DRAWING_BOARD = 12;
// Used for both the collider and the look, so what is seen is what collides.
constexpr float DRAWING_KERNEL_RADIUS = 0.15f;

void DrawingKernel(GameObject& root) {
    root.SetTag(std::string(Bindings::TagName(Bindings::Tags::Popcorn)));
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(0.05f);
    rb->SetDrag(0.1f);
    rb->SetAngularDrag(0.3f);
    // The board is a plane: kernels stay on it.
    rb->SetConstraints(FREEZE_POSITION_Z | FREEZE_ROTATION_X | FREEZE_ROTATION_Y);
    // Kernels are small and the frame is only 0.2 thick; with discrete checks a fast one could
    // pass through between two physics steps.
    rb->SetDetectionMode(CollisionDetectionMode::Continuous);
    root.AddComponent<engine::SphereCollider>(DRAWING_KERNEL_RADIUS);
    VisualSphere(root.GetTransform(), "Look", DRAWING_KERNEL_RADIUS, {0, 0, 0}, "Kernel");
}

// Look and collider sit on the same root with the same size, so scaling the root keeps them
// matched.
void DrawingWall(GameObject& root) {
    // A unit box; the puzzle scales it.
    VisualBox(root.GetTransform(), "Look", {1, 1, 0.6f}, {0, 0, 0}, "Belt");
    root.AddComponent<engine::BoxCollider>(Vector3(1, 1, 0.6f));
}

void DrawingBowl(GameObject& root) {
    // One unit wide (the puzzle scales X), open at the top.
    VisualBox(root.GetTransform(), "Floor", {1.1f, 0.2f, 0.6f}, {0, -0.6f, 0}, "Tray");
    // The floor's collider sits on the root itself, so its centre must repeat the offset of the
    // visible floor.
    engine::BoxCollider* floor = root.AddComponent<engine::BoxCollider>(Vector3(1.1f, 0.2f, 0.6f));
    floor->SetCenter({0, -0.6f, 0});
    for (int side : {-1, 1}) {
        // The walls are centred 0.55 to each side and 0.1 thick, so their inner faces are at 0.5
        // and the opening is one unit wide.
        VisualBox(root.GetTransform(), side < 0 ? "WallL" : "WallR", {0.1f, 1.2f, 0.6f}, {side * 0.55f, 0, 0}, "Cover");
        BoxCollider(root.GetTransform(), side < 0 ? "WallLCol" : "WallRCol", {0.1f, 1.2f, 0.6f}, {side * 0.55f, 0, 0},
                    false);
    }
    // The trigger spans -0.55 to 0.45 in height: it dips 0.05 into the floor, whose top is at
    // -0.5, and ends 0.15 below the rim at 0.6. A kernel resting on the rim is thus not inside.
    GameObject* inside = BoxCollider(root.GetTransform(), "Inside", {0.95f, 1.0f, 0.6f}, {0, -0.05f, 0}, true);
    inside->AddComponent<Drawing::BowlCounter>();
}

void RegisterDrawingTemplates() {
    // The three templates are registered together, so one name stands for all when the scene is
    // built again.
    if (Prefabs::Has("DrawingKernel")) return;
    Prefabs::Register("DrawingKernel", DrawingKernel);
    Prefabs::Register("DrawingWall", DrawingWall);
    Prefabs::Register("DrawingBowl", DrawingBowl);
}

// Takes a member function so that one helper serves all the buttons, and returns the button so
// that creating and binding fit in one expression.
ui::Button* Bind(ui::Button* button, void (Drawing::DrawingPuzzle::*action)(), Drawing::DrawingPuzzle* puzzle) {
    Ref<Drawing::DrawingPuzzle> p = puzzle;
    // The handler holds a Ref and tests it at each click, so a click after the puzzle is gone does
    // nothing.
    button->OnClick().Add([p, action] {
        if (p) (p.Get()->*action)();
    });
    return button;
}

} // namespace

// Builds from the back forward: templates and light, then board and tubes, then the puzzle, which
// needs the finished board, and last the buttons, which need the puzzle to call.
void BuildDrawingBoard(Scene&) {
    BuildSdkRoot();
    RegisterDrawingTemplates();
    LayerMask::SetLayerName(LAYER_DRAWING_BOARD, "DrawingBoard");

    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight({0.5f, 0.48f, 0.55f});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform()->SetEulerAngles({30, 20, 0});
    sun->AddComponent<Light>();

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -16});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 50.0f;
    cam->backgroundColor = {0.32f, 0.26f, 0.38f};

    // The board: drawing surface behind the plane the kernels move in.
    GameObject* boardGo = GameObject::Create("Board");
    // The front face is at z 0.6, behind the walls and the bowl, which reach 0.3 from their own
    // centre. Having its own layer lets the board single it out.
    GameObject* surface = BoxCollider(boardGo->GetTransform(), "Surface", {9, 16, 0.2f}, {0, 0, 0.7f}, false, "Untagged",
                                      LAYER_DRAWING_BOARD);
    VisualBox(surface->GetTransform(), "Look", {1, 1, 1}, {0, 0, 0}, "Ground");
    // The collider object is unscaled, so the look needs the full size itself; it is the only
    // child, hence index 0.
    surface->GetTransform()->GetChild(0)->SetLocalScale({9, 16, 0.2f});
    GameObject* lineGo = Child(boardGo->GetTransform(), "Stroke");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.25f;
    line->startColor = line->endColor = {1.0f, 0.85f, 0.3f, 1};
    // Hidden at first, as there is no stroke to show yet.
    lineGo->SetActive(false);
    auto* board = boardGo->AddComponent<DrawingBoard>();
    // A mask with that layer's bit set, not the layer number.
    board->m_BoardLayer = LayerMask::Bit(LAYER_DRAWING_BOARD);
    board->m_DrawLine = line;
    board->m_ShouldCreateBaseSpline = true;
    board->m_SplinePointSize = 1;
    auto* tubes = boardGo->AddComponent<DrawingBaseSplineToTubeGenerator>();
    tubes->m_DrawingBoard = board;
    tubes->m_TubeMaterial = SharedMaterial("Refill");
    tubes->m_TubeRadius = 0.18f;
    tubes->m_Solid = true;

    // The board's frame: kernels that fly off a chute bounce back in.
    for (int side : {-1, 1}) {
        // With a width of 0.2 the inner faces stand at 4.2 to each side, within the surface's edge
        // at 4.5.
        GameObject* frame = Child(nullptr, side < 0 ? "FrameL" : "FrameR", {side * 4.3f, 0, 0});
        VisualBox(frame->GetTransform(), "Look", {0.2f, 16, 0.6f}, {0, 0, 0}, "Belt");
        frame->AddComponent<engine::BoxCollider>(Vector3(0.2f, 16, 0.6f));
    }

    ModeHud hud = BuildModeHud("DRAW");
    Transform* c = hud.canvas->GetTransform();
    auto* puzzle = hud.canvas->AddComponent<Drawing::DrawingPuzzle>();
    puzzle->m_Board = board;
    puzzle->m_Puzzles = Assets::Load<Drawing::DrawingPuzzleList>("drawing/puzzle_list.json");
    puzzle->m_Title = Label(c, "PuzzleTitle", "", {0.5f, 1}, {0, -160}, {700, 60}, 38, {1, 0.9f, 0.3f});
    puzzle->m_Status = Label(c, "PuzzleStatus", "", {0.5f, 1}, {0, -215}, {700, 50}, 28, Color::White(), false);
    ui::RectTransform* buttons = UiNode(c, "DrawingButtons", {0.5f, 0}, {0, 90}, {720, 120});
    const Color orange{0.95f, 0.45f, 0.1f, 1}, grey{0.4f, 0.4f, 0.48f, 1};
    // Buttons 200 wide at -230, 0 and 230 leave gaps of 30 and span -330 to 330, inside the row's
    // 720.
    Bind(TextButton(buttons, "ClearButton", "CLEAR", {0.5f, 0.5f}, {-230, 0}, {200, 90}, grey, 36),
         &Drawing::DrawingPuzzle::Clear, puzzle);
    Bind(TextButton(buttons, "UndoButton", "UNDO", {0.5f, 0.5f}, {0, 0}, {200, 90}, grey, 36),
         &Drawing::DrawingPuzzle::Undo, puzzle);
    Bind(TextButton(buttons, "DropButton", "DROP", {0.5f, 0.5f}, {230, 0}, {200, 90}, orange, 36),
         &Drawing::DrawingPuzzle::Drop, puzzle);
    // The row is handed over as one object, so all three buttons can be switched together.
    puzzle->m_DrawingButtons = buttons->GetGameObject();
    ui::Button* next = Bind(TextButton(c, "NextButton", "NEXT", {0.5f, 0}, {120, 90}, {220, 90}, orange, 40),
                            &Drawing::DrawingPuzzle::Next, puzzle);
    ui::Button* retry = Bind(TextButton(c, "RetryButton", "RETRY", {0.5f, 0}, {-120, 90}, {220, 90}, grey, 40),
                             &Drawing::DrawingPuzzle::Retry, puzzle);
    puzzle->m_NextButton = next->GetGameObject();
    puzzle->m_RetryButton = retry->GetGameObject();
    // NEXT and RETRY are anchored at the same height as the drawing row and would cover it, so
    // both start inactive.
    next->GetGameObject()->SetActive(false);
    retry->GetGameObject()->SetActive(false);
}

} // namespace Popcorn::Content
