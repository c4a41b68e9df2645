/*
 * Passes an agent's settings and orders to NavWorld and reads its progress back from the Detour
 * crowd agent. OnEnable adds the agent to the world and OnDisable removes it. The destination and
 * the stopped flag are kept here, which lets a stopped agent ask for its path again on resuming.
 */
#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {
detail::NavWorld* W() { return detail::NavWorld::TryGet(); }
}

// The world was handed a plain pointer to this agent, so a registered one must be withdrawn before
// it is destroyed.
NavMeshAgent::~NavMeshAgent() {
    if (m_Registered)
        if (auto* w = W()) w->RemoveAgent(this);
}

void NavMeshAgent::OnEnable() { detail::NavWorld::Get().AddAgent(this); }

void NavMeshAgent::OnDisable() {
    if (auto* w = W()) w->RemoveAgent(this);
}

// Off the mesh this returns false but keeps the destination. While stopped it returns true without
// requesting a path; SetStopped(false) does that later. A refused request forgets the destination.
bool NavMeshAgent::SetDestination(const Vector3& destination) {
    m_Destination = destination;
    m_HasDestination = true;
    auto* w = W();
    if (!w || !IsOnNavMesh()) return false;
    if (m_Stopped) return true;
    bool ok = w->RequestTarget(this);
    if (!ok) m_HasDestination = false;
    return ok;
}

void NavMeshAgent::ResetPath() {
    // Without this, resuming from a stop would request the dropped destination again.
    m_HasDestination = false;
    if (auto* w = W()) w->ResetTarget(this);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (auto* w = W()) w->MoveAgent(this, offset);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    auto* w = W();
    if (!w || !m_Registered) return false;
    return w->Warp(this, position);
}

// Detour searches for paths over several updates; these three states cover the time from request
// to answer.
bool NavMeshAgent::PathPending() const {
    auto* w = W();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    if (!ag) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    auto* w = W();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::RemainingDistance() const {
    // Infinity keeps a check against the stopping distance from taking an unfinished search for
    // arrival.
    if (PathPending()) return std::numeric_limits<float>::infinity();
    auto* w = W();
    return w ? w->RemainingDistance(this) : 0.0f;
}

Vector3 NavMeshAgent::Velocity() const {
    auto* w = W();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3(0);
}

Vector3 NavMeshAgent::NextPosition() const {
    auto* w = W();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag ? Vector3(ag->npos[0], ag->npos[1], ag->npos[2]) : GetTransform()->Position();
}

void NavMeshAgent::ParamsChanged() {
    if (auto* w = W()) w->UpdateParams(this);
}

void NavMeshAgent::SetSpeed(float metersPerSecond) {
    m_Speed = std::max(0.0f, metersPerSecond);
    ParamsChanged();
}
void NavMeshAgent::SetAcceleration(float metersPerSecond2) {
    m_Acceleration = std::max(0.0f, metersPerSecond2);
    ParamsChanged();
}
void NavMeshAgent::SetRadius(float meters) {
    // At least 0.01, so the agent keeps some width; SetHeight does the same.
    m_Radius = std::max(0.01f, meters);
    ParamsChanged();
}
void NavMeshAgent::SetHeight(float meters) {
    m_Height = std::max(0.01f, meters);
    ParamsChanged();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (m_Stopped == stopped) return;
    m_Stopped = stopped;
    auto* w = W();
    if (!w) return;
    // Only the crowd's target is dropped; m_HasDestination stays set, so the branch below can
    // restore it.
    if (stopped) w->ResetTarget(this);
    else if (m_HasDestination) w->RequestTarget(this);
}

} // namespace engine
