#pragma once
// The HUD's settings pop-out: a gear button at `position` (anchored to the
// top-left corner of parent, 90x90) that opens a small panel below it with
// the vibration and sound switches. It also makes sure the game's sounds
// are loaded (the sound switch has to mean something in every scene).
#include "engine/core/Core.h"

namespace Popcorn::Content {

engine::GameObject* BuildSettingsPopOut(engine::Transform* parent, engine::Vector2 position);

// The persistent sound manager with every sound of the module configuration
// ("sounds/<name>.wav"), and the button tap sounds; once per run.
void EnsureGameAudio();

} // namespace Popcorn::Content
