/*
 * Collects the instance ids of popcorn objects that enter the trigger.
 */
#include "game/drawing/BowlCounter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Popcorn::Drawing {

void BowlCounter::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.GetGameObject();
    // Colliders of one rigidbody resolve to the body's object, so they share one id.
    if (auto* body = other.AttachedRigidbody()) go = body->GetGameObject();
    if (go->CompareTag("Popcorn")) m_Seen.insert(go->GetInstanceID());
}

} // namespace Popcorn::Drawing
