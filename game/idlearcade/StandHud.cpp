/*
 * Builds the line from the world's numbers at each update once the world is ready, and passes it
 * on when it differs from the last one sent.
 */
#include "game/idlearcade/StandHud.h"

#include "game/idlearcade/StandWorld.h"

namespace Popcorn::IdleArcade {

void StandCounter::Update() {
    if (!m_World || !m_Text || !m_World->Ready()) return;
    std::string text = "WORLD " + std::to_string(m_World->WorldNumber()) + "   ZONES " + std::to_string(m_World->ZonesUnlocked()) +
                       "/" + std::to_string(m_World->ZoneCount()) + "   SERVED " + std::to_string(m_World->CustomersServed());
    if (text == m_Shown) return;
    m_Shown = text;
    m_Text->SetText(text);
}

} // namespace Popcorn::IdleArcade
