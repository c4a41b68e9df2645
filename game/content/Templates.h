#pragma once
// Object templates of the popcorn game, registered by name:
//   "Corn1"            the kernel (tag "Popcorn", layer 6, meshes "Kernel" and "Popcorn")
//   "Oil<L>"           an oil zone ("DeepFry") L units long, L in 4, 6, 8, 10, 12, 16, 20
//   "Gate"             a debuff gate ("Debuff")
//   "Refill<N>"        a refill station pouring N kernels, N in 100..800 by 50
//   "Tray<N>"          a tray needing N popped kernels, N in 25..1500 by 25
//   "Finish"           the finish line
//   "Burner"           decoration under oil zones (an ObjectDB entry)
//   "OilSplashBurst", "KernelSplash", "PopPuff"   one-shot particle effects
//   "BurstPopcorn"     a physical popped kernel for the success screen's burst
// Stations are level segments (they carry an HCLevelObject), placed by the
// level configuration with their contact edge at their position: they reach
// the ladle as the conveyor carries that edge to it.
namespace Popcorn::Content {

// Kernel geometry, used by the templates and the ladle.
inline constexpr float KERNEL_RADIUS = 0.12f;
inline constexpr float POPPED_RADIUS = 0.22f;

void RegisterTemplates();
// The effect templates above (RegisterTemplates registers them too).
void RegisterEffectTemplates();

} // namespace Popcorn::Content
