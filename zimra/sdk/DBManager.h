#pragma once
// DBManager: the payload store. Records and integers under text keys in the
// save file "gameData.es3" in the data folder, read once at Init into memory;
// reads and writes hit that copy, and it reaches the disk on CommitDB, when
// the app loses focus, before a ScreenManager scene switch, and when a level
// ends (IGameController::CompleteLevel). Values are serialised copies: a
// record read back is a fresh object, and changing it changes nothing stored
// until it is passed to SetPayload again.
//
// A record declares its JSON form and its type tag (see engine/platform/SaveTypeTag.h):
//     struct Payload {
//         bool PlayHaptic = true;
//         static constexpr std::string_view SAVE_TYPE_TAG = "SettingsManager.Payload";
//         NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, PlayHaptic)
//     };
//
// A damaged save file is set aside beside the original (logged with its
// path) and play goes on from the backup copy or from defaults; a damaged
// record alone (another type, a missing field, a number out of its range)
// is set aside the same way and GetPayload gives its default (see
// engine/platform/SaveFile.h). A save file that cannot be read makes Init
// throw engine::FileReadError, leaving the file as it is. Using the store
// before Init is a usage error (std::logic_error).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/SaveFile.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class DBManager : public engine::Component, public IZimraManager {
public:
    static constexpr std::string_view DB_FILE_NAME = "gameData.es3";

    // Loads the save file (creating it with the "Dummy" entry).
    void Init() override;

    template <engine::SaveValue T>
    void SetPayload(std::string_view key, const T& payload) {
        engine::SaveFile& store = Store("SetPayload", key);
        if constexpr (std::is_convertible_v<T, std::string_view>) store.Save(key, std::string_view(payload));
        else store.Save(key, payload);
    }
    // The stored value, or defaultVal (which is not stored) when the key is
    // absent or its record is damaged (set aside with a warning naming the key).
    template <engine::SaveValue T>
    T GetPayload(std::string_view key, const T& defaultVal) const {
        return Store("GetPayload", key).Load<T>(key, defaultVal);
    }
    bool HasKey(std::string_view key) const;
    // Every stored key, in the store's order.
    std::vector<std::string> Keys() const;
    void DeletePayload(std::string_view key);
    // False when the file could not be written (logged; the previous file is kept).
    bool CommitDB();
    void DeleteDB();

    // Debug operations.
    void ClearDB() { DeleteDB(); }
    void DumpDB() const;
    // Deletes every stored preference (not the payload store).
    void DeletePlayerPrefs();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    bool IsInitialized() const { return m_CacheSettings != nullptr; }
    std::filesystem::path FilePath() const;

private:
    engine::SaveFile& Store(const char* operation, std::string_view key) const;
    void OnBeforeSwitchScene();

    // The in-memory copy of the save file.
    std::unique_ptr<engine::SaveFile> m_CacheSettings;
    int m_SwitchSceneHandler = 0;
    engine::Ref<engine::Component> m_SwitchSceneSource;
};

} // namespace Zimra::Tech
