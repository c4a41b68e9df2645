// Game configs (levels/game_config.json, runner/game_config.json): the key to
// object-template table of a level flow.
#include "FuzzTarget.h"
#include "zimra/levels/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Zimra::Tech::GameConfig>(data, size, "levels/game_config.json");
    return 0;
}
