// What a tile-map world costs:
//   BuildWorld/W     building and waking world W from its fragment, with its
//                    first navigation-mesh build (scene load)
//   NavRebuild/W     one navigation-mesh rebuild of world W with every tile
//                    open: the hitch of a group's unlock, at its largest
//   IdleFrame/W      one frame of world W at rest (pay spots waiting)
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/content/Scenes.h"
#include "game/worldmap/TileMapWorld.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"

using namespace engine;
using Zimra::Tech::IdleArcade::MapManager;

namespace {

std::string Fragment(int world) { return "worldmap/world" + std::to_string(world) + ".fragment.json"; }

struct World {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    MapManager* map = nullptr;
    explicit World(int number) {
        Log::SetStderrLevel(LogLevel::Error);
        Assets::SetRoot(POPCORN_ASSET_DIR);
        Popcorn::Content::RegisterGame();
        map = Popcorn::WorldMap::BuildTileMapWorld(Fragment(number), nullptr);
        driver.Frame();
    }
    void OpenEverything() {
        for (int pass = 0; pass < 4; ++pass)
            for (const auto& tile : map->MapTiles)
                if (tile->UnlockTrigger && !tile->UnlockTrigger->HasTrigerredUnlock()) tile->UnlockTrigger->TriggerUnlock();
        driver.Frame();
    }
};

void BuildWorld(benchmark::State& state) {
    for (auto _ : state) {
        World world(int(state.range(0)));
        benchmark::DoNotOptimize(world.map);
    }
}
BENCHMARK(BuildWorld)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void NavRebuild(benchmark::State& state) {
    World world(int(state.range(0)));
    world.OpenEverything();
    for (auto _ : state) benchmark::DoNotOptimize(world.map->RebuildNavMesh());
}
BENCHMARK(NavRebuild)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    World world(int(state.range(0)));
    for (auto _ : state) world.driver.Frame();
}
BENCHMARK(IdleFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
