/*
 * Forwards finger events to the virtual callbacks, updating the stored state first so that an
 * override already sees the new flag.
 */
#include "zimra/input/TouchBasedBehaviour.h"

namespace Zimra::Tech {

void TouchBasedBehaviour::OnEnable() {
    m_Listeners.Add(
        [this](const engine::Finger& f) {
            m_IsFingerDown = true;
            m_Finger = f;
            OnFingerDown(f);
        },
        {},
        [this](const engine::Finger& f) {
            m_IsFingerDown = false;
            OnFingerUp(f);
        });
}

void TouchBasedBehaviour::OnDisable() { m_Listeners.Remove(); }

} // namespace Zimra::Tech
