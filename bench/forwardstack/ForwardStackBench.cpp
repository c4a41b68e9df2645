// The forward stack's chain pass against a plain loop doing the same follow
// arithmetic over plain arrays, and against the physics step of the same
// scene (every node a kinematic trigger body).
//   ChainUpdate/N      StackManager::Update over a chain of N moving nodes
//   PlainFollowLoop/N  the same follow arithmetic over N array entries
//   PhysicsStep/N      one physics step of that scene (manual time)
//   ChainVsPhysics/N   counters: chain_ms and physics_ms per frame, and their ratio (chain / physics)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/Node.h"
#include "zimra/forwardstack/StackManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

constexpr float DT = 0.02f;

// A running player with a settled chain of `count` nodes that sways sideways.
struct ChainScene {
    Engine engine;
    // Holds on to the engine above, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    HeadlessDriver driver{engine, DT};
    GameObject* player = nullptr;
    StackManager* stack = nullptr;
    float phase = 0;

    explicit ChainScene(int count) {
        Log::SetStderrLevel(LogLevel::Warning);
        player = GameObject::Create("Player");
        auto* rb = player->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        player->AddComponent<engine::BoxCollider>(Vector3(1))->SetTrigger(true);
        stack = player->AddComponent<StackManager>();
        stack->NodesHaveSnakeLikeMovement = true;
        auto* controller = player->AddComponent<ForwardStackController>();
        controller->m_StackManager = stack;
        // The player's components go through one frame before any node is added to the stack.
        driver.Frame();
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Node");
            // Every node starts at the same point behind the player; the two simulated seconds
            // below let the chain spread out and settle.
            go->GetTransform()->SetPosition({0, 0, -5});
            auto* body = go->AddComponent<Rigidbody>();
            body->SetKinematic(true);
            go->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
            auto* node = go->AddComponent<Node>();
            node->SetTweenModel(GameObject::Create("Model", go->GetTransform())->GetTransform());
            stack->AddFollowingNode(*node, 6);
        }
        driver.Seconds(2.0f);
        // ChainUpdate calls Update directly, with no frame to set the time step, so it is fixed
        // here to DT.
        engine.TimeData().deltaTime = DT;
    }
    // Keeps the chain's head moving so the nodes always have something to follow. Only x changes:
    // the first call gives phase 0.02 and x = 2 * sin(0.06), about 0.12.
    void Sway() {
        phase += DT;
        Vector3 p = player->GetTransform()->Position();
        p.x = 2.0f * std::sin(phase * 3.0f);
        player->GetTransform()->SetPosition(p);
    }
};

void ChainUpdate(benchmark::State& state) {
    ChainScene scene(int(state.range(0)));
    for (auto _ : state) {
        // Sway is inside the timed region, so per_node_ns carries a share of it that shrinks as N
        // grows.
        scene.Sway();
        scene.stack->Update();
    }
    // The rate divides this value by the elapsed seconds and the inversion flips it, leaving
    // nanoseconds per node. With 500 nodes, 1000 iterations and 5 ms: 0.0005 / 0.005 = 0.1,
    // inverted to 10 ns.
    state.counters["per_node_ns"] = benchmark::Counter(double(state.range(0)) * double(state.iterations()) * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

struct PlainNode {
    float x, y, z, xDir, lerp;
};

void PlainFollowLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<PlainNode> nodes(size_t(n) + 1);
    // Entry 0 is the head, hence n + 1 entries for n followers. The lerp falls by one per entry
    // down to a floor of 1: entry 10 gets 30, entry 39 and later get 1.
    for (int i = 0; i <= n; ++i) nodes[size_t(i)] = {0, 0, 1.5f * float(i), 0, std::max(40.0f - float(i), 1.0f)};
    float phase = 0;
    for (auto _ : state) {
        phase += DT;
        nodes[0].x = 2.0f * std::sin(phase * 3.0f);
        // Front to back order matters: each entry reads the one ahead after it has moved in this
        // same pass.
        for (size_t i = 1; i < nodes.size(); ++i) {
            const PlainNode& head = nodes[i - 1];
            PlainNode& self = nodes[i];
            // xDir eases toward the head's x and x then eases toward xDir, so sideways motion is
            // smoothed twice. Entry 1 uses a factor of 39 * 0.02 = 0.78, the tail only 0.02.
            self.xDir += (head.x - self.xDir) * std::clamp(self.lerp * DT, 0.0f, 1.0f);
            // With this DT the factor is 40 * 0.02 = 0.8; the cap stops a larger step from
            // overshooting.
            const float k = std::min(1.0f, 40.0f * DT);
            self.x += (self.xDir - self.x) * k;
            self.z += (head.z + 1.5f - self.z) * k;
        }
        benchmark::DoNotOptimize(nodes.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_node_ns"] = benchmark::Counter(double(n) * double(state.iterations()) * 1e-9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A sum of the physics phases' times, used as a running total: callers read it before and after a
// frame and take the difference.
double PhysicsMs() {
    Physics::Stats s = Physics::GetStats();
    return s.syncMs + s.bulletMs + s.writeBackMs + s.triggersMs + s.contactsMs + s.callbacksMs;
}

void PhysicsStep(benchmark::State& state) {
    ChainScene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.Sway();
        scene.stack->Update();
        const double before = PhysicsMs();
        scene.driver.Frame();
        // Manual time is given in seconds, hence the division. It replaces the measured time
        // because the benchmark is registered with UseManualTime, so the sway, the chain update
        // and the rest of the frame are left out.
        state.SetIterationTime((PhysicsMs() - before) / 1000.0);
    }
}

void ChainVsPhysics(benchmark::State& state) {
    ChainScene scene(int(state.range(0)));
    double chainMs = 0, physicsMs = 0;
    for (auto _ : state) {
        scene.Sway();
        // The clock starts after Sway, so chain_ms covers the chain update alone.
        const auto t0 = std::chrono::steady_clock::now();
        scene.stack->Update();
        chainMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const double before = PhysicsMs();
        scene.driver.Frame();
        physicsMs += PhysicsMs() - before;
    }
    // The counters are plain averages per iteration; the benchmark's own reported time also
    // includes the sway and the whole driver frame.
    const double n = double(state.iterations());
    state.counters["chain_ms"] = chainMs / n;
    state.counters["physics_ms"] = physicsMs / n;
    state.counters["ratio_x"] = physicsMs > 0 ? chainMs / physicsMs : 0;
}

BENCHMARK(ChainUpdate)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFollowLoop)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStep)->Arg(500)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ChainVsPhysics)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
