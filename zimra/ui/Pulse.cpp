/*
 * Chains the two scale tweens into one sequence; with the default times a loop lasts 0.5 + 0.5 = 1
 * second.
 */
#include "zimra/ui/Pulse.h"

namespace Zimra::Tech {

void Pulse::Start() {
    engine::Transform* t = GetTransform();
    m_Sequence = engine::Sequence::Create();
    m_Sequence.Append(engine::Tween::Scale(t, {scaleUpTo.x, scaleUpTo.y, 0}, scaleUpTime))
        .Append(engine::Tween::Scale(t, {scaleDownTo.x, scaleDownTo.y, 0}, scaleDownTime));
    m_Sequence.SetLoops(LOOPS, engine::LoopType::Restart).SetTarget(this);
}

} // namespace Zimra::Tech
