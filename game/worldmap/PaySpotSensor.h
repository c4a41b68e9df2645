#pragma once
// On a pay spot's trigger: the player (tag "Player") stepping on starts the
// pay spot's drain, stepping off ends it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zimra::Tech::IdleArcade {
class IUnlockTrigger;
}

namespace Popcorn::WorldMap {

// Whether a collider is the player's (its object or its body tagged "Player").
bool IsPlayerCollider(const engine::Collider& collider);

class PaySpotSensor : public engine::Component {
public:
    engine::Ref<Zimra::Tech::IdleArcade::IUnlockTrigger> m_Trigger;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    bool PlayerOnSpot() const { return m_Payers > 0; }

private:
    int m_Payers = 0;
};

} // namespace Popcorn::WorldMap
