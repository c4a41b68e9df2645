#pragma once
// EffectBudget: how often the level's small effects (pop puffs, oil splashes)
// may start, and the random stream they draw from. A ladle dipping 700
// kernels at once shows a few splashes, not 700; and since effects take no
// numbers from the gameplay stream, showing them never changes how a level
// plays (a run still replays from its seed). One per engine:
// Engine::Get().Service<EffectBudget>().
#include <array>
#include <limits>

#include "engine/core/Random.h"

namespace Popcorn {

class EffectBudget {
public:
    enum class Kind { Pop, KernelSplash, LadleSplash, Count };
    // Shortest gap between two effects of a kind, game seconds.
    static constexpr std::array<float, size_t(Kind::Count)> GAP{0.04f, 0.1f, 0.3f};

    // True (and the kind's clock restarts) when an effect of the kind may start now.
    bool Allow(Kind kind);

    // Runs f with the effects' stream standing in for the engine's random source.
    template <class F>
    void WithOwnRandom(F&& f) {
        Swap swap(*this);
        f();
    }

private:
    struct Swap {
        explicit Swap(EffectBudget& b);
        ~Swap();
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;
        EffectBudget& budget;
    };

    std::array<float, size_t(Kind::Count)> m_Last{-std::numeric_limits<float>::infinity(),
                                                  -std::numeric_limits<float>::infinity(),
                                                  -std::numeric_limits<float>::infinity()};
    engine::RandomSource m_Random;
    bool m_Seeded = false;
};

} // namespace Popcorn
