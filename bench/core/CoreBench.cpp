// Cost of one engine frame over N components doing trivial work, against the
// floor: a plain loop of virtual calls over the same objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

class Trivial : public Component {
public:
    int counter = 0;
    void Update() override { ++counter; }
};

void BM_EngineFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = int(state.range(0));
    // All n objects exist before timing starts, so creation cost stays out of the result.
    for (int i = 0; i < n; ++i) GameObject::Create("O")->AddComponent<Trivial>();
    // One untimed tick runs first, so work done once for newly added components is not counted in
    // the loop.
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
}

struct Plain {
    // The vector deletes PlainTrivial objects through Plain pointers, which needs a virtual
    // destructor.
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
struct PlainTrivial : Plain {
    int counter = 0;
    void Update() override { ++counter; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<PlainTrivial>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        // Makes the counter writes count as observable, so the compiler cannot merge or drop
        // passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

// The zero case measures the fixed cost of a tick with no components, which the larger counts also
// include.
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
