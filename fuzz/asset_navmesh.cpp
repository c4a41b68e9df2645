// Navigation assets: the boxes and triangles a level's navigation mesh is
// built from (with Recast, at load).
#include "FuzzTarget.h"
#include "zimra/levels/NavMeshAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every read builds the mesh: the written asset is not built a second time.
    Fuzz::ReadAsset<Zimra::Tech::NavMeshAsset>(data, size, "levels/navmesh.json", {}, false);
    return 0;
}
