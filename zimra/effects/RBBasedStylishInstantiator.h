#pragma once
// RBBasedStylishInstantiator: spawns Prefab ObjectCount times at its own
// position, one after another with growing waits (the burst starts fast and
// slows down: object k appears DelayBetweenSpawns * k * (k - 1) / 2 s after
// the first), and pushes each with a random force and torque once. The
// template must carry a Rigidbody.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "zimra/effects/IStylishInstantiator.h"

namespace Zimra::Tech {

class RBBasedStylishInstantiator : public IStylishInstantiator {
public:
    engine::Vector2 m_XForceMinMax{0, 0};
    engine::Vector2 m_YForceMinMax{2, 10};
    engine::Vector2 m_ZForceMinMax{0, 0};
    float m_Force = 20;
    float m_Torque = 20;

protected:
    void HandleInstantiate() override;

private:
    engine::Routine SpawnAll();
    void SpawnOne();
    engine::Vector3 RandomFactors() const;
};

} // namespace Zimra::Tech
