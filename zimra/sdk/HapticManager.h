#pragma once
// HapticManager: device haptics by kind, honouring the vibration switch
// (read at every request) and a cool-down: after a haptic plays, requests
// are dropped for 0.25 s of game time (longer in real time while the game is
// slowed). Transient haptics follow the switch as it was on the first frame
// and have no cool-down.
#include "engine/core/Component.h"
#include "engine/platform/Haptics.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

using HapticKind = engine::HapticKind;

class SettingsManager;

class HapticManager : public engine::Component, public IZimraManager {
public:
    static constexpr float COOL_DOWN_SECONDS = 0.25f;

    void Init() override;
    void Start() override;
    void OnDisable() override;

    void PlayHaptic(HapticKind type);
    void PlayTansientHaptic(float intensity, float sharpness);

    bool IsCooledDown() const { return m_IsCooledDown; }

private:
    engine::Routine CoolDown();

    bool m_CanPlayHaptik = false;
    SettingsManager* m_SettingsManager = nullptr;
    bool m_IsCooledDown = true;
};

} // namespace Zimra::Tech
