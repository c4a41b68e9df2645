#pragma once
// IdleArcadeController: the idle-arcade mode's level controller. Its record
// "KEY_IDLE_WORLD_PAYLOAD" holds the world (level) number to play, from 1.
// Before each build it picks the looping configuration for that number and,
// when the GameConfig asks for navigation data, swaps in the world's own.
//
// CompleteLevel advances the number whatever the outcome; GoToNextLevel and
// GoToPreviousLevel change it (never below 1), store it and reload the active
// scene through the screen manager, which builds the new world.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/platform/SaveTypeTag.h"
#include "zimra/idlearcade/IdleArcadeLevelConfig.h"
#include "zimra/levels/BaseGameController.h"

namespace Zimra::Tech::IdleArcade {

class IdleArcadeController : public BaseGameController<IdleArcadeController, IdleArcadeLevelConfig> {
public:
    struct Payload {
        int CurrentLevelNumber = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "IdleArcadeController.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, CurrentLevelNumber)
        void CheckLimits(engine::SaveLimits& limits) const { limits.AtLeast("CurrentLevelNumber", CurrentLevelNumber, 1); }
    };

    static constexpr std::string_view KEY_IDLE_WORLD_PAYLOAD = "KEY_IDLE_WORLD_PAYLOAD";

    int CurrentLevelNumber() const override { return m_CurrentPayload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int levelNumber) override { m_CurrentPayload.CurrentLevelNumber = levelNumber; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int currency) override { m_CurrencyCollectedInLevel = currency; }

    void GoToNextLevel();
    void GoToPreviousLevel();

    const engine::NavMeshDataInstance& NavMeshHandle() const { return m_NavMeshDataInstance; }
    void OnDestroy() override;

protected:
    void OnBeforeBuildingLevel() override;
    void OnCompleteLevel(bool success, int currencyCollected) override;

private:
    void StoreAndReload();

    Payload m_CurrentPayload;
    engine::NavMeshDataInstance m_NavMeshDataInstance;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace Zimra::Tech::IdleArcade
