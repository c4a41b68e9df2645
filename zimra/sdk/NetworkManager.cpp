/*
 * Tests reachability and holds the game frozen behind a popup until the device is online. Showing
 * the popup starts a polling routine; either that routine or a successful retry click closes it,
 * and both go through CloseNoNetworkPopup.
 */
#include "zimra/sdk/NetworkManager.h"

#include "engine/core/Time.h"

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

bool NetworkManager::IsConnected() {
    _CheckInternet();
    return m_IsConnected;
}

void NetworkManager::_CheckInternet() { m_IsConnected = SdkPlatform::Services().Reachability().IsReachable(); }

void NetworkManager::ShowNoNetworkPopup() {
    if (m_Popup) m_Popup->SetActive(true);
    // Showing the popup again restarts the wait instead of leaving two polling loops running.
    if (m_NetworkCheckCron) StopRoutine(m_NetworkCheckCron);
    m_NetworkCheckCron = StartRoutine(NetworkCheck());
    engine::Time::SetTimeScale(0.0f);
}

void NetworkManager::CloseNoNetworkPopup() {
    if (m_Popup) m_Popup->SetActive(false);
    if (m_NetworkCheckCron) StopRoutine(m_NetworkCheckCron);
    m_NetworkCheckCron = {};
    // Sets normal speed, not the scale in force before the popup, so a slow motion active at that
    // time is not resumed.
    engine::Time::SetTimeScale(1.0f);
}

void NetworkManager::HandleRetryBtnClick() {
    PunchRetryButton();
    if (IsConnected()) CloseNoNetworkPopup();
}

engine::Routine NetworkManager::NetworkCheck() {
    for (;;) {
        // Game time stands still at scale 0, so a wait in game time would not end.
        co_await engine::WaitRealtime(m_NetworkCheckInterval);
        _CheckInternet();
        if (m_IsConnected && m_Popup && m_Popup->ActiveSelf()) {
            CloseNoNetworkPopup();
            co_return;
        }
    }
}

void NetworkManager::PunchRetryButton() {
    if (!m_RetryButton) return;
    // A click during a punch first puts the button back where it was.
    m_RetryPunch.Kill(true);
    m_RetryPunch = engine::Tween::PunchRotation(m_RetryButton->GetTransform(), {0, 0, RETRY_PUNCH_DEGREES},
                                                RETRY_PUNCH_SECONDS, RETRY_PUNCH_VIBRATO, RETRY_PUNCH_ELASTICITY)
                       .SetRealtime();
}

} // namespace Zimra::Tech
