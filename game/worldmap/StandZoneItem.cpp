/*
 * Passes the player's entry into and exit from a trigger on to the zone item behind it, once per
 * collider, and does nothing while the zone collider or its item is unset.
 */
#include "game/worldmap/StandZoneItem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/worldmap/PaySpotSensor.h"

namespace Popcorn::WorldMap {

void ZoneUseSensor::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other) && m_ZoneCollider && m_ZoneCollider->ZoneItem()) m_ZoneCollider->ZoneItem()->BeginZoneInteraction();
}

void ZoneUseSensor::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other) && m_ZoneCollider && m_ZoneCollider->ZoneItem()) m_ZoneCollider->ZoneItem()->EndZoneInteraction();
}

} // namespace Popcorn::WorldMap
