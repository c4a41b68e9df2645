// Level configs of the popcorn and runner levels (levels/levelN.json,
// runner/levelN.json): the segments, the kernel counts and the navigation
// data they name.
#include "FuzzTarget.h"
#include "zimra/levels/HCLevelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Zimra::Tech::HCLevelConfig>(data, size, "levels/level1.json");
    return 0;
}
