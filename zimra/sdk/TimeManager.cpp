/*
 * Looks up slow-motion presets by name and writes their scale to the engine clock. Init has to
 * fill the table before a preset can be found. resetRoutine holds the one timed reset that may be
 * pending.
 */
#include "zimra/sdk/TimeManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace Zimra::Tech {

void TimeManager::Init() {
    m_TimeConfigToDataDict.clear();
    for (const TimeConfigData& data : m_TimeConfigDatas) m_TimeConfigToDataDict[data.TimeConfig] = data;
}

void TimeManager::Start() { SetScale(1.0f); }

const TimeManager::TimeConfigData& TimeManager::Preset(Bindings::TimeConfig timeConfig) const {
    auto it = m_TimeConfigToDataDict.find(timeConfig);
    if (it == m_TimeConfigToDataDict.end())
        throw std::out_of_range("TimeManager: no time preset " + std::string(EnumName(timeConfig)));
    return it->second;
}

void TimeManager::SetScale(float scale) {
    engine::Time::SetTimeScale(scale);
    // At scale 0.4 the step becomes 0.008 s.
    engine::Time::SetFixedDeltaTime(PHYSICS_STEP * scale);
}

void TimeManager::SlowTime(Bindings::TimeConfig timeConfig) { SetScale(Preset(timeConfig).SlowMotionTimeScale); }

void TimeManager::ResetTime() { SetScale(1.0f); }

void TimeManager::SlowTimeFor(Bindings::TimeConfig timeConfig, std::function<void()> callback) {
    // Looked up first, so a missing preset throws before the pending reset is cancelled or the
    // speed changes.
    const TimeConfigData& preset = Preset(timeConfig);
    if (resetRoutine) StopRoutine(resetRoutine);
    resetRoutine = {};
    SetScale(preset.SlowMotionTimeScale);
    resetRoutine = StartRoutine(ResetAfter(preset.SlowMotionDuration, std::move(callback)));
}

engine::Routine TimeManager::ResetAfter(float duration, std::function<void()> callback) {
    co_await engine::Wait(duration);
    // Cleared before the callback, so a SlowTimeFor made inside it does not stop this running
    // routine, and the handle it stores is kept.
    resetRoutine = {};
    SetScale(1.0f);
    if (callback) callback();
}

} // namespace Zimra::Tech
