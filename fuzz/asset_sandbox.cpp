// The sandbox scene's config (sandbox/sandbox.json).
#include "FuzzTarget.h"
#include "game/sandbox/SandboxConfig.h"

// A refused input also ends in 0, so the fuzzer may keep it for its coverage.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Popcorn::Sandbox::SandboxConfig>(data, size, "sandbox/sandbox.json");
    return 0;
}
