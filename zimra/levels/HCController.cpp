#include "zimra/levels/HCController.h"

#include <algorithm>

#include "engine/core/Math.h"

#include "zimra/sdk/StatsPublisher.h"

namespace Zimra::Tech {

void HCController::OnBeforeBuildingLevel() {
    m_Payload = m_DBManager->GetPayload(DBKey(), GetDefaultPayload());
    SetCurrentLevelConfig(LevelConfigFor(CurrentLevelNumber()));
    StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void HCController::OnCompleteLevel(bool success, int currencyCollected) {
    if (!success) {
        StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
        return;
    }
    StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level");
    m_Payload.CurrentLevelNumber = engine::Mathf::SaturatingAdd(m_Payload.CurrentLevelNumber, 1);
    m_CurrencyCollectedInLevel = currencyCollected;
    // An override index replays an earlier level in memory; what is stored
    // must not fall behind the progress already saved.
    Payload stored = m_DBManager->GetPayload(DBKey(), GetDefaultPayload());
    Payload record = m_Payload;
    record.CurrentLevelNumber = std::max(record.CurrentLevelNumber, stored.CurrentLevelNumber);
    m_DBManager->SetPayload(DBKey(), record);
}

} // namespace Zimra::Tech
