// Strokes on the drawing board: points under the pointer, the spline and the
// tube built when the finger lifts, and the strokes that build nothing.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CameraView.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "zimra/input/DrawingBaseSplineToTubeGenerator.h"
#include "zimra/input/DrawingBoard.h"
#include "zimra/input/TubeMeshGenerator.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// Shared by the surface and the board's mask, which must agree for a stroke to land; one test
// moves the mask to the next layer to make it miss.
constexpr int BOARD_LAYER = 12;
// An orthographic camera 10 units high looking along +Z: a pixel of the
// 100 x 100 screen is a tenth of a unit, and screen (50, 50) is the origin.
constexpr float PIXELS_PER_UNIT = 10.0f;

// Builds a board with a surface to hit and a line to draw with, then plays strokes as pointer
// input, one frame for each step. Tests look at the line, at the splines under the board and at
// the point counts that the completion event delivered.
class Drawing : public ::testing::Test {
public:
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    DrawingBoard* board = nullptr;
    LineRenderer* line = nullptr;
    std::vector<int> results;  // point counts of the splines heard, -1 for none

    void SetUp() override {
        Screen::SetSize(100, 100);
        SetMainCameraProvider([] {
            CameraView v;
            v.position = {0, 0, -10};
            v.orthographic = true;
            // This is half the view's height, so 5 gives 10 units across 100 pixels, the ratio
            // PIXELS_PER_UNIT states.
            v.orthographicSize = 5;
            v.aspect = 1;
            return std::optional<CameraView>(v);
        });
        GameObject* go = GameObject::Create("Board");
        GameObject* surface = GameObject::Create("Surface", go->GetTransform());
        surface->SetLayer(BOARD_LAYER);
        surface->GetTransform()->SetLocalPosition({0, 0, 1});
        // Centred at Z 1 and 0.2 thick, the box has its near face at 0.9, where strokes land. Its
        // 10 by 10 front fills the camera's view, so a point on the screen cannot miss it
        // sideways.
        surface->AddComponent<engine::BoxCollider>(Vector3(10, 10, 0.2f));
        GameObject* lineGo = GameObject::Create("Line", go->GetTransform());
        line = lineGo->AddComponent<LineRenderer>();
        lineGo->SetActive(false);
        board = go->AddComponent<DrawingBoard>();
        board->m_BoardLayer = LayerMask::Bit(BOARD_LAYER);
        board->m_DrawLine = line;
        board->m_ShouldCreateBaseSpline = true;
        board->m_SplinePointSize = 2;
        board->SetEnableDrawing(true);
        board->OnDrawingComplete.Add([this](const DrawingResult& r) {
            results.push_back(r.BaseSpline ? int(r.BaseSpline->PointCount()) : -1);
        });
        // Runs one frame with the fields already set, before a test sends its first press.
        driver.Frame();
    }
    // The provider is set outside the fixture's members, so it is taken away here to keep this
    // camera out of later tests.
    void TearDown() override { SetMainCameraProvider(nullptr); }

    // Board units to pixels around the screen's centre: (2, 1) becomes (70, 60).
    static Vector2 Screen(float x, float y) { return {50 + x * PIXELS_PER_UNIT, 50 + y * PIXELS_PER_UNIT}; }
    // A stroke through board points, one point a frame.
    void Stroke(const std::vector<Vector2>& points) {
        // Needs at least one point. A frame follows each input so the board sees the points one by
        // one, and the release happens at the last point without adding a new position.
        driver.Press(Screen(points[0].x, points[0].y));
        driver.Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            driver.Move(Screen(points[i].x, points[i].y));
            driver.Frame();
        }
        driver.Release();
        driver.Frame();
    }
    // Counts the board's direct children by name, the comparison adding 0 or 1. A finished stroke
    // leaves one such child, so this tells how many splines were built.
    int SplineParents() const {
        int n = 0;
        for (Transform* c : board->GetTransform()->Children()) n += c->GetGameObject()->GetName() == "SplineParent";
        return n;
    }
};

TEST_F(Drawing, PointsCloserThanTheResolutionAreSkippedButTheFirstTwoAreKept) {
    // Squared distances to the last kept point under 0.02 are skipped, after the first two.
    Stroke({{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.25f, 0}, {0.3f, 0}, {0.5f, 0}});
    ASSERT_EQ(line->PositionCount(), 4u);
    // After 0.1 is kept as the second point, 0.2 is 0.1 away (0.01 squared) and skipped; 0.25 is
    // 0.15 away (0.0225) and kept; 0.3 is 0.05 away (0.0025) and skipped; 0.5 is 0.25 away
    // (0.0625) and kept.
    const float kept[] = {0.0f, 0.1f, 0.25f, 0.5f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(line->Positions()[i].x, kept[i], 1e-3f) << "point " << i;
    EXPECT_NEAR(line->Positions()[0].z, 0.9f, 1e-3f) << "on the board's surface";
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf()) << "the line hides when the stroke ends";
}

