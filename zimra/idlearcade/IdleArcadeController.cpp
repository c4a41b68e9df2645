/*
 * Picks the world to build from the stored number, swaps its navigation data in, and moves the
 * number on when a level ends or the player changes world. OnBeforeBuildingLevel reads the record
 * afresh, so a changed number has to be stored before the reload or the build would use the old
 * one.
 */
#include "zimra/idlearcade/IdleArcadeController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/ScreenManager.h"

namespace Zimra::Tech::IdleArcade {

void IdleArcadeController::OnBeforeBuildingLevel() {
    m_CurrentPayload = m_DBManager->GetPayload(KEY_IDLE_WORLD_PAYLOAD, Payload{});
    SetCurrentLevelConfig(LevelConfigFor(CurrentLevelNumber()));
    // Without the flag, navigation data already loaded is left alone.
    if (!GetGameConfig()->NeedNavmeshInLevelGeneration) return;
    if (m_NavMeshDataInstance.Valid()) engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    engine::NavMesh::RemoveAllNavMeshData();
    // An override (applied after this step) builds another configuration: its data goes in.
    std::shared_ptr<const IdleArcadeLevelConfig> config = m_OverrideLevelConfig            ? m_OverrideLevelConfig
                                                          : m_OverrideLevelIndex != NO_OVERRIDE_LEVEL_INDEX ? LevelConfigFor(m_OverrideLevelIndex)
                                                                                                            : CurrentLevelConfig();
    // The old data is gone by now, so a configuration without its own leaves the world with none.
    if (config && config->NavMeshData) m_NavMeshDataInstance = engine::NavMesh::AddNavMeshData(config->NavMeshData->Data());
}

void IdleArcadeController::OnCompleteLevel(bool, int currencyCollected) {
    // Saturating, so the largest int stays put instead of overflowing to a negative world.
    m_CurrentPayload.CurrentLevelNumber = engine::Mathf::SaturatingAdd(m_CurrentPayload.CurrentLevelNumber, 1);
    m_CurrencyCollectedInLevel = currencyCollected;
    m_DBManager->SetPayload(KEY_IDLE_WORLD_PAYLOAD, m_CurrentPayload);
}

void IdleArcadeController::GoToNextLevel() {
    m_CurrentPayload.CurrentLevelNumber = engine::Mathf::SaturatingAdd(m_CurrentPayload.CurrentLevelNumber, 1);
    StoreAndReload();
}

void IdleArcadeController::GoToPreviousLevel() {
    // World 1 has no world before it: the number stays at 1.
    m_CurrentPayload.CurrentLevelNumber = std::max(1, m_CurrentPayload.CurrentLevelNumber - 1);
    StoreAndReload();
}

void IdleArcadeController::StoreAndReload() {
    m_DBManager->SetPayload(KEY_IDLE_WORLD_PAYLOAD, m_CurrentPayload);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Without an active scene the index is -1: the number is stored but nothing reloads. With a
    // valid index but no screen manager, the scene is loaded directly.
    const int index = active ? active->BuildIndex() : -1;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    ScreenManager* screens = sdk ? sdk->GetManager<ScreenManager>() : nullptr;
    if (screens && index >= 0) screens->SwitchScene(index);
    else if (index >= 0) engine::SceneManager::LoadScene(index);
}

void IdleArcadeController::OnDestroy() { engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance); }

} // namespace Zimra::Tech::IdleArcade
