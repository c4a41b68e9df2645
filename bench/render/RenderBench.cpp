// Frame cost of instanced spheres, on the real GL backend (run it under
// Xvfb for the software renderer: xvfb-run -s "-screen 0 720x1280x24"),
// against an empty frame; and the renderer's CPU gathering alone, headless.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/host/WindowApp.h"

using namespace engine;

namespace {

// Spheres in a block filling the view, all sharing one material and one
// mesh: the built-in sphere (24 x 16, 720 triangles) or a low-poly kernel.
void BuildSpheres(int count, bool lowPoly = false) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // The block starts at z = 0 and is less than 16 deep, so sphere centres lie 30 to 46 units
    // from the camera along z, inside the fog range of 20 to 80 set below.
    cam->GetTransform()->SetPosition({0, 0, -30});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDistances(20, 80);
    auto kernel = Material::Create("Standard", "Kernel");
    kernel->SetMainColor({0.98f, 0.86f, 0.3f, 1});
    // The side of the smallest cube of cells that holds count spheres: 2000 gives 13 (2197 cells)
    // and 10000 gives 22 (10648 cells). A count of 0 gives 1.
    const int side = std::max(1, int(std::ceil(std::cbrt(double(count)))));
    auto mesh = lowPoly ? Mesh::Create(BuildSphere(0.5f, 10, 6), "Kernel") : Mesh::Primitive(PrimitiveType::Sphere);
    for (int i = 0; i < count; ++i) {
        GameObject* go = CreatePrimitive(PrimitiveType::Sphere, "Kernel");
        // The index fills x first, then y, then z. With side 13, sphere 200 lands in cell (5, 2,
        // 1).
        float x = float(i % side), y = float(i / side % side), z = float(i / (side * side));
        // Spacing is 16 / side and scale is 12 / side, so the block keeps its overall size
        // whatever the count, and more spheres means smaller ones. With side 13 the spacing is
        // about 1.23 and the scale about 0.92.
        go->GetTransform()->SetPosition(Vector3(x - side * 0.5f, y - side * 0.5f, z) * (16.0f / float(side)));
        go->GetTransform()->SetLocalScale(Vector3(12.0f / float(side)));
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(kernel);
        go->GetComponent<MeshRenderer>()->SetMesh(mesh);
    }
}

// Shared body of both window benchmarks. The engine is declared before the app that takes it, so
// the app is destroyed first. If no window opens, the run is reported as skipped and no scene is
// built.
void WindowFrame(benchmark::State& state, bool lowPoly) {
    Engine engine;
    WindowOptions options;
    options.width = 720;
    options.height = 1280;
    // With vsync on, presenting could wait for the display, and the result would show the refresh
    // rate instead of the frame cost.
    options.vsync = false;
    WindowApp app(engine, options);
    std::string why;
    if (!app.Open(why)) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    BuildSpheres(int(state.range(0)), lowPoly);
    for (int i = 0; i < 3; ++i) app.RunFrame(1.0f / 60.0f);  // uploads, first-use costs
    for (auto _ : state) {
        app.RunFrame(1.0f / 60.0f);
        app.Present();
        // GL calls may return before the drawing is done. Waiting inside the timed loop charges
        // each frame with its own drawing.
        Renderer::Get().Backend()->Finish();
    }
    RenderStats s = Renderer::Get().Stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = double(s.triangles);
    // kIsRate divides the count by the elapsed time, so 300 iterations in 2 seconds show as 150.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_WindowFrame(benchmark::State& state) { WindowFrame(state, false); }
void BM_WindowFrameLowPoly(benchmark::State& state) { WindowFrame(state, true); }
// Wall time is used because time spent waiting for the GPU need not show up as CPU time. Arg 0 is
// the empty frame to subtract; the low-poly variant has none, as without spheres the two scenes
// match.
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameLowPoly)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GatherFrame(benchmark::State& state) {
    Engine engine;
    BuildSpheres(int(state.range(0)));
    // One untimed frame runs first, without a window. The loop then times BuildFrame alone, and
    // passing on its camera count keeps the call from being optimised away.
    HeadlessDriver(engine).Frame();
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::Get().BuildFrame().cameraCount);
}
BENCHMARK(BM_GatherFrame)->Arg(0)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
