/*
 * Moves the runner through a loop of three states. The ride lasts until the host's Jump is called,
 * the push applies one force and hands over to the scan, and the scan goes back to the ride. Each
 * OnUpdate uses the host pointer stored by OnStateEnter, so entering must come first.
 */
#include "zimra/runner/RunnerStates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/RunnerPlayerController.h"

using namespace engine;

namespace Zimra::Tech {

void RunnerPlayerMove::OnStateEnter() {
    m_RunnerPlayerController = SO<RunnerPlayerController>();
    RunnerPlayerController& player = *m_RunnerPlayerController;
    // While riding, code places the body, so forces and gravity must not move it; the push turns
    // this off again.
    if (Rigidbody* rb = player.RB()) rb->SetKinematic(true);
    SplineComponent* spline = player.Spline();
    // The projection works in the spline's local space, so the world position is converted first.
    const Vector3 local = spline->GetTransform()->InverseTransformPoint(player.GetTransform()->Position());
    m_CurrentPercent = spline->GetSpline().Project(local).fraction;
}

void RunnerPlayerMove::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    SplineComponent* spline = player.Spline();
    // Travel takes a distance: a MoveSpeed of -4 over 0.02 s advances 0.08, still forwards.
    m_CurrentPercent = spline->GetSpline().Travel(m_CurrentPercent, std::abs(player.MoveSpeed) * Time::deltaTime());
    const SplineSample sample = spline->EvaluateWorld(m_CurrentPercent);
    const Quaternion rotation = glm::rotation(Vec3::Forward, glm::normalize(sample.forward));
    // The offset is added along world axes; it does not turn with the spline.
    const Vector3 position = sample.position + player.PositionOffset();
    if (Rigidbody* rb = player.RB()) {
        rb->MoveRotation(rotation);
        rb->MovePosition(position);
    } else {
        player.GetTransform()->SetPositionAndRotation(position, rotation);
    }
}

void RunnerPlayerJumpForward::OnStateEnter() { m_RunnerPlayerController = SO<RunnerPlayerController>(); }

void RunnerPlayerJumpForward::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    if (Rigidbody* rb = player.RB()) {
        // Forces do not act on a kinematic body, so this must precede AddForce.
        rb->SetKinematic(false);
        const Vector3 direction = player.GetTransform()->Forward() + player.JumpDirection;
        rb->AddForce(direction * player.JumpForce * Time::deltaTime(), ForceMode::Force);
    }
    player.ChangeState<RunnerPlayerIdleScan>();
}

void RunnerPlayerIdleScan::OnStateEnter() { m_RunnerPlayerController = SO<RunnerPlayerController>(); }

void RunnerPlayerIdleScan::OnUpdate() {
    RunnerPlayerController& player = *m_RunnerPlayerController;
    // The delay keeps a probe that still touches the take-off ground from ending the jump at once.
    if (player.TimeInCurrentState() > player.IdleScanGroundAfter && player.IsTouchingGround)
        player.ChangeState<RunnerPlayerMove>();
}

} // namespace Zimra::Tech
