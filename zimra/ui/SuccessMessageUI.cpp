/*
 * Fetches the label first, then chooses its text by the current level's number.
 */
#include "zimra/ui/SuccessMessageUI.h"

#include "engine/core/Random.h"
#include "zimra/levels/Required.h"
#include "zimra/ui/CurrentLevel.h"

namespace Zimra::Tech {

void SuccessMessageUI::OnEnable() {
    engine::ui::Text& label = Required(m_MessageTM, *this, "m_MessageTM");
    if (CurrentLevelNumber("SuccessMessageUI") <= 2) {
        label.SetText("AMAZING!");
    } else if (!m_Appreciations.empty()) {
        // The index has to stay below the list's size: 0 to 7 for the eight default entries.
        label.SetText(m_Appreciations[size_t(engine::Random::Range(0, int(m_Appreciations.size())))]);
    }
}

} // namespace Zimra::Tech
