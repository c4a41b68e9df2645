/*
 * Turns the base handler's swipe into a steering vector on the ground plane, no longer than 1.
 */
#include "game/sandbox/DragSteeringInputHandler.h"

#include <glm/geometric.hpp>

namespace Popcorn::Sandbox {

engine::Vector3 DragSteeringInputHandler::SwipeScaledDelta() const {
    if (!m_IsFingerDown || m_Finger.startedOverGui || m_DragRadius <= 0) return engine::Vector3(0);
    engine::Vector3 swipe = TouchBasedInputHandler::SwipeScaledDelta();
    engine::Vector3 d(swipe.x / m_DragRadius, 0, swipe.y / m_DragRadius);
    float length = glm::length(d);
    // With a radius of 120, a swipe of (60, 0) gives 0.5 along x and (240, 0) is cut from 2 to 1.
    return length > 1.0f ? d / length : d;
}

} // namespace Popcorn::Sandbox
