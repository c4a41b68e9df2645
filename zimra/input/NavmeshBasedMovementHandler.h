#pragma once
// NavmeshBasedMovementHandler: moves a navigation-mesh agent by the input
// handler's SwipeScaledDelta() d (a zero vector, length below 0.00001, does
// nothing):
//   CurrentSpeed() = |d| (independent of m_MoveSpeed);
//   Move()         = a relative agent move of d * frame time * m_MoveSpeed
//                    (the agent keeps the character on the mesh);
//   Rotate()       = turns the agent's object towards looking along d (world
//                    up), by at most m_RotationSpeed * frame time degrees.
// With the joystick handler d lies on the ground, so the character walks and
// faces where the stick points, as fast as the knob is pushed.
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "zimra/input/IMovementHandler.h"

namespace Zimra::Tech {

class NavmeshBasedMovementHandler : public IMovementHandler {
public:
    engine::Ref<engine::NavMeshAgent> m_Agent;
    float m_RotationSpeed = 1000.0f;  // degrees per second
    float m_MoveSpeed = 10.0f;        // world units per second per unit of steering

    float CurrentSpeed() const override;
    void Move() override;
    void Rotate() override;
    void MoveToDestination(const engine::Vector3& destination) override;

private:
    // The steering vector, or nothing when it is (near) zero.
    bool Steering(engine::Vector3& out) const;
};

// Arrival test for path-finding walkers.
class NavigationUtility {
public:
    // False while the path is computed or the remaining distance is beyond
    // the stopping distance; true without a path; else true only when the
    // agent has stopped (velocity exactly zero), so one still sliding in
    // has not arrived.
    static bool HasAgentReachedDestination(const engine::NavMeshAgent& agent);
};

} // namespace Zimra::Tech
