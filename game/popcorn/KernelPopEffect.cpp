/*
 * Starts a kernel's puff at its current position when the shared budget allows it.
 */
#include "game/popcorn/KernelPopEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/popcorn/EffectBudget.h"

using namespace engine;

namespace Popcorn {

void KernelPopEffect::Popped() {
    // Checked before the budget, so a kernel that has already puffed does not take another's turn.
    if (playedOnce) return;
    EffectBudget& budget = Engine::Get().Service<EffectBudget>();
    if (!budget.Allow(EffectBudget::Kind::Pop)) return;
    const Vector3 at = GetTransform()->Position();
    budget.WithOwnRandom([&] { InstantiateAndPlayOnce(m_Effect, at, m_Offset); });
}

} // namespace Popcorn
