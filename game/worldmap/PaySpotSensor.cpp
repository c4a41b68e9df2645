/*
 * Counts the player's colliders on a pay spot and turns that count into one start and one end of
 * the unlock, so a player with several colliders does not start it twice.
 */
#include "game/worldmap/PaySpotSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"

namespace Popcorn::WorldMap {

bool IsPlayerCollider(const engine::Collider& other) {
    if (other.GetGameObject()->CompareTag(PAYER_TAG)) return true;
    const engine::Rigidbody* body = other.AttachedRigidbody();
    return body && body->GetGameObject()->CompareTag(PAYER_TAG);
}

void PaySpotSensor::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (m_Payers++ == 0 && m_Trigger) m_Trigger->StartUnlock();
}

void PaySpotSensor::OnTriggerExit(engine::Collider& other) {
    // An exit that arrives after OnDisable has reset the count must not take it below zero.
    if (!IsPlayerCollider(other) || m_Payers == 0) return;
    if (--m_Payers == 0 && m_Trigger) m_Trigger->EndUnlock();
}

// The spot switches off when its group unlocks; whoever stood there has left it.
void PaySpotSensor::OnDisable() {
    if (m_Payers > 0 && m_Trigger) m_Trigger->EndUnlock();
    m_Payers = 0;
}

} // namespace Popcorn::WorldMap
