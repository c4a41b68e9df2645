#pragma once
// Game clock of the running engine. The window feeds it the real clock; the
// headless driver feeds a fixed frame length, so runs are reproducible.
//
// timeScale scales time and deltaTime; 0 freezes game time, fixed steps and
// everything that waits game time. Fixed steps run on an accumulator of scaled
// time, so their count per real second follows the time scale. Inside
// FixedUpdate and the physics step, deltaTime() is fixedDeltaTime().
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static float realtimeSinceStartup();
    static float maximumDeltaTime();
    static int64_t frameCount();
    // Double precision readings for long runs and schedulers.
    static double TimeAsDouble();
    static double RealtimeAsDouble();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);
};

} // namespace engine
