// What the renderer gathers from the scene, with no display: batches by mesh
// and material, culling, shared materials, settings, lines, the UI provider
// and the backend hook.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/CameraView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Members are built top to bottom, so the engine is alive before the driver takes a reference to
// it and before the constructor body creates objects. The camera stands at z = -10 and looks along
// +Z, so things near the origin are ten units in front of it.
struct Scene3D : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 1.0f / 60.0f};
    Camera* camera = nullptr;

    Scene3D() {
        Screen::SetSize(720, 1280);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->GetTransform()->SetPosition({0, 0, -10});
    }
    // A null material leaves the primitive with the one it was created with. The renderer is
    // returned so a test can go on to disable it, change its layer or ask for its material.
    MeshRenderer* Put(Vector3 pos, std::shared_ptr<Material> mat, PrimitiveType type = PrimitiveType::Sphere) {
        GameObject* go = CreatePrimitive(type);
        go->GetTransform()->SetPosition(pos);
        auto* r = go->GetComponent<MeshRenderer>();
        if (mat) r->SetSharedMaterial(std::move(mat));
        return r;
    }
    // Each call gathers the scene again, so it sees whatever changed since the last one. at()
    // throws when no camera was gathered, instead of reading past the end.
    const CameraFrame& Frame() { return Renderer::Get().BuildFrame().cameras.at(0); }
};

// Counts drawn objects rather than batches: a batch holding 1000 spheres adds 1000 here but only 1
// to the vector's size.
size_t Instances(const std::vector<InstanceBatch*>& batches) {
    size_t n = 0;
    for (auto* b : batches) n += b->instances.size();
    return n;
}

TEST_F(Scene3D, SameMeshAndMaterialMakeOneBatchWhateverTheCount) {
    auto kernel = Material::Create("Standard", "Kernel");
    // Fills a 10 x 10 x 10 block: i = 237 gives x = 7 * 0.4 - 2 = 0.8, y = 2 * 0.4 - 2 = -1.2 and
    // z = 3. The whole block is in the camera's view, so culling cannot lower the count.
    for (int i = 0; i < 1000; ++i) Put({float(i % 10) * 0.4f - 2, float(i / 100) * 0.4f - 2, float(i / 10 % 10)}, kernel);
    // This sphere differs by material alone and the cube below by mesh alone. Each must open a
    // batch of its own, giving 3 batches and 1000 + 1 + 1 instances.
    Put({0, 0, 0}, Material::Create("Standard", "Other"));
    Put({1, 0, 0}, kernel, PrimitiveType::Cube);
    const CameraFrame& f = Frame();
    ASSERT_EQ(f.opaque.size(), 3u);
    EXPECT_EQ(Instances(f.opaque), 1002u);
    // The order of the opaque batches is not part of the contract here, so the big one is found by
    // size, not by index.
    size_t biggest = 0;
    for (auto* b : f.opaque) biggest = std::max(biggest, b->instances.size());
    EXPECT_EQ(biggest, 1000u);
}

TEST_F(Scene3D, OnlyVisibleEnabledRenderersInTheCameraMaskAreDrawn) {
    auto mat = Material::Create("Standard");
    Put({0, 0, 0}, mat);                                    // in view
    Put({0, 0, -20}, mat);                                  // behind the camera
    Put({0, 0, 2000}, mat);                                 // beyond the far plane
    Put({0, 0, 1}, mat)->SetEnabled(false);                 // disabled renderer
    Put({0, 0, 2}, mat)->GetGameObject()->SetActive(false); // inactive object
    MeshRenderer* ui = Put({0, 0, 3}, mat);
    ui->GetGameObject()->SetLayer(5);
    camera->cullingMask = ~LayerMask::Bit(5);
    const CameraFrame& f = Frame();
    EXPECT_EQ(Instances(f.opaque), 1u);
    // Culled counts only what the view volume rejects: the sphere behind the camera and the one
    // past the far plane. The disabled, inactive and masked-out ones are left out before that test
    // and do not add to it.
    EXPECT_EQ(Renderer::Get().BuildFrame().culledCount, 2u);

    camera->cullingMask = LayerMask::EVERYTHING;
    // With every layer allowed, the sphere on layer 5 joins the first one. The other four stay
    // out, since the mask was not what hid them.
    EXPECT_EQ(Instances(Frame().opaque), 2u);
}

