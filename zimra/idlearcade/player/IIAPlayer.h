#pragma once
// IIAPlayer: the bare shape of an idle-arcade player: it notices zone
// triggers (a ZoneTrigger on a collider of m_ZoneTriggerLayer) and does
// nothing more. Nothing derives from it; IdleArcadePlayer is the player.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "zimra/idlearcade/zones/ZoneTrigger.h"

namespace Zimra::Tech {

class IIAPlayer : public engine::Component {
public:
    int m_ZoneTriggerLayer = 31;

    void OnTriggerEnter(engine::Collider& other) override { Look(other); }
    void OnTriggerExit(engine::Collider& other) override { Look(other); }

protected:
    ZoneTrigger* Look(engine::Collider& other) const {
        engine::GameObject* go = other.GetGameObject();
        return go->GetLayer() == m_ZoneTriggerLayer ? go->GetComponent<ZoneTrigger>() : nullptr;
    }
};

} // namespace Zimra::Tech
