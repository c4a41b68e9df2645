// Forward-stack levels and their list (forwardstack/*.json).
#include "FuzzTarget.h"
#include "game/forwardstack/ForwardStackLevel.h"

// Each read stands alone: bytes refused as a level still go to the level list under its own file
// name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Popcorn::ForwardStack::ForwardStackLevel>(data, size, "forwardstack/level1.json");
    Fuzz::ReadAsset<Popcorn::ForwardStack::ForwardStackLevelList>(data, size, "forwardstack/levels.json");
    return 0;
}
