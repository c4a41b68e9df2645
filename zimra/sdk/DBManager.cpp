/*
 * Wraps one save file held in memory and decides when it goes to disk. Init loads it, payload
 * operations reach it through Store, and CommitDB writes it out. OnEnable hooks a commit to scene
 * switches and OnDisable unhooks it, while losing focus commits directly. The automatic commits
 * first check that the store exists, because Store throws before Init.
 */
#include "zimra/sdk/DBManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

std::filesystem::path DBManager::FilePath() const {
    return SdkPlatform::Services().DataFolderPath() / std::string(DB_FILE_NAME);
}

void DBManager::Init() {
    // Built in a local and moved into the member only at the end, so if reading throws, a first
    // Init leaves IsInitialized false rather than exposing a half-loaded store.
    auto store = std::make_unique<engine::SaveFile>(FilePath());
    // A missing file reads as empty; a damaged one is set aside by the save file.
    store->ReadFromDisk();
    store->Save("Dummy", std::string_view("Dummy"));
    store->Commit();
    m_CacheSettings = std::move(store);
}

// The single gate to the save file; operation and key serve only the error message. It is const
// yet returns a mutable reference, which lets GetPayload and DumpDB stay const.
engine::SaveFile& DBManager::Store(const char* operation, std::string_view key) const {
    if (!m_CacheSettings)
        throw std::logic_error(std::string("DBManager.") + operation + "(\"" + std::string(key) + "\") before Init");
    return *m_CacheSettings;
}

bool DBManager::HasKey(std::string_view key) const { return Store("HasKey", key).KeyExists(key); }

std::vector<std::string> DBManager::Keys() const { return Store("Keys", "").Keys(); }

void DBManager::DeletePayload(std::string_view key) { Store("DeletePayload", key).DeleteKey(key); }

bool DBManager::CommitDB() { return Store("CommitDB", "").Commit(); }

// Empties the in-memory copy only, including the "Dummy" entry; the file on disk keeps its
// contents until the next commit.
void DBManager::DeleteDB() {
    engine::SaveFile& store = Store("DeleteDB", "");
    for (const std::string& key : store.Keys()) store.DeleteKey(key);
}

void DBManager::DumpDB() const {
    const engine::SaveFile& store = Store("DumpDB", "");
    const std::vector<std::string> keys = store.Keys();
    if (keys.empty()) engine::Log::Info("DB is empty");
    for (const std::string& key : keys) {
        std::string value;
        // Text records are loaded as strings and the others are shown in their stored text form,
        // with "null" printed as an empty value.
        if (store.TypeOf(key) == engine::SaveTypeTag<std::string>::VALUE) value = store.Load<std::string>(key);
        else if ((value = store.ValueText(key)) == "null") value.clear();
        engine::Log::Info("Key:" + key + ", Value:" + value);
    }
}

// This also wipes the balances CurrencyManager saves there, while its in-memory map keeps the old
// numbers until its next Init.
void DBManager::DeletePlayerPrefs() {
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    prefs.DeleteAll();
    prefs.Save();
}

void DBManager::OnEnable() {
    ZimraSDK* root = ZimraSDK::RecordedInstance();
    ScreenManager* screens = root ? root->GetManager<ScreenManager>() : nullptr;
    if (!screens) return;
    // The source is kept with the handler number because OnDisable must remove the handler from
    // the same manager it was added to.
    m_SwitchSceneSource = screens;
    m_SwitchSceneHandler = screens->OnBeforeSwitchScene.Add([this] { OnBeforeSwitchScene(); });
}

void DBManager::OnDisable() {
    // The cast holds because OnEnable is the only place that sets the source, and it stores a
    // ScreenManager. The source is null when OnEnable found none.
    if (auto* screens = static_cast<ScreenManager*>(m_SwitchSceneSource.Get()))
        screens->OnBeforeSwitchScene.Remove(m_SwitchSceneHandler);
    m_SwitchSceneSource.Reset();
    m_SwitchSceneHandler = 0;
}

void DBManager::OnBeforeSwitchScene() {
    if (m_CacheSettings) CommitDB();
}

void DBManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && m_CacheSettings) CommitDB();
}

} // namespace Zimra::Tech
