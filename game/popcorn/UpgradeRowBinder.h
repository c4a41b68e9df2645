#pragma once
// UpgradeRowBinder: shows the upgrade system's row (a canvas of the
// persistent SDK root) while the level scene's start screen is up, and hides
// it with the scene. The start button announces OnGameStart through
// GameStarted(), on which the row hides itself.
#include "engine/core/Core.h"

namespace Popcorn {

class UpgradeRowBinder : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Bound to the start button.
    static void GameStarted();
};

} // namespace Popcorn
