#pragma once
// Layers of the runner scene (clear of the popcorn scene's 6 to 8).
namespace Popcorn::Runner {

inline constexpr int LAYER_RUNNER_GROUND = 21;
inline constexpr int LAYER_RUNNER_OBJECT = 22;
inline constexpr int LAYER_RUNNER_PLAYER = 23;

inline constexpr float TRACK_WIDTH = 4.4f;

void SetUpLayers();

} // namespace Popcorn::Runner
