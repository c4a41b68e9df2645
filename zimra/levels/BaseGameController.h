#pragma once
// BaseGameController<T1, T2>: the scene-load -> build-level sequence shared
// by level controllers. T1 is the deriving class (a persistent single
// instance), T2 its level configuration type (an ILevelConfig).
//
// Creation (Setup): becomes the SDK root's Controller and looks up DBManager,
// EventManager and, when registered, PaletteManager. On every load of a scene
// named in m_ScenesToHandleLoad it builds a level, in this order:
//  1. m_GameConfig->Init();
//  2. OnBeforeBuildingLevel() (the deriving controller picks CurrentLevelConfig);
//  3. OnLevelLoaded on the event bus, with no argument (before the level exists);
//  4. the override configuration, else the override level index, when set;
//  5. the palette for PaletteWorld() and the level number, when a PaletteManager is registered;
//  6. CurrentLevelConfig->BuildLevel(*this);
//  7. OnAfterBuildingLevel().
//
// The authored values come from the scene builder, or from a JSON record
// (Settings) whose level list and loop-from value are checked together at load:
//
//     {"m_GameConfig": "levels/game_config.json", "m_LevelsToLoopFrom": 2,
//      "m_ScenesToHandleLoad": ["Level"], "m_OverrideLevelIndex": -1,
//      "m_LevelConfigs": ["levels/level1.json", "levels/level2.json"]}
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "zimra/levels/AssetRef.h"
#include "zimra/levels/GameConfig.h"
#include "zimra/levels/LevelLoop.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/SingletonInstance.h"
#include "zimra/sdk/TypeName.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

template <class T1, class T2>
class BaseGameController : public SingletonInstance<T1>, public IGameController {
public:
    static constexpr int NO_OVERRIDE_LEVEL_INDEX = -1;

    // The authored values as a JSON record; see the header comment.
    struct Settings {
        AssetRef<Zimra::Tech::GameConfig> m_GameConfig;
        int m_OverrideLevelIndex = NO_OVERRIDE_LEVEL_INDEX;
        AssetRef<T2> m_OverrideLevelConfig;
        int m_LevelsToLoopFrom = 2;
        std::vector<std::string> m_ScenesToHandleLoad;
        std::vector<AssetRef<T2>> m_LevelConfigs;

        void Describe(engine::AssetArchive& a) {
            a.Required("m_GameConfig", m_GameConfig);
            a.Optional("m_OverrideLevelIndex", m_OverrideLevelIndex);
            a.Optional("m_OverrideLevelConfig", m_OverrideLevelConfig);
            a.Optional("m_LevelsToLoopFrom", m_LevelsToLoopFrom);
            a.Optional("m_ScenesToHandleLoad", m_ScenesToHandleLoad);
            a.Required("m_LevelConfigs", m_LevelConfigs, {.minCount = 1});
            if (!a.IsReading()) return;
            if (!m_GameConfig) a.Fail("m_GameConfig", "a GameConfig asset is required");
            for (size_t i = 0; i < m_LevelConfigs.size(); ++i) {
                if (m_LevelConfigs[i]) continue;
                engine::AssetArchive::PathScope list(a, "m_LevelConfigs");
                engine::AssetArchive::PathScope entry(a, i);
                a.Fail("empty entry: every level must name a level configuration asset");
            }
            LevelLoop::Check(a, "m_LevelsToLoopFrom", m_LevelConfigs.size(), m_LevelsToLoopFrom);
            if (m_OverrideLevelIndex != NO_OVERRIDE_LEVEL_INDEX && m_OverrideLevelIndex < 1)
                a.Fail("m_OverrideLevelIndex", "must be -1 (no override) or a level number from 1");
        }
    };

    // Authored.
    std::shared_ptr<const Zimra::Tech::GameConfig> m_GameConfig;
    int m_OverrideLevelIndex = NO_OVERRIDE_LEVEL_INDEX;
    std::shared_ptr<const T2> m_OverrideLevelConfig;
    int m_LevelsToLoopFrom = 2;
    std::vector<std::string> m_ScenesToHandleLoad;
    std::vector<std::shared_ptr<const T2>> m_LevelConfigs;

