/*
 * Turns level starts and results into analytics progression events, and sends results to the
 * social service as well under the same id. The level reports obtain their services inside the try
 * block, so a failure there is swallowed too.
 */
#include "zimra/sdk/StatsPublisher.h"

#include <string>

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

namespace {

// The hyphen is added even when the text is empty, so 7 alone gives "-7".
std::string LevelId(int levelNumber, std::string_view levelText) {
    return std::string(levelText) + "-" + std::to_string(levelNumber);
}

// Catches nothing itself and relies on the try block of its callers.
void LevelAchieved(const std::string& id, int success) {
    engine::AppEventParameters parameters;
    parameters.emplace("Level", id);
    parameters.emplace("Success", success);
    SdkPlatform::Services().Social().LogAppEvent(StatsPublisher::LEVEL_ACHIEVED_EVENT, std::nullopt, parameters);
}

} // namespace

void StatsPublisher::LevelStart(int levelNumber, std::string_view levelText) {
    try {
        SdkPlatform::Services().Analytics().AddProgressionEvent(engine::ProgressionStatus::Start,
                                                                LevelId(levelNumber, levelText));
    } catch (...) {
    }
}

void StatsPublisher::LevelSuccess(int levelNumber, std::string_view levelText) {
    try {
        const std::string id = LevelId(levelNumber, levelText);
        SdkPlatform::Services().Analytics().AddProgressionEvent(engine::ProgressionStatus::Complete, id);
        // Sent second within one try block: if the progression event throws, this event is skipped
        // as well.
        LevelAchieved(id, 1);
    } catch (...) {
    }
}

void StatsPublisher::LevelFail(int levelNumber, std::string_view levelText) {
    try {
        const std::string id = LevelId(levelNumber, levelText);
        SdkPlatform::Services().Analytics().AddProgressionEvent(engine::ProgressionStatus::Fail, id);
        LevelAchieved(id, 0);
    } catch (...) {
    }
}

void StatsPublisher::TrackDesignEvent(std::string_view eventId) {
    SdkPlatform::Services().Analytics().AddDesignEvent(eventId);
}

} // namespace Zimra::Tech
