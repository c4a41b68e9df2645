#pragma once
// TimeManager: slows the whole game (the global time scale) by named
// presets, for a while or until reset. Whenever it sets the time scale it
// sets the physics step to 0.02 s times the scale. The time scale is global
// and the last writer wins (the no-network popup and the social SDK also set it).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class TimeManager : public engine::Component, public IZimraManager {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    struct TimeConfigData {
        Bindings::TimeConfig TimeConfig = Bindings::TimeConfig::DefaultSlowMo;
        float SlowMotionTimeScale = 0.4f;
        // Seconds of game time.
        float SlowMotionDuration = 0.3f;
    };

    // Authored.
    std::vector<TimeConfigData> m_TimeConfigDatas;
    // Built in Init; a later entry for the same preset wins.
    std::map<Bindings::TimeConfig, TimeConfigData> m_TimeConfigToDataDict;

    void Init() override;
    void Start() override;

    // Slowed until ResetTime. A preset without data throws std::out_of_range.
    void SlowTime(Bindings::TimeConfig timeConfig);
    void ResetTime();
    // Slowed for the preset's duration (game time), then normal speed and
    // callback; a new call cancels the pending reset and its callback.
    void SlowTimeFor(Bindings::TimeConfig timeConfig, std::function<void()> callback);

    bool IsResetPending() const { return bool(resetRoutine); }

private:
    const TimeConfigData& Preset(Bindings::TimeConfig timeConfig) const;
    static void SetScale(float scale);
    engine::Routine ResetAfter(float duration, std::function<void()> callback);

    engine::RoutineHandle resetRoutine;
};

} // namespace Zimra::Tech
