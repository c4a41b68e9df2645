#pragma once
// HCController: the hyper-casual level controller. Its record (key
// "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY") holds the level number to play. Each
// build re-reads it, picks the looping entry of m_LevelConfigs and reports
// the level start; a success reports, advances the number and stores the
// record, a failure only reports.
//
// A level played through m_OverrideLevelIndex never lowers the saved number:
// a success stores the higher of the advanced number and the one saved.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/SaveTypeTag.h"
#include "zimra/levels/BaseGameController.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/levels/SplineComponent.h"

namespace Zimra::Tech {

class HCController : public BaseGameController<HCController, HCLevelConfig> {
public:
    struct Payload {
        int CurrentLevelNumber = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "HCController.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, CurrentLevelNumber)
        void CheckLimits(engine::SaveLimits& limits) const { limits.AtLeast("CurrentLevelNumber", CurrentLevelNumber, 1); }
    };

    static constexpr std::string_view DEFAULT_HC_CONTROLLER_PAYLOAD_KEY = "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY";

    // The spline of the current level; set by spline-based builds.
    engine::Ref<SplineComponent> LevelSpline;

    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int levelNumber) override { m_Payload.CurrentLevelNumber = levelNumber; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int currency) override { m_CurrencyCollectedInLevel = currency; }

    std::string_view DBKey() const { return DEFAULT_HC_CONTROLLER_PAYLOAD_KEY; }
    static Payload GetDefaultPayload() { return Payload{}; }

protected:
    void OnBeforeBuildingLevel() override;
    void OnCompleteLevel(bool success, int currencyCollected) override;

    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace Zimra::Tech
