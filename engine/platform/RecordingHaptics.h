/*
 * Stands in for the haptics device in tests by listing both kinds of play in one history, in call
 * order. The support switch changes only what IsSupported answers: plays are recorded even when it
 * is off.
 */
#pragma once
// Haptics for tests: keeps what was played; support is settable.
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <vector>

namespace engine {

class RecordingHaptics final : public IHaptics {
public:
    struct Played {
        HapticKind kind = HapticKind::None; // None for a transient haptic
        bool transient = false;
        float intensity = 0.0f;
        float sharpness = 0.0f;

        bool operator==(const Played&) const = default;
    };

    bool IsSupported() const override { return m_Supported; }
    void Play(HapticKind kind) override { m_Played.push_back({kind}); }
    void PlayTransient(float intensity, float sharpness) override {
        // Stored after clamping to 0..1, so an intensity of 1.5 shows in the history as 1.0.
        m_Played.push_back({HapticKind::None, true, std::clamp(intensity, 0.0f, 1.0f),
                            std::clamp(sharpness, 0.0f, 1.0f)});
    }

    void SetSupported(bool supported) { m_Supported = supported; }
    const std::vector<Played>& History() const { return m_Played; }
    void Clear() { m_Played.clear(); }

private:
    bool m_Supported = true;
    std::vector<Played> m_Played;
};

} // namespace engine
