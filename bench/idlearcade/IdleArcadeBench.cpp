// The popcorn stand's frame with the player and 50 customers, against
// Detour's crowd update for the same 50 agents alone on the same world-1
// navigation data.
//   StandFrame/50        one whole engine frame of world 1 (0.02 s) with 50 customers walking their visits
//   DetourCrowdAlone/50  dtCrowd::update(0.02) for 50 agents walking between random points
//   StandVsCrowd/50      counters: stand_ms and crowd_ms per frame, and their ratio
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "game/content/Scenes.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandWorld.h"
#include "game/sim/SimSession.h"
#include "zimra/levels/NavMeshAsset.h"

using namespace engine;

namespace {

// Both scenes advance by this step, so one Frame() of either covers the same simulated 0.02 s and
// the 100 settling steps are 2 s in each.
constexpr float DT = 0.02f;

// World 1 with the customer limit raised and `count` customers on their way.
struct StandScene {
    Popcorn::Sim::SimSession session{{.frameSeconds = DT, .seed = 1}};
    explicit StandScene(int count) {
        Log::SetStderrLevel(LogLevel::Warning);
        session.PrepareGame(0);
        session.LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
        // The code below uses Current() and its spawn points directly, so the world must be up by
        // the end of these frames.
        session.Driver().Frames(2);
        auto* world = Popcorn::IdleArcade::StandWorld::Current();
        world->m_MaxCustomers = world->m_BaseCustomers = count;
        auto* customers = world->m_Customers.Get();
        for (int i = 0; i < count; ++i) {
            // Customers take the spawn points in turn, which needs at least one point. The cast is
            // unchecked, so what is spawned must be a StandCustomer.
            auto* c = static_cast<Popcorn::IdleArcade::StandCustomer*>(customers->SpawnCustomer(i % int(customers->m_SpawnPoints.size())));
            // Spreads customers that share a spawn point: each i gives a different offset, for
            // example i = 23 moves 3 back in x and 2 back in z.
            c->GetTransform()->SetPosition(c->GetTransform()->Position() + Vector3(-float(i % 10), 0, -float(i / 10)));
            c->BeginVisit(*world, 2, customers->m_SpawnPoints[0]->Position());
        }
        session.Driver().Frames(100);  // under way
    }
    void Frame() { session.Driver().Frame(); }
};

// Detour alone: the world's tile, a crowd with the engine's agent settings.
struct CrowdScene {
    dtNavMesh* mesh = nullptr;
    dtCrowd* crowd = nullptr;
    RandomSource random{3};
    std::vector<int> agents;

    explicit CrowdScene(int count) {
        Assets::SetRoot(POPCORN_ASSET_DIR);
        auto nav = Assets::Load<Zimra::Tech::NavMeshAsset>("idlearcade/nav/world1_nav.json");
        const auto& bytes = nav->Data()->Bytes();
        // DT_TILE_FREE_DATA hands this buffer to the mesh, which releases it with dtFree. It must
        // therefore come from dtAlloc and can't be the asset's own bytes.
        auto* copy = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
        std::memcpy(copy, bytes.data(), bytes.size());
        mesh = dtAllocNavMesh();
        mesh->init(copy, int(bytes.size()), DT_TILE_FREE_DATA);
        crowd = dtAllocCrowd();
        crowd->init(count + 1, 2.0f, mesh);
        // Changes three fields of avoidance profile 0 and keeps the rest. The agents use this
        // profile because p{} leaves their obstacleAvoidanceType at 0; their filter is number 0
        // for the same reason.
        dtObstacleAvoidanceParams oa = *crowd->getObstacleAvoidanceParams(0);
        oa.adaptiveDivs = 7;
        oa.adaptiveRings = 2;
        oa.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &oa);
        crowd->getEditableFilter(0)->setIncludeFlags(1);
        dtCrowdAgentParams p{};
        p.radius = 0.4f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 3.2f;
        // 0.4 * 12 = 4.8 units for neighbours; the path optimization range below is 0.4 * 30 = 12.
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.separationWeight = 2.0f;
        for (int i = 0; i < count; ++i) {
            // Rows of ten, one unit apart, so agents 0.8 wide start without overlap: i = 23 stands
            // at x = -2, z = 8.
            float at[3] = {-5.0f + float(i % 10), 0, 10.0f - float(i / 10)};
            agents.push_back(crowd->addAgent(at, &p));
            Retarget(agents.back());
        }
        for (int i = 0; i < 100; ++i) crowd->update(DT, nullptr);
    }
    void Retarget(int agent) {
        const float to[3] = {random.Range(-10.0f, 10.0f), 0, random.Range(-9.0f, 13.0f)};
        const float ext[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        float nearest[3];
        // Searches 2 units each way around the point. If no polygon is found, ref stays 0 and the
        // agent keeps its former target.
        crowd->getNavMeshQuery()->findNearestPoly(to, ext, crowd->getFilter(0), &ref, nearest);
        if (ref) crowd->requestMoveTarget(agent, ref, nearest);
    }
    void Frame() {
        crowd->update(DT, nullptr);
        // Arrived agents walk on, as customers do.
        for (int a : agents) {
            const dtCrowdAgent* ag = crowd->getAgent(a);
            // Arrived means a resolved target, at most one corner left and almost no speed. A new
            // request leaves the VALID state until its path is found, so a waiting agent isn't
            // sent elsewhere.
            if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners <= 1 && dtVlen(ag->vel) < 0.05f) Retarget(a);
        }
    }
    ~CrowdScene() {
        // The crowd goes first because its queries point into the mesh; freeing the mesh also
        // releases the copied tile.
        dtFreeCrowd(crowd);
        dtFreeNavMesh(mesh);
    }
};

void StandFrame(benchmark::State& state) {
    // Built before the loop, so loading and settling stay out of the measured time.
    StandScene scene(int(state.range(0)));
    for (auto _ : state) scene.Frame();
}

void DetourCrowdAlone(benchmark::State& state) {
    CrowdScene scene(int(state.range(0)));
    for (auto _ : state) scene.Frame();
}

template <class Scene>
double MsPerFrame(Scene& scene, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scene.Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

void StandVsCrowd(benchmark::State& state) {
    const int count = int(state.range(0));
    double stand = 0, crowd = 0;
    for (auto _ : state) {
        {
            // The inner scope ends the stand's session before the crowd is built, so the two never
            // run side by side.
            StandScene s(count);
            stand = MsPerFrame(s, 500);
        }
        CrowdScene c(count);
        crowd = MsPerFrame(c, 500);
    }
    state.counters["stand_ms"] = stand;
    state.counters["crowd_ms"] = crowd;
    // Above 1 the stand costs more: 1.5 ms against 0.5 ms gives 3.
    state.counters["ratio"] = crowd > 0 ? stand / crowd : 0;
}

} // namespace

BENCHMARK(StandFrame)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetourCrowdAlone)->Arg(50)->Unit(benchmark::kMicrosecond);
// One iteration is enough, as it averages 500 frames of each scene itself. The reported time
// includes building both scenes; the counters don't.
BENCHMARK(StandVsCrowd)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
