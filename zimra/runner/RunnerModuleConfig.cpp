/*
 * Rejects a level configuration that a runner cannot ride, throwing std::runtime_error at the
 * first rule broken.
 */
#include "zimra/runner/RunnerModuleConfig.h"

#include <stdexcept>

#include "zimra/levels/GameConfig.h"
#include "zimra/levels/HCLevelConfig.h"

namespace Zimra::Tech {

void RequireSplineLevel(const HCLevelConfig& level, const GameConfig& gameConfig) {
    // With an empty asset path the message opens with "a runner level" instead of a bare colon.
    const std::string file = level.AssetPath().empty() ? std::string("a runner level") : level.AssetPath();
    // Tested first, so a level that breaks both rules reports the game configuration.
    if (!gameConfig.NeedSplinesInLevelGeneration)
        throw std::runtime_error(file + ": a runner level needs a spline build, but its game configuration " +
                                 (gameConfig.AssetPath().empty() ? std::string("") : "(" + gameConfig.AssetPath() + ") ") +
                                 "builds placed levels (NeedSplinesInLevelGeneration is false)");
    if (level.LevelObjectConfigurations.empty())
        throw std::runtime_error(file + ": a runner level needs at least one segment in LevelObjectConfigurations");
}

} // namespace Zimra::Tech
