/*
 * Turns the autopilot's wish into pointer events. The start button is tapped over two calls,
 * pressed in one and released in the next, and from then on an event is sent only when the wish
 * changes.
 */
#include "game/popcorn/AutoplayInput.h"

#include "engine/ui/RectTransform.h"
#include "game/popcorn/CornMaster.h"

using namespace engine;

namespace Popcorn {

void AutoplayInput::Feed() {
    if (m_TapPhase == 0) {
        GameObject* button = GameObject::Find("StartButton");
        auto* rt = button ? dynamic_cast<ui::RectTransform*>(button->GetTransform()) : nullptr;
        // The phase stays 0 until the button exists, so the search repeats on the next call.
        if (!rt) return;
        auto c = rt->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the button's centre.
        m_Touch = Vector2((c[0] + c[2]) * 0.5f);
        InputFeed::Pointer(0, PointerPhase::Down, m_Touch);
        m_TapPhase = 1;
        return;
    }
    if (m_TapPhase == 1) {
        InputFeed::Pointer(0, PointerPhase::Up, m_Touch);
        m_TapPhase = 2;
        m_Tapped = true;
        // Later holds land in the middle of the screen, away from the HUD.
        m_Touch = {Screen::Width() * 0.5f, Screen::Height() * 0.4f};
        return;
    }
    bool want = m_Pilot.WantsHold();
    if (want && !m_Held) InputFeed::Pointer(0, PointerPhase::Down, m_Touch);
    if (!want && m_Held) InputFeed::Pointer(0, PointerPhase::Up, m_Touch);
    // Remembering the last state keeps Down and Up strictly alternating.
    m_Held = want;
}

} // namespace Popcorn
