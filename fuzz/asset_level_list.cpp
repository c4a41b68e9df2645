// Level lists: the popcorn level list, the level manager's settings and the
// runner's controller settings (lists of level configs, loop-from values).
#include "FuzzTarget.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/LevelListSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Zimra::Tech::LevelListSO>(data, size, "levels/level_list.json");
    Fuzz::ReadAsset<Zimra::Tech::GameLevelManager::Settings>(data, size, "levels/level_manager.json");
    Fuzz::ReadAsset<Zimra::Tech::HCController::Settings>(data, size, "runner/hc_controller.json");
    return 0;
}
