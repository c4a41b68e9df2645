// popcorn-sim --scene ForwardStack: the forward-stack levels with their bot.
#include "ModeScene.h"
#include "SceneRuns.h"
#include "engine/assets/Assets.h"
#include "game/forwardstack/ForwardStackLevel.h"
#include "game/sim/forwardstack/ForwardStackBot.h"

namespace popcornsim {

// Describes the mode in a function-local static, built on first use, and leaves the whole run to
// RunModeScene. The level count is given as a function, so the list asset is loaded when the count
// is asked for and not when the description is made.
const ModeScene& ForwardStackMode() {
    static const ModeScene mode{"ForwardStack", "forwardstack/levels.json",
                         [] {
                             using List = Popcorn::ForwardStack::ForwardStackLevelList;
                             return int(engine::Assets::Load<List>("forwardstack/levels.json")->Levels.size());
                         },
                         "chain", Popcorn::Sim::ForwardStackProbe, Popcorn::Sim::MakeForwardStackBot};
    return mode;
}

int RunForwardStack(const Options& o) { return RunModeScene(ForwardStackMode(), o); }

} // namespace popcornsim
