/*
 * Lets a developer pick a level override and wipe stored data from a menu. Start fills
 * m_LevelConfigs and the drop-down in the same order, and OverrideLevel relies on that to turn the
 * chosen option back into a level. The choice is stored by name, so Start can find it again and
 * preselect it. Feedback goes through Tell, which does nothing without a logger.
 */
#include "zimra/ui/CheatMenuUI.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/LevelListSO.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EnumText.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void CheatMenuUI::Start() {
    m_LevelConfigs.clear();
    auto list = engine::Assets::Load<LevelListSO>(m_LevelList);
    for (const auto& level : list->Levels) m_LevelConfigs.push_back(level.Shared());
    const std::string stored = SdkPlatform::Services().Prefs().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "");
    engine::ui::Dropdown* dropdown = m_LevelDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> names;
    int selected = 0;
    for (size_t k = 0; k < m_LevelConfigs.size(); ++k) {
        names.push_back(GameLevelManager::LevelName(*m_LevelConfigs[k]));
        // Option 0 is the placeholder, so level k sits at option k + 1. A stored name that matches
        // no level leaves the placeholder selected.
        if (!stored.empty() && names.back() == stored) selected = int(k) + 1;
    }
    dropdown->AddOptions(names);
    // Set without notifying, so restoring the stored choice is not reported as a new one.
    dropdown->SetValueWithoutNotify(selected);
}

void CheatMenuUI::Tell(const std::string& message) {
    if (m_EventLogger) m_EventLogger->SetText(message);
}

void CheatMenuUI::OverrideLevel() {
    const int option = m_LevelDropdown ? m_LevelDropdown->Value() : 0;
    // With three levels, options 1 to 3 are valid and option 2 picks m_LevelConfigs[1]. Zero and
    // negative values are rejected before the cast to size_t, where a negative would turn into a
    // huge number.
    if (option <= 0 || size_t(option) > m_LevelConfigs.size()) {
        Tell(SELECT_A_LEVEL);
        return;
    }
    const std::string name = GameLevelManager::LevelName(*m_LevelConfigs[size_t(option - 1)]);
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    prefs.SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, name);
    prefs.Save();
    Tell(OVERRIDE_SET + name);
}

void CheatMenuUI::ResetOverrideLevel() {
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    prefs.DeleteKey(Constants::KEY_OVERRIDE_LEVEL_STRING);
    prefs.Save();
}

void CheatMenuUI::ClearStoredPreferences() {
    // Every key in the store goes (coins, stars, shop ownership, palette,
    // the override, whatever a module added), not a fixed list that new
    // modules would outgrow; the managers that keep a copy read again.
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    // The keys are copied before DeleteAll, since afterwards there would be nothing left to list.
    m_LastCleared = prefs.Keys();
    prefs.DeleteAll();
    prefs.Save();
    std::string cleared;
    for (const std::string& key : m_LastCleared) cleared += (cleared.empty() ? "" : ", ") + key;
    // Without an SDK root the preferences are still cleared; only the steps that need a manager
    // are skipped.
    ZimraSDK* root = ZimraSDK::RecordedInstance();
    DBManager* db = root ? root->GetManager<DBManager>() : nullptr;
    if (db && db->IsInitialized() && db->HasKey(SettingsManager::GAME_SETTING_PAYLOAD_KEY)) {
        db->DeletePayload(SettingsManager::GAME_SETTING_PAYLOAD_KEY);
        db->CommitDB();
        cleared += std::string(cleared.empty() ? "" : ", ") + "the settings record " +
                   std::string(SettingsManager::GAME_SETTING_PAYLOAD_KEY);
    }
    // The managers start over only after the stored data is gone, or they could read the old
    // values back.
    if (SettingsManager* settings = root ? root->GetManager<SettingsManager>() : nullptr) settings->Init();
    if (CurrencyManager* currency = root ? root->GetManager<CurrencyManager>() : nullptr) {
        currency->Init();
        // Raised once for each currency so that listeners, such as the CoinsCount label, redraw
        // with the new balance.
        for (Bindings::Currency c : EnumValues<Bindings::Currency>()) currency->OnCurrencyUpdated.Invoke(c);
    }
    engine::Log::Info("Developer menu cleared the stored preferences: " + (cleared.empty() ? "none were set" : cleared));
    Tell(PREFERENCES_CLEARED);
}

} // namespace Zimra::Tech
