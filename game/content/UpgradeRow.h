#pragma once
// The upgrades of the game: the start screen's row (UpgradeSystemManager,
// with its own canvas under the persistent SDK root) and the keyed upgrade
// model of the idle-arcade mode (UpgradeManager), and their templates.
#include "engine/ui/Button.h"

namespace Zimra::Tech {
class ZimraSDK;
}

namespace Popcorn::Content {

inline constexpr const char* UPGRADE_ROW_ASSET = "upgrades/start_row.json";
inline constexpr const char* IDLE_ARCADE_UPGRADES_ASSET = "upgrades/idle_arcade_upgrades.json";

// Adds both managers to the root being built (after the level manager).
void AddUpgradeManagers(Zimra::Tech::ZimraSDK& sdk);
// The level scene's side: the row shows with the start screen and hides on
// the start button; the upgrades' effects on the level and its coins.
void BuildUpgradeRow(engine::ui::Button* startButton);

} // namespace Popcorn::Content