TEST_F(Scene3D, OneSharedMaterialWriteRecoloursEveryUserButNotAnInstance) {
    auto shared = Material::Create("Standard", "Palette");
    MeshRenderer* a = Put({-1, 0, 0}, shared);
    MeshRenderer* b = Put({1, 0, 0}, shared);
    shared->SetColor("_Color", Color::Red());
    EXPECT_EQ(a->GetSharedMaterial()->GetMainColor(), Color::Red());
    EXPECT_EQ(b->GetSharedMaterial()->GetMainColor(), Color::Red());

    // A renderer's own material is a copy: later shared writes pass it by.
    auto& own = b->GetMaterial();
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(own->GetMainColor(), Color::Red());
    shared->SetColor("_Color", Color::Blue());
    EXPECT_EQ(own->GetMainColor(), Color::Red());
    // Both spheres share a mesh, but b now has its own material, so they can no longer share a
    // batch.
    EXPECT_EQ(Frame().opaque.size(), 2u);

    // Unknown names read as the fallback and say so.
    EXPECT_FALSE(shared->HasProperty("_Glossiness"));
    EXPECT_EQ(shared->GetFloat("_Glossiness"), 0.0f);
    // The version is read before the write because only the rise matters, not its value. A write
    // must raise it even when it adds a property the material did not have.
    uint64_t v = shared->Version();
    shared->SetFloat("_Glossiness", 0.5f);
    EXPECT_TRUE(shared->HasProperty("_Glossiness"));
    EXPECT_GT(shared->Version(), v);
}

TEST_F(Scene3D, TransparentBatchesComeFarthestFirstAfterTheOpaqueOnes) {
    auto nearGlass = Material::Create("Unlit/Transparent", "Near");
    auto farGlass = Material::Create("Unlit/Transparent", "Far");
    // The near sphere is put in first, so plain insertion order would fail the check. From the
    // camera the depths are 10 and 40, and blending needs the one at 40 drawn first.
    Put({0, 0, 0}, nearGlass);
    Put({0, 0, 30}, farGlass);
    Put({0, 0, 10}, Material::Create("Standard"));
    const CameraFrame& f = Frame();
    ASSERT_EQ(f.transparent.size(), 2u);
    EXPECT_EQ(f.transparent[0]->material, farGlass);
    EXPECT_EQ(f.transparent[1]->material, nearGlass);
    EXPECT_EQ(f.opaque.size(), 1u);
}

TEST_F(Scene3D, SettingsLightPassesAndUiReachTheFrame) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.1f, 0.2f, 0.3f, 1});
    RenderSettings::SetFogDistances(50, 20);  // start past end: clamped
    RenderSettings::SetAmbientLight({0.4f, 0.4f, 0.4f, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({90, 0, 0});
    sun->AddComponent<Light>()->intensity = 0.5f;
    auto grey = Material::Create("Hidden/Grayscale");
    int pass = camera->AddFullScreenPass(grey);
    int calls = 0;
    // The provider holds the local counter by reference, so it may run only while this test does.
    // That is one more reason it is taken off again below.
    Renderer::Get().SetUiProvider([&](UiDrawList& list) {
        ++calls;
        list.layers.resize(1);
    });

    const FrameData& f = Renderer::Get().BuildFrame();
    EXPECT_TRUE(f.settings.fog);
    EXPECT_EQ(f.settings.fogColor, Color(0.1f, 0.2f, 0.3f, 1));
    // The start is pulled down to the end, 50 to 20. The two are not swapped, which would have
    // given 20 and 50.
    EXPECT_EQ(f.settings.fogStartDistance, 20.0f);
    EXPECT_EQ(f.settings.fogEndDistance, 20.0f);
    ASSERT_TRUE(f.light.present);
    EXPECT_NEAR(f.light.direction.y, -1.0f, 1e-5f);  // pitched 90: shining straight down
    // The gathered colour already carries the intensity: 0.5 on a light whose colour was left
    // alone gives a red of 0.5.
    EXPECT_NEAR(f.light.color.r, 0.5f, 1e-6f);
    ASSERT_EQ(f.cameras[0].fullScreenPasses.size(), 1u);
    EXPECT_TRUE(f.cameras[0].drawWorldUi);
    // One build asks the provider exactly once, so a UI that does work when asked is not run twice
    // for a frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.ui.layers.size(), 1u);
    Renderer::Get().SetUiProvider(nullptr);  // no UI: no stale layers either
    EXPECT_TRUE(Renderer::Get().BuildFrame().ui.layers.empty());

    // The number handed back when the pass was added is what identifies it for removal.
    camera->RemoveFullScreenPass(pass);
    EXPECT_TRUE(Renderer::Get().BuildFrame().cameras[0].fullScreenPasses.empty());
}

TEST_F(Scene3D, LinesBecomeRibbonsFacingTheCamera) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = Color::Red();
    line->endColor = Color::Blue();
    const CameraFrame& f = Frame();
    ASSERT_EQ(f.dynamic.size(), 1u);
    // Three points make two segments, each a quad of two triangles: 2 * 2 * 3 = 12 indices.
    // Neighbouring quads share the two vertices at their common point, hence 3 * 2 = 6 vertices.
    EXPECT_EQ(f.dynamic[0].indexCount, 12u);
    ASSERT_EQ(f.vertices.size(), 6u);
    // Seen along +Z, a line along X widens along Y.
    EXPECT_NEAR(std::fabs(f.vertices[0].position.y - f.vertices[1].position.y), 0.5f, 1e-5f);
    // Vertices come in pairs along the line, so 0 belongs to the first point and 5 to the last,
    // where the gradient must show its pure end colours.
    EXPECT_EQ(f.vertices[0].color, Color::Red());
    EXPECT_EQ(f.vertices[5].color, Color::Blue());
    // Index 3 is one past the last of three points. Setting it must throw, not lengthen the line.
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
}

