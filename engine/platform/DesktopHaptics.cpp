/*
 * Writes haptic requests to the log while support is on and drops them when it is off.
 */
#include "engine/platform/DesktopHaptics.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

void DesktopHaptics::Play(HapticKind kind) {
    if (!m_Supported || kind == HapticKind::None) return;
    Log::Info("Haptic: " + std::string(ToString(kind)));
}

void DesktopHaptics::PlayTransient(float intensity, float sharpness) {
    if (!m_Supported) return;
    char text[96];
    // Out-of-range input is logged as the clamped value: intensity 1.7 prints as 1.00, -0.2 as
    // 0.00.
    std::snprintf(text, sizeof text, "Haptic: transient intensity %.2f sharpness %.2f",
                  std::clamp(intensity, 0.0f, 1.0f), std::clamp(sharpness, 0.0f, 1.0f));
    Log::Info(text);
}

} // namespace engine
