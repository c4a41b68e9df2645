// Update cost of 10,000 running position tweens on 10,000 transforms, against
// the floor: a plain loop doing the same work (advance the time, yoyo, OutQuad,
// lerp, SetPosition) on the same kind of transforms without the tween layer.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

std::vector<Transform*> MakeTransforms(int n) {
    std::vector<Transform*> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        Transform* t = GameObject::Create("T")->GetTransform();
        // Lays the transforms out in rows of 100 along x: number 1234 sits at (34, 0, 12).
        t->SetPosition({float(i % 100), 0, float(i / 100)});
        out.push_back(t);
    }
    return out;
}

void BM_TweenUpdate(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = int(state.range(0));
    auto transforms = MakeTransforms(n);
    // Durations run from 1.0 to 1.099 seconds (number 250 gets 1.05), so the tweens drift apart
    // instead of all turning round on the same frame. Looping without end keeps the full number
    // active however long the benchmark runs.
    for (int i = 0; i < n; ++i)
        Tween::Move(transforms[size_t(i)], transforms[size_t(i)]->Position() + Vector3(0, 5, 0), 1.0f + 0.001f * float(i % 100))
            .SetLoops(-1, LoopType::Yoyo);  // default ease: OutQuad
    TweenSystem& tweens = TweenSystem::Get();
    // One update before timing keeps any first-update work out of the result.
    tweens.Update(FRAME, FRAME);
    for (auto _ : state) {
        tweens.Update(FRAME, FRAME);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// State of one hand-written tween. The elapsed time only grows and is not reset at a turn; the
// current loop is worked out from it each frame. It is a double so that small frame steps are not
// lost as the total rises.
struct PlainTween {
    Transform* target;
    Vector3 start, end;
    float duration;
    double elapsed;
};

void BM_PlainLerpLoop(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = int(state.range(0));
    auto transforms = MakeTransforms(n);
    std::vector<PlainTween> items;
    items.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        Transform* t = transforms[size_t(i)];
        // End point and duration repeat the values given to the tweens in BM_TweenUpdate. The
        // comparison holds only while both are changed together.
        items.push_back({t, t->Position(), t->Position() + Vector3(0, 5, 0), 1.0f + 0.001f * float(i % 100), 0.0});
    }
    for (auto _ : state) {
        for (PlainTween& p : items) {
            p.elapsed += FRAME;
            // With duration 1 and elapsed 1.25, loops is 1 and u is 0.25. Loop 1 is odd and runs
            // backwards, so u becomes 0.75, e becomes 0.9375, and a y going from 0 to 5 is set to
            // 4.6875.
            const double loops = std::floor(p.elapsed / p.duration);
            float u = float((p.elapsed - loops * p.duration) / p.duration);
            if (int64_t(loops) & 1) u = 1.0f - u;
            const float e = 1.0f - (1.0f - u) * (1.0f - u);  // OutQuad
            p.target->SetPosition(p.start + (p.end - p.start) * e);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Whole frames with the tweens, for scale: Tick includes the core's own work.
void BM_EngineFrameWithTweens(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = int(state.range(0));
    auto transforms = MakeTransforms(n);
    // Every tween lasts exactly one second here, so unlike in the two benchmarks above they all
    // reverse together.
    for (Transform* t : transforms) Tween::Move(t, t->Position() + Vector3(0, 5, 0), 1.0f).SetLoops(-1, LoopType::Yoyo);
    engine.Tick(FRAME);
    for (auto _ : state) engine.Tick(FRAME);
    // The time of the whole frame is spread over the tweens, so the rate per item also carries the
    // core's share.
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_TweenUpdate)->Arg(10000);
BENCHMARK(BM_PlainLerpLoop)->Arg(10000);
BENCHMARK(BM_EngineFrameWithTweens)->Arg(10000);
BENCHMARK_MAIN();