// Stands in for a real graphics backend and keeps only what the hook test asks about: how often it
// was called and how many opaque batches the last frame had.
struct CountingBackend : RenderBackend {
    int draws = 0;
    size_t lastOpaque = 0;
    void Draw(const FrameData& f) override {
        ++draws;
        // A frame may have no camera, and then there is no first element to read.
        lastOpaque = f.cameraCount ? f.cameras[0].opaque.size() : 0;
    }
    // A flat, unusual colour, so a captured pixel with these values can only have come through
    // this backend.
    Image ReadPixels() override { return Image(2, 2, {9, 8, 7, 255}); }
    RenderStats Stats() const override { return {draws, 0, 0}; }
};

TEST_F(Scene3D, TheRenderHookDrawsOncePerFrameOnlyWithABackend) {
    Put({0, 0, 0}, nullptr);
    driver.Frames(2);
    EXPECT_TRUE(Renderer::Get().Capture().Empty());
    CountingBackend backend;
    // The backend lives on this test's stack and is passed by address, so it has to be detached
    // before the test ends. Detaching also proves that later frames draw nothing: the count stays
    // at 3.
    Renderer::Get().SetBackend(&backend);
    driver.Frames(3);
    EXPECT_EQ(backend.draws, 3);
    EXPECT_EQ(backend.lastOpaque, 1u);
    EXPECT_EQ(Renderer::Get().Capture().GetPixel(1, 1), (Color32{9, 8, 7, 255}));
    Renderer::Get().SetBackend(nullptr);
    driver.Frame();
    EXPECT_EQ(backend.draws, 3);
}

TEST_F(Scene3D, CameraMapsWorldAndScreenBothWays) {
    // Left-handed: +X is right on screen, +Y up, +Z away from the viewer.
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
    // The third component is the depth in world units, here from z = -10 to 0. The round trip
    // below depends on it, since x and y alone would give only a ray.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 360.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 640.0f);

    ViewRay ray = camera->ScreenPointToRay({360, 640});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    Vector3 p{2, -3, 5};
    Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
    EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    EXPECT_EQ(Camera::Main(), camera);

    // The physics layer's screen rays (pointer picking) see through the same camera.
    camera->GetTransform()->SetEulerAngles({20, 30, 0});
    auto physicsRay = MainCameraScreenPointToRay({100, 900});
    ASSERT_TRUE(physicsRay.has_value());
    ViewRay own = camera->ScreenPointToRay({100, 900});
    EXPECT_NEAR(glm::length(physicsRay->direction - own.direction), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(physicsRay->origin - own.origin), 0.0f, 1e-3f);
}

} // namespace
