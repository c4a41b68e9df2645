/*
 * Plays haptics when the settings and the device allow it. Init must run before Start, which reads
 * the setting through the manager Init found. PlayHaptic is limited by a cool-down, while
 * PlayTansientHaptic relies on the value read at Start.
 */
#include "zimra/sdk/HapticManager.h"

#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void HapticManager::Init() { m_SettingsManager = ZimraSDK::Instance()->GetManager<SettingsManager>(); }

void HapticManager::Start() { m_CanPlayHaptik = m_SettingsManager && m_SettingsManager->CanPlayHaptik(); }

// Routines stop with the component: a cool-down cut short must not leave
// haptics off for good.
void HapticManager::OnDisable() { m_IsCooledDown = true; }

void HapticManager::PlayHaptic(HapticKind type) {
    engine::IHaptics& haptics = SdkPlatform::Services().Haptics();
    // A request during the cool-down is dropped, not queued. The setting is asked afresh on each
    // call.
    if (!m_SettingsManager || !m_SettingsManager->CanPlayHaptik() || !m_IsCooledDown || !haptics.IsSupported())
        return;
    haptics.Play(type);
    m_IsCooledDown = false;
    StartRoutine(CoolDown());
}

engine::Routine HapticManager::CoolDown() {
    co_await engine::Wait(COOL_DOWN_SECONDS);
    m_IsCooledDown = true;
}

// Neither waits for the cool-down nor starts one, so these can follow each other closely.
void HapticManager::PlayTansientHaptic(float intensity, float sharpness) {
    engine::IHaptics& haptics = SdkPlatform::Services().Haptics();
    if (m_CanPlayHaptik && haptics.IsSupported()) haptics.PlayTransient(intensity, sharpness);
}

} // namespace Zimra::Tech