TEST_F(Drawing, AStrokeBecomesASplineOnTheBoardPlaneAndListenersHearItOnce) {
    Stroke({{-2, 1}, {-1, 0}, {0, -1}, {1, 0}, {2, 1}});
    // Neighbouring points are about 1.4 units apart, far beyond the resolution, so all five
    // survive.
    ASSERT_EQ(results, std::vector<int>{5});
    SplineComponent* spline = board->PersistingSpline();
    ASSERT_TRUE(spline);
    EXPECT_EQ(spline->GetGameObject()->GetName(), "LineToSpline");
    EXPECT_EQ(spline->GetTransform()->GetParent()->GetGameObject()->GetName(), "SplineParent");
    for (size_t i = 0; i < spline->PointCount(); ++i) {
        EXPECT_NEAR(spline->WorldPoint(i).z, 0.0f, 1e-4f) << "Z dropped";
        EXPECT_FLOAT_EQ(spline->GetSpline().GetPoint(i).size, 2.0f);
    }
    EXPECT_NEAR(spline->WorldPoint(4).x, 2.0f, 1e-3f);
    // A second stroke leaves its own parent; the first stays.
    Stroke({{-2, -2}, {0, -3}, {2, -2}});
    // The list grows over the whole test, so the first stroke's 5 appearing once also shows that
    // it was not announced again.
    EXPECT_EQ(results, (std::vector<int>{5, 3}));
    EXPECT_EQ(SplineParents(), 2);
}

TEST_F(Drawing, StrokesThatBuildNothing) {
    struct Case {
        const char* name;
        std::function<void(Drawing&)> act;
    };
    // The cases run one after another on the same board, so one that changes a setting has to put
    // it back before it returns. A tap here is a stroke of two points, too few to become a spline.
    const Case cases[] = {
        {"a tap", [](Drawing& t) { t.Stroke({{0, 0}, {1, 1}}); }},
        {"drawing disabled", [](Drawing& t) {
             t.board->SetEnableDrawing(false);
             t.Stroke({{-2, 0}, {0, 0}, {2, 0}});
             t.board->SetEnableDrawing(true);
         }},
        {"finger starts over the UI", [](Drawing& t) {
             // Claims that the UI covers the whole screen, so the press is taken as meant for the
             // UI and no stroke begins.
             Input::SetOverGuiTest([](Vector2) { return true; });
             t.Stroke({{-2, 0}, {0, 0}, {2, 0}});
             Input::SetOverGuiTest(nullptr);
         }},
        {"off the board's layers", [](Drawing& t) {
             // The ray still crosses the surface, but the mask no longer includes its layer.
             t.board->m_BoardLayer = LayerMask::Bit(BOARD_LAYER + 1);
             t.Stroke({{-2, 0}, {0, 0}, {2, 0}});
             t.board->m_BoardLayer = LayerMask::Bit(BOARD_LAYER);
         }},
        {"a lift with no stroke", [](Drawing& t) {
             t.driver.Release();
             t.driver.Frame();
         }},
    };
    // Nothing is reset between cases, so the first failure reported names the real culprit and
    // later ones may just repeat it.
    for (const Case& c : cases) {
        c.act(*this);
        EXPECT_TRUE(results.empty()) << c.name;
        EXPECT_EQ(SplineParents(), 0) << c.name;
        EXPECT_FALSE(board->PersistingSpline()) << c.name;
    }
}

TEST_F(Drawing, ALongStrokeEndsAtThePointLimitAsIfTheFingerLifted) {
    driver.Press(Screen(-4, -4));
    driver.Frame();
    for (size_t i = 1; i < DrawingBoard::MAX_STROKE_POINTS + 50; ++i) {
        // Steps of 0.05 radians on a circle of radius 4 are about 0.2 units long, 0.04 squared.
        // That is above the resolution, so points are not skipped and the limit is really reached.
        float a = float(i) * 0.05f;
        driver.Move(Screen(4 * std::cos(a), 4 * std::sin(a)));
        driver.Frame();
    }
    // Checked before the release below: the limit alone must have ended the stroke.
    EXPECT_FALSE(board->IsDrawing());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(size_t(results[0]), DrawingBoard::MAX_STROKE_POINTS);
    driver.Release();
    driver.Frame();
    EXPECT_EQ(results.size(), 1u) << "the lift after the limit tells nobody again";
}

TEST_F(Drawing, TheTubeGeneratorGivesEachSplineASolidRoundCappedTube) {
    auto material = Material::Create("Standard", "TubeLook");
    GameObject* holder = GameObject::Create("Tubes");
    holder->SetActive(false);  // wakes once its fields are set
    auto* tubes = holder->AddComponent<DrawingBaseSplineToTubeGenerator>();
    tubes->m_DrawingBoard = board;
    tubes->m_TubeMaterial = material;
    tubes->m_Solid = true;
    holder->SetActive(true);
    Stroke({{-2, 1}, {0, 0}, {2, 1}});
    SplineComponent* spline = board->PersistingSpline();
    ASSERT_TRUE(spline);
    // The tube's parts are added to the spline's own object, not to the holder of the generator.
    auto* gen = spline->GetComponent<TubeMeshGenerator>();
    ASSERT_TRUE(gen);
    EXPECT_GT(gen->VertexCount(), 0u);
    EXPECT_EQ(gen->m_Options.startCap, TubeCap::Round);
    EXPECT_EQ(gen->m_Options.endCap, TubeCap::Round);
    auto* renderer = spline->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->GetSharedMaterial(), material);
    EXPECT_TRUE(spline->GetComponent<MeshCollider>()) << "the tube is solid";
    Stroke({{0, 3}, {1, 2}});  // a tap: nothing new to build
    // A stroke that builds nothing must not make the generator work on the earlier spline again
    // and add a second tube to it.
    EXPECT_EQ(spline->GetGameObject()->GetComponents<TubeMeshGenerator>().size(), 1u);
}

} // namespace
