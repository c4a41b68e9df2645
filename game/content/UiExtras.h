#pragma once
// The leaderboard, the developer menu, the tutorial hand, the stars of the
// success screen, the fail screen's grey filter and the MODES list: widgets
// that scenes get with one call each.
#include "engine/core/Core.h"

namespace Zimra::Tech {
class ZimraSDK;
}

namespace Popcorn::Content {

inline constexpr const char* LEADERBOARD_ROW = "LeaderBoardRow";

// The leaderboard manager on an SDK root being built (before RefreshManagersList).
void AddLeaderBoard(Zimra::Tech::ZimraSDK* root);

// The level scene's extras, given its HUD canvas (with "StartPanel",
// "SuccessPanel", "FailPanel" and the "HoldPrompt"): LEADERBOARD and MODES
// buttons with their popups, the stars band and rank change on success, the
// grey filter on failure, the level-1 tutorial hand and the developer menu.
void AddLevelExtras(engine::Transform* hudCanvas);

// The developer menu (its own canvas, hidden) and the five-second long press
// on any control of the scene that opens it.
void AddDeveloperMenu(engine::Transform* hudCanvas);

// A spinner (RotateTransform) for a loading screen.
void AddLoadingSpinner(engine::Transform* canvas, engine::Vector2 position);

// The slider hint (HandSliderUI) for steering modes: a track along the
// bottom of the screen whose hand follows the finger while it is down.
void AddSliderHint(engine::Transform* canvas);

} // namespace Popcorn::Content
