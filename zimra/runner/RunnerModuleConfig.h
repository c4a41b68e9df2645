#pragma once
// RunnerModuleConfig: the runner module's entry in the SDK's module list;
// authoring tools fill its template lists from the two folders.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/sdk/ModuleTemplates.h"

namespace Zimra::Tech {

class GameConfig;
class HCLevelConfig;

class RunnerModuleConfig : public ModuleTemplateLists {
public:
    static constexpr std::string_view OBJECT_ASSET_PATH = "Assets/Zimra/Modules/Runner-Module/Prefabs/Objects";
    static constexpr std::string_view SETUP_ASSET_PATH = "Assets/Zimra/Modules/Runner-Module/Prefabs/Setup";
};

// A runner rides the level's spline, so its levels must be built along one:
// std::runtime_error naming the level's file when the game configuration
// builds placed levels or the level has no segments.
void RequireSplineLevel(const HCLevelConfig& level, const GameConfig& gameConfig);

} // namespace Zimra::Tech
