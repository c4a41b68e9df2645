#pragma once
// The game's asset library: a documented process-wide singleton over one
// AssetLibrary. Its root starts as the POPCORN_ASSET_DIR environment variable,
// or "assets" below the working folder; apps set it at start-up.
//
//     auto config = engine::Assets::Load<LevelConfig>("levels/level1.json");
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/AssetLibrary.h"

namespace engine {

class Assets {
public:
    static AssetLibrary& Library();

    static void SetRoot(std::filesystem::path root) { Library().SetRoot(std::move(root)); }
    static const std::filesystem::path& Root() { return Library().Root(); }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return Library().Load<T>(path);
    }

    static void ClearCache() { Library().ClearCache(); }
};

} // namespace engine
