#pragma once
// StatsPublisher: every analytics report of the game goes through here.
// Level reports never disturb the game: any error of the analytics service
// or the social SDK is swallowed and the report is lost.
#include <string_view>

namespace Zimra::Tech {

class StatsPublisher {
public:
    static constexpr std::string_view LEVEL_START = "LevelStart";
    static constexpr std::string_view LEVEL_COMPLETE = "LevelComplete";
    static constexpr std::string_view LEVEL_FAIL = "LevelFail";
    static constexpr std::string_view LEVEL_ACHIEVED_EVENT = "fb_mobile_level_achieved";

    // Progression id: levelText + "-" + the number ("Level-7").
    static void LevelStart(int levelNumber, std::string_view levelText);
    // Progression complete, then the social app event with "Success" 1.
    static void LevelSuccess(int levelNumber, std::string_view levelText);
    // Progression fail, then the social app event with "Success" 0.
    static void LevelFail(int levelNumber, std::string_view levelText);
    // A design event; errors are not caught.
    static void TrackDesignEvent(std::string_view eventId);
    static void SetCohortInGA(std::string_view dimension) {}
    static void LogRVShownFor(std::string_view usecase) {}
};

} // namespace Zimra::Tech
