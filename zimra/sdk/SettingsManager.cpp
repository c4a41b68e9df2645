/*
 * Loads the settings record from the payload store, writes it back whole on each switch change,
 * and shows or hides the popup if one is assigned.
 */
#include "zimra/sdk/SettingsManager.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

// Must run before either setter, since Store uses m_DBManager, which is null until here.
void SettingsManager::Init() {
    m_DBManager = ZimraSDK::Instance()->GetManager<DBManager>();
    m_Payload = m_DBManager->GetPayload(GAME_SETTING_PAYLOAD_KEY, Payload{});
}

void SettingsManager::SetCanPlayHaptik(bool value) {
    m_Payload.PlayHaptic = value;
    Store();
}

void SettingsManager::SetCanPlaySound(bool value) {
    m_Payload.PlaySound = value;
    Store();
}

void SettingsManager::Store() { m_DBManager->SetPayload(GAME_SETTING_PAYLOAD_KEY, m_Payload); }

void SettingsManager::ShowPopup() {
    if (m_Popup) m_Popup->SetActive(true);
}

void SettingsManager::HidePopup() {
    if (m_Popup) m_Popup->SetActive(false);
}

} // namespace Zimra::Tech
