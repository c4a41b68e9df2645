#pragma once
// Feeds the pointer like a player: taps the start button when the start
// screen shows, then holds and releases as an Autopilot decides. Call Feed()
// once before each engine frame; works in a window and headless alike.
#include "engine/core/Core.h"
#include "game/popcorn/Autopilot.h"

namespace Popcorn {

class AutoplayInput {
public:
    explicit AutoplayInput(Autopilot pilot) : m_Pilot(pilot) {}

    void Feed();
    bool Tapped() const { return m_Tapped; }
    bool Holding() const { return m_Held; }

private:
    Autopilot m_Pilot;
    int m_TapPhase = 0;  // 0 waiting, 1 pressed, 2 done
    bool m_Tapped = false;
    bool m_Held = false;
    engine::Vector2 m_Touch{0};
};

} // namespace Popcorn
