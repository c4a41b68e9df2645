/*
 * Gives the vibration and sound switches one shared path for finding, flipping and showing a
 * setting. Each Start keeps the settings manager and copies the stored value into the switch's own
 * flag. A toggle changes that flag first, then passes it to the manager, the store and the
 * pictures. At a toggle the two switches differ only in the flag and the setter they hand to
 * FlipSetting.
 */
#include "zimra/ui/SettingsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace detail {

SettingsManager* FindSettings() {
    ZimraSDK* root = ZimraSDK::Instance();
    return root ? root->GetManager<SettingsManager>() : nullptr;
}

void ShowSwitch(engine::Component& host, bool on) {
    engine::Transform* t = host.GetTransform();
    // Each child is tested for separately, so a switch with only the first picture simply hides it
    // when off.
    if (t->ChildCount() > 0) t->GetChild(0)->GetGameObject()->SetActive(on);
    if (t->ChildCount() > 1) t->GetChild(1)->GetGameObject()->SetActive(!on);
}

void FlipSetting(engine::Component& host, bool& value, SettingsManager* settings,
                 void (SettingsManager::*write)(bool)) {
    value = !value;
    // Without a settings manager the switch still flips and shows its new state, but nothing is
    // stored.
    if (settings) {
        (settings->*write)(value);
        // The store reaches the disk only at its next commit; a switch is
        // rare and the player expects it to stick even if the game is closed.
        ZimraSDK* root = ZimraSDK::Instance();
        if (DBManager* db = root ? root->GetManager<DBManager>() : nullptr) db->CommitDB();
    }
    ShowSwitch(host, value);
}

} // namespace detail

void HaptikController::Start() {
    m_SettingsManager = detail::FindSettings();
    if (m_SettingsManager) isVibrationOn = m_SettingsManager->CanPlayHaptik();
    detail::ShowSwitch(*this, isVibrationOn);
}

void HaptikController::toggle() {
    detail::FlipSetting(*this, isVibrationOn, m_SettingsManager, &SettingsManager::SetCanPlayHaptik);
}

void VolumeController::Start() {
    m_SettingsManager = detail::FindSettings();
    if (m_SettingsManager) isMusicOn = m_SettingsManager->CanPlaySound();
    detail::ShowSwitch(*this, isMusicOn);
}

void VolumeController::Toggle() {
    detail::FlipSetting(*this, isMusicOn, m_SettingsManager, &SettingsManager::SetCanPlaySound);
}

} // namespace Zimra::Tech
