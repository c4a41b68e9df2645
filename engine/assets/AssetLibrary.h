#pragma once
// Loads assets by path below one root folder and keeps each loaded asset in a
// cache by (path, type), shared and read-only. Paths are relative to the root,
// use '/', and may not leave it: absolute paths and ".." are refused.
//
//     auto level = library.Load<LevelConfig>("levels/level1.json");  // JSON record
//     auto map = library.Load<Image>("maps/map1.png");               // image
//
// Faults (bad path, missing file, malformed JSON, a wrong value) are
// AssetErrors naming the path and, for values, the field. Not thread-safe
// beyond the cache itself: load from the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Image.h"

namespace engine {

class AssetLibrary {
public:
    // No asset file is read beyond this (the largest shipped one is a 61 KB sound).
    static constexpr uintmax_t MAX_FILE_BYTES = 16u << 20;

    explicit AssetLibrary(std::filesystem::path root = {});

    // Changing the root empties the cache.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return m_Root; }

    // "levels//./a.json" -> "levels/a.json"; AssetError for empty, absolute or
    // escaping paths.
    static std::string NormalizePath(std::string_view path);
    std::filesystem::path Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const;

    std::vector<uint8_t> ReadBytes(std::string_view path) const;
    std::string ReadText(std::string_view path) const;
    AssetJson ReadJson(std::string_view path) const;
    // Asset paths of the files directly in `folder` ending in `extension`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;

    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        std::string key = NormalizePath(path);
        if (auto cached = FindCached(key, typeid(T))) return std::static_pointer_cast<const T>(cached);
        std::shared_ptr<const T> asset;
        if constexpr (std::is_same_v<T, Image>) {
            asset = std::make_shared<const Image>(Image::Decode(ReadBytes(key), key));
        } else {
            asset = std::make_shared<const T>(AssetArchive::Read<T>(ReadJson(key), key));
        }
        Store(key, typeid(T), asset);
        return asset;
    }

    bool IsCached(std::string_view path) const;
    size_t CachedCount() const;
    void ClearCache();

private:
    std::shared_ptr<const void> FindCached(const std::string& key, std::type_index type) const;
    void Store(const std::string& key, std::type_index type, std::shared_ptr<const void> asset);

    std::filesystem::path m_Root;
    mutable std::mutex m_Mutex;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> m_Cache;
};

} // namespace engine
