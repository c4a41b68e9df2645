// popcorn-sim --scene Runner: the runner levels with their bot.
#include "ModeScene.h"
#include "SceneRuns.h"
#include "engine/assets/Assets.h"
#include "game/sim/runner/RunnerBot.h"
#include "zimra/levels/HCController.h"

namespace popcornsim {

// The row is built on the first call and lives until the program ends, so callers may keep the
// reference; RunRunner and the soak's SoakModeScene both use it.
const ModeScene& RunnerMode() {
    static const ModeScene mode{"Runner", "runner/hc_controller.json",
                         [] {
                             using Settings = Zimra::Tech::HCController::Settings;
                             // The settings asset is asked for when levelCount is called, not when
                             // the row is built.
                             return int(engine::Assets::Load<Settings>("runner/hc_controller.json")->m_LevelConfigs.size());
                         },
                         "distance", Popcorn::Sim::RunnerProbe, Popcorn::Sim::MakeRunnerBot};
    return mode;
}

int RunRunner(const Options& o) { return RunModeScene(RunnerMode(), o); }

} // namespace popcornsim
