// Spawning and returning 100 kernels through a pool, against making them
// from the template and destroying them (the work a pool saves). The
// template is a kernel-like object: a root with two child meshes and a component.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/pool/PoolManager.h"

using namespace engine;

namespace {

constexpr int BATCH = 100;

class KernelLike : public Component {
public:
    float heat = 0;
    void Update() override { heat += 1.0f; }
};

void RegisterKernel() {
    Prefabs::Register("Kernel", [](GameObject& root) {
        root.SetTag("Popcorn");
        root.AddComponent<KernelLike>();
        GameObject::Create("Kernel", root.GetTransform());
        GameObject::Create("Popcorn", root.GetTransform())->GetTransform()->SetLocalScale(Vector3(0));
    });
}

void BM_PoolSpawnDespawn(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    RegisterKernel();
    Transform* pan = GameObject::Create("Pan")->GetTransform();
    PoolManager& pools = PoolManager::Get();
    pools.CreatePool({.name = "Corn1", .templateName = "Kernel", .startSize = BATCH});
    std::vector<GameObject*> out(BATCH);
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) out[size_t(i)] = pools.Spawn("Corn1", pan);
        for (GameObject* go : out) pools.Despawn(go);
        engine.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

void BM_InstantiateDestroy(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    RegisterKernel();
    Transform* pan = GameObject::Create("Pan")->GetTransform();
    std::vector<GameObject*> out(BATCH);
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) out[size_t(i)] = Prefabs::Instantiate("Kernel", pan);
        for (GameObject* go : out) Destroy(go);
        engine.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

// The frame alone, for what the two above share.
void BM_EmptyFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    GameObject::Create("Pan");
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
}

} // namespace

BENCHMARK(BM_PoolSpawnDespawn);
BENCHMARK(BM_InstantiateDestroy);
BENCHMARK(BM_EmptyFrame);
BENCHMARK_MAIN();
