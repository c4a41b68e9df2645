#pragma once
// GameLevelManager: the popcorn game's level controller, a manager of the SDK
// root and an IGameController at once. Its record (key
// "GameLevelManager_DB_Key") holds the level to play next and the attempt at it.
//
// On every scene load it re-reads the record; for a scene named in
// m_ScenesToHandleLoad it builds a level (HandleSceneLoadInternal):
//  - with m_OverrideLevelConfig: builds it, becomes the Controller and sends
//    OnLevelLoaded with the level root; no start report, unless the override
//    names its level number (m_OverrideLevelNumber, a level chosen by number
//    such as popcorn --level 5): then that number is the level played, which
//    the HUD and the analytics report, while the saved progress advances as
//    usual;
//  - else with a stored level override (the developer menu's stored
//    preference KEY_OVERRIDE_LEVEL_STRING naming an entry of the level list
//    by LevelName): the same, with that entry; an unknown name is ignored
//    with a warning. The saved progress is left as it is;
//  - otherwise: re-reads the record, builds the looping entry of the level
//    list for the saved number, becomes the Controller, sends OnLevelLoaded
//    with the level root (std::any holding engine::Transform*) and reports
//    the level start.
// CompleteLevel reports success (then advances the number) or failure (then
// counts an attempt) and stores the record in the payload store.
//
// The authored values come from the scene builder, or from a JSON record
// (Settings) whose level list and loop-from value are checked together at load:
//
//     {"m_GameConfig": "levels/game_config.json", "m_LevelListSO": "levels/level_list.json",
//      "m_LevelsToLoopFrom": 1, "m_ScenesToHandleLoad": ["Level"], "m_OverrideLevelConfig": null}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/platform/SaveTypeTag.h"
#include "zimra/levels/AssetRef.h"
#include "zimra/levels/GameConfig.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/levels/LevelListSO.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class DBManager;
class EventManager;

class GameLevelManager : public engine::Component, public IZimraManager, public IGameController {
public:
    struct Payload {
        int CurrentLevelNumber = 1;
        int AtteptNumber = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "GameLevelManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, CurrentLevelNumber, AtteptNumber)
        // Both count from 1 (and stop at the top of int rather than wrap).
        void CheckLimits(engine::SaveLimits& limits) const {
            limits.AtLeast("CurrentLevelNumber", CurrentLevelNumber, 1);
            limits.AtLeast("AtteptNumber", AtteptNumber, 1);
        }
    };

    struct Settings {
        AssetRef<Zimra::Tech::GameConfig> m_GameConfig;
        AssetRef<HCLevelConfig> m_OverrideLevelConfig;
        int m_LevelsToLoopFrom = 1;
        std::vector<std::string> m_ScenesToHandleLoad;
        AssetRef<LevelListSO> m_LevelListSO;
        void Describe(engine::AssetArchive& a);
    };

    static constexpr std::string_view DB_KEY = "GameLevelManager_DB_Key";

    // Authored.
    std::shared_ptr<const Zimra::Tech::GameConfig> m_GameConfig;
    std::shared_ptr<const HCLevelConfig> m_OverrideLevelConfig;
    int m_OverrideLevelNumber = 0;  // the override's level number, 0 when it has none
    int m_LevelsToLoopFrom = 1;
    std::vector<std::string> m_ScenesToHandleLoad;
    std::shared_ptr<const LevelListSO> m_LevelListSO;

    // The record in use.
    Payload m_CurrentPayload;

    void Configure(const Settings& settings);

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The level being played: the numbered override's, else the saved one.
    int CurrentLevelNumber() const override {
        return m_OverrideLevelConfig && m_OverrideLevelNumber > 0 ? m_OverrideLevelNumber
                                                                  : m_CurrentPayload.CurrentLevelNumber;
    }
    void SetCurrentLevelNumber(int) override {}
    int AttemptNumber() const { return m_CurrentPayload.AtteptNumber; }
    int CurrencyCollectedInLevel() const override { return 100; }
    void SetCurrencyCollectedInLevel(int) override {}
    const Zimra::Tech::GameConfig* GetGameConfig() const override { return m_GameConfig.get(); }

    const std::shared_ptr<const HCLevelConfig>& CurrentLevelConfig() const { return m_CurrentLevelConfig; }
    void SetCurrentLevelConfig(std::shared_ptr<const HCLevelConfig> config) { m_CurrentLevelConfig = std::move(config); }

    // A level's name as the developer menu lists it: its file name without
    // the extension ("level3").
    static std::string LevelName(const HCLevelConfig& config);
    // The level list entry the stored override names, or null.
    std::shared_ptr<const HCLevelConfig> StoredOverride() const;

    std::string_view DBKey() const { return DB_KEY; }
    static Payload DefaultPayload() { return Payload{}; }
    void LoadConfiguration() {}

    // The level build for the current record; public so it can be driven
    // without a scene load.
    void HandleSceneLoadInternal();

protected:
    void OnCompleteLevel(bool success, int currencyCollected) override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void ReadRecord();
    void Announce(engine::Transform* levelRoot);
    void BuildOverride(const std::shared_ptr<const HCLevelConfig>& config);

    DBManager* m_DBManager = nullptr;
    EventManager* m_EventManager = nullptr;
    std::shared_ptr<const HCLevelConfig> m_CurrentLevelConfig;
    int m_SceneLoadedHandler = 0;
};

} // namespace Zimra::Tech
