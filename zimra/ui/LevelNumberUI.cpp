/*
 * Writes the level number into a bound label on every enable, so a reopened screen is current.
 */
#include "zimra/ui/LevelNumberUI.h"

#include <string>

#include "zimra/levels/Required.h"
#include "zimra/ui/CurrentLevel.h"

namespace Zimra::Tech {

void LevelNumberUI::OnEnable() {
    Required(m_LevelTM, *this, "m_LevelTM").SetText("Level " + std::to_string(CurrentLevelNumber("LevelNumberUI")));
}

} // namespace Zimra::Tech
