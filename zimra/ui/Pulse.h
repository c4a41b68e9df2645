#pragma once
// Pulse: a looping pulse of a flat UI element's scale, built on its first
// frame: to scaleUpTo over scaleUpTime, then to scaleDownTo over
// scaleDownTime, LOOPS times from the start. Z scale becomes 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Zimra::Tech {

class Pulse : public engine::Component {
public:
    static constexpr int LOOPS = 1000;

    // Authored.
    engine::Vector2 scaleUpTo{1.1f, 1.1f};
    float scaleUpTime = 0.5f;
    engine::Vector2 scaleDownTo{1, 1};
    float scaleDownTime = 0.5f;

    void Start() override;
    const engine::Sequence& PulseSequence() const { return m_Sequence; }

private:
    engine::Sequence m_Sequence;
};

} // namespace Zimra::Tech
