/*
 * Builds the one library on first use; a set but empty variable counts as unset.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>

namespace engine {

AssetLibrary& Assets::Library() {
    static AssetLibrary library([] {
        const char* root = std::getenv("POPCORN_ASSET_DIR");
        return std::filesystem::path(root && *root ? root : "assets");
    }());
    return library;
}

} // namespace engine
