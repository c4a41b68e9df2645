/*
 * Runs a burst as a routine: each pass creates one object, pushes it and announces it, then waits
 * before the next. Listeners run inside that pass, so they get an object that is already placed
 * and has its forces applied.
 */
#include "zimra/effects/RBBasedStylishInstantiator.h"

#include <stdexcept>

#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace Zimra::Tech {

void RBBasedStylishInstantiator::HandleInstantiate() { StartRoutine(SpawnAll()); }

Routine RBBasedStylishInstantiator::SpawnAll() {
    for (int i = 0; i < ObjectCount; ++i) {
        SpawnOne();
        // The first wait is zero and each later one grows: with a delay of 0.1, four objects
        // appear at 0, 0, 0.1 and 0.3 s.
        co_await Wait(DelayBetweenSpawns * float(i));
    }
}

Vector3 RBBasedStylishInstantiator::RandomFactors() const {
    float x = Random::Range(m_XForceMinMax.x, m_XForceMinMax.y);
    float y = Random::Range(m_YForceMinMax.x, m_YForceMinMax.y);
    float z = Random::Range(m_ZForceMinMax.x, m_ZForceMinMax.y);
    return {x, y, z};
}

void RBBasedStylishInstantiator::SpawnOne() {
    GameObject* go = Prefabs::Instantiate(Prefab);
    go->GetTransform()->SetPosition(GetTransform()->Position());
    auto* body = go->GetComponent<Rigidbody>();
    if (!body) throw std::runtime_error("RBBasedStylishInstantiator: template \"" + Prefab + "\" has no Rigidbody");
    body->AddForce(RandomFactors() * m_Force);
    body->AddTorque(RandomFactors() * m_Torque);
    OnInstantiationDone.Invoke(go);
}

} // namespace Zimra::Tech
