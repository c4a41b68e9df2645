#pragma once
// NetworkManager: a connectivity test and the blocking no-network popup.
// While the popup shows, the game is frozen (time scale 0) and a routine
// re-tests reachability every m_NetworkCheckInterval seconds of real time,
// closing the popup (and unfreezing the game) once the device is online.
// The retry button's punch also runs in real time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class NetworkManager : public engine::Component, public IZimraManager {
public:
    // The retry button's rotation punch.
    static constexpr float RETRY_PUNCH_DEGREES = 15.0f;
    static constexpr float RETRY_PUNCH_SECONDS = 0.5f;
    static constexpr int RETRY_PUNCH_VIBRATO = 10;
    static constexpr float RETRY_PUNCH_ELASTICITY = 1.0f;

    // Authored.
    float m_NetworkCheckInterval = 2.0f;
    engine::Ref<engine::GameObject> m_Popup;
    engine::Ref<engine::ui::Button> m_RetryButton;

    void Init() override {}

    // Tests now and remembers the result.
    bool IsConnected();
    void ShowNoNetworkPopup();
    void CloseNoNetworkPopup();
    void HandleRetryBtnClick();

    bool LastResult() const { return m_IsConnected; }
    bool IsChecking() const { return bool(m_NetworkCheckCron); }

private:
    void _CheckInternet();
    engine::Routine NetworkCheck();
    void PunchRetryButton();

    engine::RoutineHandle m_NetworkCheckCron;
    bool m_IsConnected = true;
    engine::Tween m_RetryPunch;
};

} // namespace Zimra::Tech