    // Applies a settings record (typically engine::Assets::Load<Settings>(path)).
    void Configure(const Settings& settings) {
        m_GameConfig = settings.m_GameConfig.Shared();
        m_OverrideLevelIndex = settings.m_OverrideLevelIndex;
        m_OverrideLevelConfig = settings.m_OverrideLevelConfig.Shared();
        m_LevelsToLoopFrom = settings.m_LevelsToLoopFrom;
        m_ScenesToHandleLoad = settings.m_ScenesToHandleLoad;
        m_LevelConfigs.clear();
        for (const auto& level : settings.m_LevelConfigs) m_LevelConfigs.push_back(level.Shared());
    }

    const std::shared_ptr<const T2>& CurrentLevelConfig() const { return m_CurrentLevelConfig; }
    void SetCurrentLevelConfig(std::shared_ptr<const T2> config) { m_CurrentLevelConfig = std::move(config); }

    virtual PaletteManager::PaletteWorld PaletteWorld() const { return PaletteManager::PaletteWorld::SET_1; }

    const std::vector<std::shared_ptr<const T2>>& LevelConfigList() const { return m_LevelConfigs; }
    int OverrideLevelIndex() const { return m_OverrideLevelIndex; }
    int LevelsToLoopFrom() const { return m_LevelsToLoopFrom; }
    const Zimra::Tech::GameConfig* GetGameConfig() const override { return m_GameConfig.get(); }
    DBManager* GetDBManager() const { return m_DBManager; }
    void LoadConfiguration() {}

    void OnEnable() override {
        m_SceneLoadedHandler = engine::SceneManager::SceneLoaded().Add(
            [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    }
    void OnDisable() override {
        if (m_SceneLoadedHandler) engine::SceneManager::SceneLoaded().Remove(m_SceneLoadedHandler);
        m_SceneLoadedHandler = 0;
    }

    // The level build (see the header comment); public so a controller can
    // be driven without a scene load.
    void HandleSceneLoadInternal() {
        if (!m_GameConfig) throw std::runtime_error(ShortTypeName<T1>() + ": no GameConfig is set");
        m_GameConfig->Init();
        OnBeforeBuildingLevel();
        m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded);

        if (m_OverrideLevelConfig) {
            m_CurrentLevelConfig = m_OverrideLevelConfig;
        } else if (m_OverrideLevelIndex != NO_OVERRIDE_LEVEL_INDEX) {
            SetCurrentLevelNumber(m_OverrideLevelIndex);
            m_CurrentLevelConfig = LevelConfigFor(CurrentLevelNumber());
        }
        if (m_IsPaletteManagerAvailable) m_PaletteManager->ApplyPaletteBasedOnWorldNumber(PaletteWorld(), CurrentLevelNumber());
        if (!m_CurrentLevelConfig) throw std::runtime_error(ShortTypeName<T1>() + ": no level configuration to build");
        m_CurrentLevelConfig->BuildLevel(*this);
        OnAfterBuildingLevel();
    }

protected:
    void Setup() override {
        ZimraSDK* root = ZimraSDK::Instance();
        root->SetController(this);
        m_DBManager = root->template GetManager<DBManager>();
        m_EventManager = root->template GetManager<EventManager>();
        m_IsPaletteManagerAvailable = root->template TryGetManager<PaletteManager>(m_PaletteManager);
        if (!m_DBManager || !m_EventManager)
            throw std::runtime_error(ShortTypeName<T1>() + ": the SDK root has no DBManager or EventManager");
    }

    // Picks CurrentLevelConfig for the current level number.
    virtual void OnBeforeBuildingLevel() = 0;
    virtual void OnAfterBuildingLevel() {}

    // The configuration that level `levelNumber` plays.
    std::shared_ptr<const T2> LevelConfigFor(int levelNumber) const {
        size_t index = LevelLoop::IndexFor(levelNumber, m_LevelConfigs.size(), m_LevelsToLoopFrom, ShortTypeName<T1>());
        return m_LevelConfigs.at(index);
    }

    DBManager* m_DBManager = nullptr;
    EventManager* m_EventManager = nullptr;
    PaletteManager* m_PaletteManager = nullptr;
    bool m_IsPaletteManagerAvailable = false;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
        if (std::find(m_ScenesToHandleLoad.begin(), m_ScenesToHandleLoad.end(), scene.Name()) != m_ScenesToHandleLoad.end())
            HandleSceneLoadInternal();
    }

    std::shared_ptr<const T2> m_CurrentLevelConfig;
    int m_SceneLoadedHandler = 0;
};

} // namespace Zimra::Tech
