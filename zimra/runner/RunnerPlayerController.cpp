/*
 * Hosts the runner's states and holds what they share: the level spline, the body and the ground
 * probe's result. Start finds the spline through the SDK and enters the ride; after that, touched
 * track objects can call Jump, which changes the state and raises the jump event. OnUpdate writes
 * the probe result that RunnerPlayerIdleScan reads.
 */
#include "zimra/runner/RunnerPlayerController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/IRunnerObject.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

namespace Zimra::Tech {

namespace {
constexpr int JUMP_EVENT_ARGUMENT = 10;
} // namespace

void RunnerObjectJumper::HandleInteraction(RunnerPlayerController& runnerPlayerController) { runnerPlayerController.Jump(); }

const StateClassList& RunnerPlayerController::StateClasses() {
    static const StateClassList list = Zimra::Tech::StateClasses<RunnerPlayerController>()
                                           .Add<RunnerPlayerIdleScan>()
                                           .Add<RunnerPlayerMove>()
                                           .Add<RunnerPlayerJumpForward>();
    return list;
}

void RunnerPlayerController::Start() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    m_EventManager = sdk ? sdk->GetManager<EventManager>() : nullptr;
    HCController* controller = sdk ? sdk->GetGameController<HCController>() : nullptr;
    // Any link of the lookup may be null; each such case ends in the one error below.
    m_Spline = controller ? controller->LevelSpline.Get() : nullptr;
    if (!m_Spline) {
        const auto& level = controller ? controller->CurrentLevelConfig() : nullptr;
        const std::string where = level && !level->AssetPath().empty() ? level->AssetPath() : std::string("the current level");
        throw std::runtime_error("RunnerPlayerController on \"" + GetGameObject()->GetPath() + "\": " + where +
                                 " has no level spline to ride (a runner needs a spline-based level build)");
    }
    // Must follow the spline check: RunnerPlayerMove dereferences Spline() without testing it.
    ChangeState<RunnerPlayerMove>();
}

void RunnerPlayerController::OnUpdate() {
    IsTouchingGround = Physics::CheckSphere(GetTransform()->Position() + m_GroundCheckOffset, m_GroundCheckRadius, m_GoundLayer);
}

void RunnerPlayerController::OnTriggerEnter(Collider& other) {
    GameObject* go = other.GetGameObject();
    // The layer number becomes a mask bit, so the mask can name several layers; a mask of 0 lets
    // no object through.
    if (!(LayerMask::Bit(go->GetLayer()) & m_RunnerObjectLayer)) return;
    // Searching the parents lets the collider sit on a child of the track object.
    if (IRunnerObject* object = go->GetComponentInParent<IRunnerObject>()) object->HandleInteraction(*this);
}

void RunnerPlayerController::Jump() {
    ChangeState<RunnerPlayerJumpForward>();
    // Without an event manager the jump still happens, only unannounced.
    if (m_EventManager) m_EventManager->TriggerEvent(Bindings::Events::OnCharacterJump, JUMP_EVENT_ARGUMENT);
}

void RunnerPlayerController::ApplyLocalConstrains() {
    Rigidbody* rb = RB();
    if (!rb) return;
    const Vector3 up = GetTransform()->Up();
    // The dot product is the signed speed along up: with up (0, 1, 0), a velocity of (3, -2, 5)
    // becomes (0, -2, 0).
    rb->SetVelocity(up * glm::dot(rb->Velocity(), up));
}

} // namespace Zimra::Tech
