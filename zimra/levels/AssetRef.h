#pragma once
// A reference from one configuration asset to another, written in JSON as the
// referenced file's path below the asset root:
//
//     "m_GameConfig": "levels/game_config.json"
//
// Reading the field loads the referenced asset through engine::Assets (so it
// is shared through the cache), and a fault inside it is reported at the
// referring field with the referenced file's own message appended. null reads
// as no asset.
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Assets.h"

namespace Zimra::Tech {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path, std::shared_ptr<const T> asset) : m_Path(std::move(path)), m_Asset(std::move(asset)) {}
    // An asset made in code (tests, tools); it has no path.
    AssetRef(std::shared_ptr<const T> asset) : m_Asset(std::move(asset)) {}

    const std::string& Path() const { return m_Path; }
    const T* Get() const { return m_Asset.get(); }
    const std::shared_ptr<const T>& Shared() const { return m_Asset; }
    const T* operator->() const { return m_Asset.get(); }
    const T& operator*() const { return *m_Asset; }
    explicit operator bool() const { return m_Asset != nullptr; }

private:
    std::string m_Path;
    std::shared_ptr<const T> m_Asset;
};

template <class T>
void ReadAssetValue(engine::AssetArchive& archive, const engine::AssetJson& json, AssetRef<T>& ref) {
    if (json.is_null()) {  // none; records that need the asset say so themselves
        ref = AssetRef<T>();
        return;
    }
    if (!json.is_string() || json.get_ref<const std::string&>().empty())
        archive.FailExpected("the path of an asset file or null", json);
    std::string path = json.get<std::string>();
    try {
        ref = AssetRef<T>(path, engine::Assets::Load<T>(path));
    } catch (const engine::AssetError& e) {
        archive.Fail("cannot load \"" + path + "\": " + e.what());
    }
}

template <class T>
void WriteAssetValue(engine::AssetArchive& archive, engine::AssetJson& out, const AssetRef<T>& ref) {
    if (ref && ref.Path().empty()) archive.Fail("an asset made in code has no path to write");
    out = ref ? engine::AssetJson(ref.Path()) : engine::AssetJson(nullptr);
}

} // namespace Zimra::Tech
