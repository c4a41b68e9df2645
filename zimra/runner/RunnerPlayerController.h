#pragma once
// RunnerPlayerController: the runner, a state host with three states. It
// rides the level spline of the current HCController (RunnerPlayerMove); a
// jumper it touches pushes it off once (RunnerPlayerJumpForward) into the air
// (RunnerPlayerIdleScan), where, after IdleScanGroundAfter seconds, the first
// ground under its probe returns it to the spline's nearest point. Track
// objects on m_RunnerObjectLayer act on it when touched.
//
// Every frame: the current state's OnUpdate, then the ground probe (the
// host's OnUpdate hook), so states see the probe of the previous frame.
// Its states' configuration is the asset
// "Zimra/States/RunnerPlayerController/RunnerPlayerController_StateConfigSO.json".
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"
#include "zimra/runner/RunnerStates.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace Zimra::Tech {

class EventManager;
class IInputHandler;
class SplineComponent;

class RunnerPlayerController : public IStateBehaviour<RunnerPlayerController> {
public:
    static const StateClassList& StateClasses();

    engine::Ref<engine::Rigidbody> m_RB;
    engine::Ref<IInputHandler> m_InputHandler;  // offered to the states; none reads it
    engine::Vector3 m_PositionOffset{0};
    uint32_t m_RunnerObjectLayer = 0;  // layer mask
    uint32_t m_GoundLayer = 0;         // layer mask
    engine::Vector3 m_GroundCheckOffset{0};
    float m_GroundCheckRadius = 1.0f;
    float IdleScanGroundAfter = 0.5f;
    float MoveSpeed = 1.0f;  // metres per second along the spline (its absolute value)
    float JumpForce = 100.0f;
    engine::Vector3 JumpDirection{0, 1, 0};
    bool IsTouchingGround = false;

    engine::Rigidbody* RB() const { return m_RB.Get(); }
    SplineComponent* Spline() const { return m_Spline.Get(); }
    IInputHandler* InputHandler() const { return m_InputHandler.Get(); }
    const engine::Vector3& PositionOffset() const { return m_PositionOffset; }

    void Jump();
    // Keeps only the velocity along the body's own up axis.
    void ApplyLocalConstrains();

    // First frame: the level spline of the current HCController, then the
    // ride; a level without a spline is an error naming the level's file.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnUpdate() override;

private:
    engine::Ref<SplineComponent> m_Spline;
    EventManager* m_EventManager = nullptr;
};

} // namespace Zimra::Tech
