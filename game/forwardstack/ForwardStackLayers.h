#pragma once
// Layers of the forward-stack scene. The popcorn scene's layer matrix owns
// 6 to 8 in this game (its sensor meets only layer 0), so the chain uses
// layers of its own; every node, obstacle and buff is authored with these.
namespace Popcorn::ForwardStack {

inline constexpr int LAYER_STACK_NODE = 16;
inline constexpr int LAYER_IDLE_NODE = 17;
inline constexpr int LAYER_NORMAL_DEBUFF = 18;
inline constexpr int LAYER_KILLER_DEBUFF = 19;
inline constexpr int LAYER_SNATCH_DEBUFF = 20;

// Names and the pairs that never need to meet (idle nodes among themselves
// and with obstacles, chain nodes among themselves).
void SetUpLayers();

} // namespace Popcorn::ForwardStack
