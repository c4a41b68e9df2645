/*
 * Turns a scene load into a built level, and a finished level into saved progress. Init has to run
 * first, since it fetches the payload store and the event bus the other steps use; OnEnable and
 * OnDisable then tie the object to the scene-loaded event. The handler refreshes the in-memory
 * record and, for a listed scene, picks a config, builds it and announces the root.
 * OnCompleteLevel changes that same record and stores it, which is how the next load finds the new
 * number.
 */
#include "zimra/levels/GameLevelManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "zimra/levels/LevelLoop.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/StatsPublisher.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void GameLevelManager::Settings::Describe(engine::AssetArchive& a) {
    a.Required("m_GameConfig", m_GameConfig);
    a.Optional("m_OverrideLevelConfig", m_OverrideLevelConfig);
    a.Optional("m_LevelsToLoopFrom", m_LevelsToLoopFrom);
    a.Optional("m_ScenesToHandleLoad", m_ScenesToHandleLoad);
    a.Required("m_LevelListSO", m_LevelListSO);
    if (!a.IsReading()) return;
    if (!m_GameConfig) a.Fail("m_GameConfig", "a GameConfig asset is required");
    if (!m_LevelListSO) a.Fail("m_LevelListSO", "a LevelListSO asset is required");
    // The loop-from value can only be judged against the length of the list, so this check follows
    // the one for the list itself.
    LevelLoop::Check(a, "m_LevelsToLoopFrom", m_LevelListSO->Levels.size(), m_LevelsToLoopFrom);
}

// m_OverrideLevelNumber is not part of Settings and keeps its value here, so an override that
// comes from a record has no number unless one is set separately.
void GameLevelManager::Configure(const Settings& settings) {
    m_GameConfig = settings.m_GameConfig.Shared();
    m_OverrideLevelConfig = settings.m_OverrideLevelConfig.Shared();
    m_LevelsToLoopFrom = settings.m_LevelsToLoopFrom;
    m_ScenesToHandleLoad = settings.m_ScenesToHandleLoad;
    m_LevelListSO = settings.m_LevelListSO.Shared();
}

void GameLevelManager::Init() {
    ZimraSDK* root = ZimraSDK::Instance();
    m_DBManager = root->GetManager<DBManager>();
    m_EventManager = root->GetManager<EventManager>();
    if (!m_DBManager || !m_EventManager)
        throw std::runtime_error("GameLevelManager: the SDK root has no DBManager or EventManager");
    // ReadRecord dereferences m_DBManager, so it must stay below the null check.
    ReadRecord();
    if (!m_GameConfig) throw std::runtime_error("GameLevelManager: no GameConfig is set");
    m_GameConfig->Init();
}

void GameLevelManager::OnEnable() {
    // The lambda captures this, so the handle is kept for OnDisable to remove the subscription. A
    // handle of 0 means not subscribed, which makes a repeated OnDisable harmless.
    m_SceneLoadedHandler = engine::SceneManager::SceneLoaded().Add(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void GameLevelManager::OnDisable() {
    if (m_SceneLoadedHandler) engine::SceneManager::SceneLoaded().Remove(m_SceneLoadedHandler);
    m_SceneLoadedHandler = 0;
}

void GameLevelManager::ReadRecord() { m_CurrentPayload = m_DBManager->GetPayload(DBKey(), DefaultPayload()); }

void GameLevelManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    if (!m_DBManager) return;  // Init did not run: the SDK could not start (a fatal error is reported)
    ReadRecord();
    if (std::find(m_ScenesToHandleLoad.begin(), m_ScenesToHandleLoad.end(), scene.Name()) == m_ScenesToHandleLoad.end())
        return;
    try {
        HandleSceneLoadInternal();
    } catch (...) {
        engine::Engine::Get().ReportFatalError("Level " + std::to_string(CurrentLevelNumber()) +
                                               " could not be built: " + engine::CurrentExceptionText());
        throw;
    }
}

std::string GameLevelManager::LevelName(const HCLevelConfig& config) {
    return std::filesystem::path(config.AssetPath()).stem().string();
}

// Returns the first entry whose LevelName equals the stored name, so of two files with the same
// name in different folders the earlier one in the list wins. Empty list entries are skipped.
std::shared_ptr<const HCLevelConfig> GameLevelManager::StoredOverride() const {
    const std::string name =
        SdkPlatform::Services().Prefs().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "");
    if (name.empty() || !m_LevelListSO) return nullptr;
    for (const auto& level : m_LevelListSO->Levels)
        if (level && LevelName(*level) == name) return level.Shared();
    engine::Log::Warning("GameLevelManager: the stored level override " + name +
                         " names no level of the list; playing the saved level");
    return nullptr;
}

void GameLevelManager::BuildOverride(const std::shared_ptr<const HCLevelConfig>& config) {
    engine::Transform* root = config->BuildLevel(*this);
    // Set only after BuildLevel has returned, so a build that throws leaves the previous config
    // current.
    m_CurrentLevelConfig = config;
    Announce(root);
}

void GameLevelManager::HandleSceneLoadInternal() {
    if (m_OverrideLevelConfig) {
        BuildOverride(m_OverrideLevelConfig);
        if (m_OverrideLevelNumber > 0) StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
        return;
    }
    if (auto stored = StoredOverride()) {
        BuildOverride(stored);
        return;
    }
    // OnSceneLoaded has just read the record, but a direct caller of this method has not.
    ReadRecord();
    if (!m_LevelListSO) throw std::runtime_error("GameLevelManager: no LevelListSO is set");
    const auto& levels = m_LevelListSO->Levels;
    size_t index = LevelLoop::IndexFor(CurrentLevelNumber(), levels.size(), m_LevelsToLoopFrom, "GameLevelManager");
    std::shared_ptr<const HCLevelConfig> config = levels.at(index).Shared();
    // The index counts from 0 and the message from 1: index 4 is reported as entry 5.
    if (!config) throw std::runtime_error("GameLevelManager: level list entry " + std::to_string(index + 1) + " is empty");
    // Set before the build, unlike in BuildOverride, so CurrentLevelConfig already answers with
    // this level while its objects are being built.
    m_CurrentLevelConfig = config;
    engine::Transform* root = config->BuildLevel(*this);
    Announce(root);
    StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void GameLevelManager::Announce(engine::Transform* levelRoot) {
    // The controller is registered first, so it is in place before a handler of OnLevelLoaded
    // runs.
    ZimraSDK::Instance()->SetController(this);
    m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded, levelRoot);
}

// The report must come before the increment because CurrentLevelNumber reads the record:
// completing level 4 reports 4 and stores 5. With an override numbered 9 and a saved 4, it reports
// 9 and still stores 5.
void GameLevelManager::OnCompleteLevel(bool success, int) {
    if (success) {
        StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level");
        m_CurrentPayload.CurrentLevelNumber = engine::Mathf::SaturatingAdd(m_CurrentPayload.CurrentLevelNumber, 1);
    } else {
        StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
        m_CurrentPayload.AtteptNumber = engine::Mathf::SaturatingAdd(m_CurrentPayload.AtteptNumber, 1);
    }
    m_DBManager->SetPayload(DBKey(), m_CurrentPayload);
}

} // namespace Zimra::Tech
