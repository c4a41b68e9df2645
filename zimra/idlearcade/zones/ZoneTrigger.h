#pragma once
// ZoneTrigger: on a zone's trigger collider; passes a player's entry and exit
// on to the zone with the designer's message.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/zones/IZone.h"

namespace Zimra::Tech {

class ZoneTrigger : public engine::Component {
public:
    engine::Ref<IZone> m_Zone;
    std::string m_Message;

    IZone* Zone() const { return m_Zone.Get(); }
    void StartInteraction(IdleArcadePlayer& player) {
        if (m_Zone) m_Zone->StartInteraction(player, m_Message);
    }
    void EndInteraction(IdleArcadePlayer& player) {
        if (m_Zone) m_Zone->EndInteraction(player, m_Message);
    }
};

} // namespace Zimra::Tech
