#pragma once
// NavMeshAgent: walks its object over the navigation mesh (Detour's crowd).
// Agents are moved after Update and routines (in the tween phase), by the
// frame's delta time; their transform follows (updatePosition / updateRotation).
//
// Arrival: once the remaining distance is within the stopping distance the
// agent stops and drops its path (HasPath() false, velocity zero).
// An agent not on a mesh yet (no data near it) keeps looking every frame.
// Moving its transform by code warps it there; turning it is left alone.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
class NavWorld;
}

class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    // False when no mesh is near the destination (or the agent is off the mesh).
    bool SetDestination(const Vector3& destination);
    Vector3 Destination() const { return m_Destination; }
    void ResetPath();
    // Moves by offset at once, sliding along the mesh's edges.
    void Move(const Vector3& offset);
    bool Warp(const Vector3& position);

    bool PathPending() const;
    bool HasPath() const;
    bool IsOnNavMesh() const { return m_Instance != 0 && m_Index >= 0; }
    float RemainingDistance() const;
    Vector3 Velocity() const;
    Vector3 NextPosition() const;

    float StoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float d) { m_StoppingDistance = std::max(0.0f, d); }
    float Speed() const { return m_Speed; }
    void SetSpeed(float metersPerSecond);
    float Acceleration() const { return m_Acceleration; }
    void SetAcceleration(float metersPerSecond2);
    float AngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_AngularSpeed = degreesPerSecond; }
    float Radius() const { return m_Radius; }
    void SetRadius(float meters);
    float Height() const { return m_Height; }
    void SetHeight(float meters);
    bool IsStopped() const { return m_Stopped; }
    void SetStopped(bool stopped);

    bool updatePosition = true;
    bool updateRotation = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::NavWorld;
    void ParamsChanged();

    int m_Instance = 0;  // data instance the agent stands on, 0 when none
    int m_Index = -1;    // index in that instance's crowd
    uint64_t m_SyncedVersion = 0;
    Vector3 m_SyncedPosition{0};
    bool m_Registered = false;
    bool m_HasDestination = false;
    bool m_Stopped = false;
    Vector3 m_Destination{0};
    float m_StoppingDistance = 0.0f;
    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
};

} // namespace engine
