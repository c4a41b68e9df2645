#pragma once
// KernelPopEffect: a kernel's pop puff. Its kernel calls Popped() as it pops;
// the puff (template m_Effect, removed by its DestroyParticleAfter) plays once
// for the kernel's life, and only when the level's EffectBudget allows one
// now, so a full ladle popping at once shows a stream of puffs, not hundreds.
#include <string>

#include "engine/core/Math.h"
#include "zimra/effects/ParticleEffectManager.h"

namespace Popcorn {

class KernelPopEffect : public Zimra::Tech::ParticleEffectManager {
public:
    std::string m_Effect = "PopPuff";
    engine::Vector3 m_Offset{0, 0.1f, 0};

    void Popped();
};

} // namespace Popcorn
