#include "zimra/ui/SettingsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace {

SettingsManager* Settings() {
    ZimraSDK* root = ZimraSDK::Instance();
    return root ? root->GetManager<SettingsManager>() : nullptr;
}

void ShowPictures(engine::Component& host, bool on) {
    engine::Transform* t = host.GetTransform();
    if (t->ChildCount() > 0) t->GetChild(0)->GetGameObject()->SetActive(on);
    if (t->ChildCount() > 1) t->GetChild(1)->GetGameObject()->SetActive(!on);
}

void Commit() {
    ZimraSDK* root = ZimraSDK::Instance();
    if (DBManager* db = root ? root->GetManager<DBManager>() : nullptr) db->CommitDB();
}

} // namespace

void HaptikController::Start() {
    m_SettingsManager = Settings();
    if (m_SettingsManager) isVibrationOn = m_SettingsManager->CanPlayHaptik();
    ShowPictures(*this, isVibrationOn);
}

void HaptikController::toggle() {
    isVibrationOn = !isVibrationOn;
    if (m_SettingsManager) {
        m_SettingsManager->SetCanPlayHaptik(isVibrationOn);
        Commit();
    }
    ShowPictures(*this, isVibrationOn);
}

void VolumeController::Start() {
    m_SettingsManager = Settings();
    if (m_SettingsManager) isMusicOn = m_SettingsManager->CanPlaySound();
    ShowPictures(*this, isMusicOn);
}

void VolumeController::Toggle() {
    isMusicOn = !isMusicOn;
    if (m_SettingsManager) {
        m_SettingsManager->SetCanPlaySound(isMusicOn);
        Commit();
    }
    ShowPictures(*this, isMusicOn);
}

} // namespace Zimra::Tech
