/*
 * Names the mode's layers and switches off collisions between pairs of them; it must run before
 * the scene relies on those layers.
 */
#include "game/forwardstack/ForwardStackLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace Popcorn::ForwardStack {

void SetUpLayers() {
    using engine::LayerMask;
    using engine::Physics;
    LayerMask::SetLayerName(LAYER_STACK_NODE, "StackNode");
    LayerMask::SetLayerName(LAYER_IDLE_NODE, "IdleNode");
    LayerMask::SetLayerName(LAYER_NORMAL_DEBUFF, "NormalDebuff");
    LayerMask::SetLayerName(LAYER_KILLER_DEBUFF, "KillerDebuff");
    LayerMask::SetLayerName(LAYER_SNATCH_DEBUFF, "SnatchDebuff");
    // Only the listed pairs are ignored. Stack nodes against idle nodes, and against the debuff
    // layers, are not touched here.
    Physics::IgnoreLayerCollision(LAYER_IDLE_NODE, LAYER_IDLE_NODE);
    Physics::IgnoreLayerCollision(LAYER_IDLE_NODE, LAYER_NORMAL_DEBUFF);
    Physics::IgnoreLayerCollision(LAYER_IDLE_NODE, LAYER_KILLER_DEBUFF);
    Physics::IgnoreLayerCollision(LAYER_STACK_NODE, LAYER_STACK_NODE);
}

} // namespace Popcorn::ForwardStack
