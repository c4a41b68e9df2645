/*
 * Limits effect starts by a minimum gap per kind, and lends effects a separate random stream by
 * exchanging it with the engine's source while a scope lasts.
 */
#include "game/popcorn/EffectBudget.h"

#include <utility>

#include "engine/core/Time.h"

using namespace engine;

namespace Popcorn {

bool EffectBudget::Allow(Kind kind) {
    float& last = m_Last[size_t(kind)];
    const float now = Time::time();
    // A refused request leaves the clock alone: after a pop at 1.00 s, 1.03 is refused and 1.05
    // passes.
    if (now - last < GAP[size_t(kind)]) return false;
    last = now;
    return true;
}

EffectBudget::Swap::Swap(EffectBudget& b) : budget(b) {
    // Seeded from the run's stream without drawing from it.
    if (!budget.m_Seeded) budget.m_Random.Seed(Random::Source().State() ^ 0xEFFEC75ull);
    budget.m_Seeded = true;
    std::swap(Random::Source(), budget.m_Random);
}

EffectBudget::Swap::~Swap() { std::swap(Random::Source(), budget.m_Random); }

} // namespace Popcorn
