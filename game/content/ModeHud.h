#pragma once
// The HUD every scene besides the splash shows: the coin panel (bound to the
// persistent currency manager), the scene's title and, outside the level
// scene, a BACK button to it. Scenes add their own widgets under the canvas.
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Popcorn::Content {

struct ModeHud {
    engine::GameObject* canvas = nullptr;
    engine::Transform* topBar = nullptr;
    engine::Component* currencyPanel = nullptr;  // a CurrencyPanelUI
    engine::ui::Text* title = nullptr;
    engine::ui::Button* back = nullptr;
};

// Opens a scene of the build list through the screen manager by its build
// index, the switch that commits the save first (switching by name does not);
// without an SDK root it loads the scene directly.
void SwitchToScene(std::string_view name);

// The simulated ad network's placeholder ad (a canvas above everything),
// shown by SimulatedAdOverlay with --ads simulated.
void BuildSimulatedAdCanvas();

// The coin panel at the top right of parent (a CurrencyPanelUI).
engine::Component* BuildCoinPanel(engine::Transform* parent);

// A screen canvas "HUD" with the coin panel, the title and BACK (loads the
// level scene through the screen manager, which commits the save first).
ModeHud BuildModeHud(std::string title);

} // namespace Popcorn::Content
