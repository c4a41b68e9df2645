#pragma once
// For targets whose reader builds objects: one headless engine for the whole
// run, with the game's object templates registered, and a scene emptied
// after every input, objects kept across scene loads too; an object that
// outlives that is a fault.
#include <functional>

namespace Fuzz {

// Runs `build` inside the engine; whatever it leaves in the scene is
// destroyed before the next input.
void InScene(const std::function<void()>& build);

} // namespace Fuzz
