/*
 * Finger events only record the current sideways drag, and Update turns it into motion together
 * with the constant forward run. Trigger contacts feed idle nodes to the StackManager or end the
 * run. The event handlers live from OnEnable to OnDisable.
 */
#include "zimra/forwardstack/ForwardStackController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "zimra/forwardstack/INode.h"
#include "zimra/forwardstack/StackManager.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

namespace Zimra::Tech {

StackManager* ForwardStackController::GetStackManager() const { return m_StackManager.Get(); }

void ForwardStackController::Start() {
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance()) m_Haptics = sdk->GetManager<HapticManager>();
}

void ForwardStackController::OnEnable() {
    m_DownId = Input::OnFingerDown().Add([this](const Finger& f) { FingerDown(f); });
    m_UpdateId = Input::OnFingerUpdate().Add([this](const Finger& f) { FingerUpdate(f); });
    m_UpId = Input::OnFingerUp().Add([this](const Finger& f) { FingerUp(f); });
}

void ForwardStackController::OnDisable() {
    // The handlers capture this as a raw pointer, so they must not outlive the component's active
    // time.
    Input::OnFingerDown().Remove(m_DownId);
    Input::OnFingerUpdate().Remove(m_UpdateId);
    Input::OnFingerUp().Remove(m_UpId);
    m_DownId = m_UpdateId = m_UpId = 0;
    // A finger lifted while the handlers are off would go unnoticed, so the touch is forgotten
    // here.
    m_IsTouching = false;
    m_SwipeDelta = Vector3(0);
}

void ForwardStackController::FingerDown(const Finger& finger) {
    if (!finger.startedOverGui) m_IsTouching = true;
}

void ForwardStackController::FingerUpdate(const Finger& finger) {
    m_SwipeDelta = m_IsTouching ? Vector3(finger.ScaledDelta().x, 0, 0) : Vector3(0);
}

void ForwardStackController::FingerUp(const Finger&) {
    m_IsTouching = false;
    m_SwipeDelta = Vector3(0);
}

void ForwardStackController::Update() {
    if (!MoveEnabled) return;
    const float dt = Time::deltaTime();
    Transform* t = GetTransform();
    Vector3 pos = t->Position();
    const float swipe = glm::length(m_SwipeDelta);
    // The test for a positive length avoids dividing by zero. With dt 0.02, speed 0.4 and a drag
    // of 10 the step is 0.08 units; the clamp caps it at 1 unit a frame.
    if (swipe > 0) pos += (m_SwipeDelta / swipe) * std::clamp(dt * m_SidewaysSpeed * swipe, 0.0f, 1.0f);
    pos += Vec3::Forward * (dt * m_ForwardSpeed);
    t->SetPosition(pos);
}

void ForwardStackController::OnTriggerEnter(Collider& other) {
    GameObject* go = other.GetGameObject();
    if (go->GetLayer() == m_IdleNodeLayer) {
        INode* node = go->GetComponentInParent<INode>();
        // A node can be on the idle layer yet not available, so both are checked before it joins
        // the chain.
        if (StackManager* stack = GetStackManager(); node && stack && node->AvaiableForPickup()) {
            if (!stack->HeadNodeInStack()) stack->AddFirstNode(*node, m_StackNodeLayer);
            else stack->AddFollowingNode(*node, m_StackNodeLayer);
            if (m_Haptics) m_Haptics->PlayHaptic(HapticKind::LightImpact);
        }
    }
    if (go->CompareTag(Bindings::TagName(Bindings::Tags::Finish))) EndRun();
}

void ForwardStackController::EndRun() {
    // Stops only the motion in Update; finger and trigger handling carry on.
    MoveEnabled = false;
    m_ReachedFinish = true;
    if (CameraSwitcher* cameras = m_CameraSwitcher.Get()) cameras->SwitchCameraPermanent(Bindings::Cameras::CornCam);
}

} // namespace Zimra::Tech
