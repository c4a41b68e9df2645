#pragma once
// CheatMenuUI: the developer menu. A drop-down of the shipped levels (after
// its placeholder, option 0) stores the chosen level's asset name as the
// level override (stored preference KEY_OVERRIDE_LEVEL_STRING), which the
// level manager plays from the next level load on; a button clears the
// override, another wipes every stored preference the game keeps (and the
// settings record), logging what it cleared. m_EventLogger shows one line
// of feedback.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "zimra/levels/HCLevelConfig.h"

namespace Zimra::Tech {

class CheatMenuUI : public engine::Component {
public:
    static constexpr const char* SELECT_A_LEVEL = "Select a level to override";
    static constexpr const char* OVERRIDE_SET = "Set an override for level - ";
    static constexpr const char* PREFERENCES_CLEARED = "Stored preferences cleared";

    // Authored.
    engine::Ref<engine::ui::InputField> m_EventLogger;
    engine::Ref<engine::ui::Dropdown> m_LevelDropdown;
    // The level list whose levels the drop-down offers.
    std::string m_LevelList = "levels/level_list.json";

    std::vector<std::shared_ptr<const HCLevelConfig>> m_LevelConfigs;

    void Start() override;

    void OverrideLevel();
    void ResetOverrideLevel();
    void ClearStoredPreferences();
    void OnDropDownValueChange(int) {}

    // The keys the last ClearStoredPreferences removed.
    const std::vector<std::string>& LastClearedKeys() const { return m_LastCleared; }

private:
    void Tell(const std::string& message);

    std::vector<std::string> m_LastCleared;
};

} // namespace Zimra::Tech
