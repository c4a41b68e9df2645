/*
 * Polls the input handler anew on every call and applies the result to the agent, storing no
 * steering between frames. Move and Rotate both go through Steering, while MoveToDestination hands
 * the agent a target without consulting input.
 */
#include "zimra/input/NavmeshBasedMovementHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Zimra::Tech {

using engine::Vector3;

namespace {
constexpr float ZERO_STEERING = 0.00001f;
}

bool NavmeshBasedMovementHandler::Steering(Vector3& out) const {
    if (!m_InputHandler) return false;
    out = m_InputHandler->SwipeScaledDelta();
    // The vector is written even when the result is false, so callers must test the result before
    // using it.
    return glm::length(out) >= ZERO_STEERING;
}

float NavmeshBasedMovementHandler::CurrentSpeed() const {
    return m_InputHandler ? glm::length(m_InputHandler->SwipeScaledDelta()) : 0.0f;
}

void NavmeshBasedMovementHandler::Move() {
    Vector3 d;
    if (!m_Agent || !Steering(d)) return;
    // Steering of length 0.5 at speed 10 over a 0.02 s frame moves the agent 0.1 units.
    m_Agent->Move(d * engine::Time::deltaTime() * m_MoveSpeed);
}

void NavmeshBasedMovementHandler::Rotate() {
    Vector3 d;
    // The steering test also keeps a zero vector, which has no heading, out of LookRotation.
    if (!m_Agent || !Steering(d)) return;
    engine::Transform* t = m_Agent->GetTransform();
    engine::Quaternion target = engine::LookRotation(d, engine::Vec3::Up);
    t->SetRotation(engine::RotateTowards(t->Rotation(), target, m_RotationSpeed * engine::Time::deltaTime()));
}

void NavmeshBasedMovementHandler::MoveToDestination(const Vector3& destination) {
    if (m_Agent) m_Agent->SetDestination(destination);
}

bool NavigationUtility::HasAgentReachedDestination(const engine::NavMeshAgent& agent) {
    if (agent.PathPending()) return false;
    if (agent.RemainingDistance() > agent.StoppingDistance()) return false;
    // Asked only once the distance test has passed, so a missing path alone does not count as
    // arrival.
    if (!agent.HasPath()) return true;
    Vector3 v = agent.Velocity();
    return glm::dot(v, v) == 0.0f;
}

} // namespace Zimra::Tech
