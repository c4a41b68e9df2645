#pragma once
// Desktop haptics: a desktop has no motor, so each haptic is a log line
// ("Haptic: LightImpact"). It reports support (settable) so that the game's
// haptic rules run as on a phone.
#include "engine/platform/Haptics.h"

namespace engine {

class DesktopHaptics final : public IHaptics {
public:
    explicit DesktopHaptics(bool supported = true) : m_Supported(supported) {}

    bool IsSupported() const override { return m_Supported; }
    void Play(HapticKind kind) override;
    void PlayTransient(float intensity, float sharpness) override;

private:
    bool m_Supported;
};

} // namespace engine
