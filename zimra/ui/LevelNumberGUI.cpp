/*
 * Fills the level number into the label on the same object, once, at Start.
 */
#include "zimra/ui/LevelNumberGUI.h"

#include <string>

#include "zimra/levels/Required.h"
#include "zimra/ui/CurrentLevel.h"

namespace Zimra::Tech {

void LevelNumberGUI::Start() {
    m_TMPro = GetComponent<engine::ui::Text>();
    engine::ui::Text& label = Required(m_TMPro, *this, "its text label");
    const std::string number = std::to_string(CurrentLevelNumber("LevelNumberGUI"));
    std::string text = label.GetText();
    // The search goes on behind the inserted number: "#-#" at level 12 becomes "12-#", then
    // "12-12".
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
        text.replace(at, 1, number);
    label.SetText(std::move(text));
}

} // namespace Zimra::Tech
