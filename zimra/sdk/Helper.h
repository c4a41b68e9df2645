#pragma once
// Small utilities of the framework.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Zimra::Tech {

class Helper {
public:
    // While current > max, subtract (max - levelToLoopAfterMax); one less
    // than GetLoopingNumber's step (10 levels, 3: 11 -> 4).
    static int GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax);
    // While current >= maxLength, subtract (maxLength - indexToLoopAfter).
    static int GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter);
    // "(1, 2.5, -3)" or "1,2.5,-3"; std::invalid_argument for fewer than three
    // parts or a part that is not a number.
    static engine::Vector3 StringToVector3(std::string_view sVector);
    // 0..360 degrees onto -180..180.
    static float SignedAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
    // Runs action after `time` seconds of game time, as a routine of the SDK
    // root, so it survives scene loads; never in the current frame.
    static void ExecuteAfter(float time, std::function<void()> action);

private:
    static engine::Routine ExecuteAfterRoutine(float time, std::function<void()> action);
};

class Logger {
public:
    static void Log();
};

} // namespace Zimra::Tech
