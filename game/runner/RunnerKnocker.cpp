/*
 * Launches the runner off its ride on touch, by making its kinematic body dynamic and giving it a
 * velocity away from the obstacle.
 */
#include "game/runner/RunnerKnocker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "zimra/runner/RunnerPlayerController.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Runner {

void RunnerKnocker::HandleInteraction(RunnerPlayerController& player) {
    Rigidbody* rb = player.RB();
    if (!rb || !rb->IsKinematic()) return;  // already in the air
    m_Knocked = true;
    Transform* t = player.GetTransform();
    const Vector3 right = t->Right();
    // The offset along the runner's own right vector picks the side; dead centre counts as right.
    const float side = glm::dot(t->Position() - GetTransform()->Position(), right) >= 0 ? 1.0f : -1.0f;
    player.ChangeState<RunnerPlayerIdleScan>();
    rb->SetKinematic(false);
    rb->SetVelocity(right * (side * m_SidewaysSpeed) + Vec3::Up * m_UpSpeed + t->Forward() * 2.0f);
}

} // namespace Popcorn::Runner
