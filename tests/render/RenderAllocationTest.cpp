// Gathering a frame in steady state allocates nothing: counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

#include "support/CountingNew.h"

using namespace engine;

namespace {

// Draws nothing and allocates nothing itself, so the count in the test reflects the engine's work
// on a frame and not a graphics driver's.
struct NullBackend : RenderBackend {
    void Draw(const FrameData&) override {}
    Image ReadPixels() override { return {}; }
    RenderStats Stats() const override { return {}; }
};

TEST(RenderAllocation, SteadyStateFrameAllocatesNothing) {
    Engine engine;
    HeadlessDriver driver(engine);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->AddComponent<CameraBrain>();
    GameObject* target = CreatePrimitive(PrimitiveType::Sphere);
    // Two virtual cameras follow the same object with noise switched on, so that following and
    // shaking are part of the measured frames.
    for (int i = 0; i < 2; ++i) {
        auto* v = GameObject::Create("CM")->AddComponent<VirtualCamera>();
        v->follow = target->GetTransform();
        v->Noise().amplitudeGain = 1;
        v->Noise().frequencyGain = 1;
    }
    GameObject::Create("Sun")->AddComponent<Light>();
    auto a = Material::Create("Standard"), b = Material::Create("Unlit/Transparent");
    // Shape alternates by 2 and material by 3, giving four combinations of mesh and material. The
    // grid spans x from -10 to 9 and y from -7 to 7.
    for (int i = 0; i < 300; ++i) {
        GameObject* go = CreatePrimitive(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere);
        go->GetTransform()->SetPosition({float(i % 20) - 10, float(i / 20) - 7, 20});
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(i % 3 ? a : b);
    }
    auto* ps = GameObject::Create("Steam")->AddComponent<ParticleSystem>();
    // At 100 a second the cap of 50 is reached after half a second of play, after which the number
    // of particles stops growing.
    ps->main.maxParticles = 50;
    ps->emission.rateOverTime = 100;
    GameObject::Create("Line")->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    NullBackend backend;
    Renderer::Get().SetBackend(&backend);
    driver.Frames(60);  // warm up: batches, vectors at their working size
    long before = testsupport::AllocationCount();
    driver.Frames(100);
    // The count covers all 100 frames together, so a single allocation in one of them fails.
    // EXPECT lets the test go on, so the backend is detached below even then; it is a local object
    // and would otherwise be destroyed while the renderer still pointed to it.
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    Renderer::Get().SetBackend(nullptr);
}

} // namespace
