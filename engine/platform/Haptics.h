#pragma once
// Device haptics: a kind (values fixed: selection 0 ... none 9), transient
// haptics of an intensity and sharpness (0..1), and whether the device has
// haptics at all. Backends: DesktopHaptics (log lines), RecordingHaptics.
#include <string_view>

namespace engine {

enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view ToString(HapticKind kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual bool IsSupported() const = 0;
    virtual void Play(HapticKind kind) = 0;
    // Intensity and sharpness are clamped to 0..1.
    virtual void PlayTransient(float intensity, float sharpness) = 0;
};

} // namespace engine
