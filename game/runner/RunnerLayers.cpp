/*
 * Names the runner scene's three layers and makes the object layer ignore every layer but the
 * player's, its own included, so track objects pass through each other and the ground.
 */
#include "game/runner/RunnerLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace Popcorn::Runner {

void SetUpLayers() {
    engine::LayerMask::SetLayerName(LAYER_RUNNER_GROUND, "RunnerGround");
    engine::LayerMask::SetLayerName(LAYER_RUNNER_OBJECT, "RunnerObject");
    engine::LayerMask::SetLayerName(LAYER_RUNNER_PLAYER, "RunnerPlayer");
    // Track objects only meet the runner.
    for (int layer = 0; layer < engine::LayerMask::LAYER_COUNT; ++layer)
        engine::Physics::IgnoreLayerCollision(LAYER_RUNNER_OBJECT, layer, layer != LAYER_RUNNER_PLAYER);
}

} // namespace Popcorn::Runner
