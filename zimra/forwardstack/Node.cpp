/*
 * A node's life as a pickup and chain member: idle it waits, collected it picks up further nodes
 * and reports debuff contacts to the player's StackManager, and hit it is thrown ahead to become
 * idle again. OnStateChange keeps the pickup and collision flags in step with the state. Motion
 * inside the chain comes from the base class, while swelling, pasting and throwing are tweens.
 */
#include "zimra/forwardstack/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/StackManager.h"

using namespace engine;

namespace Zimra::Tech {

namespace {
constexpr float SIGNAL_STEP_SECONDS = 0.1f;
constexpr float SIGNAL_PASS_ON_SECONDS = 0.065f;
constexpr float THROW_SECONDS = 0.5f;
constexpr float THROW_HEIGHT = 4.0f;
} // namespace

void Node::Start() {
    if (ForwardStackController* player = ForwardStackController::Instance())
        m_PlayerStackManager = player->GetStackManager();
    if (Transform* model = m_TweenModel.Get()) m_InitialScale = model->LocalScale();
    // Takes the spacing from the manager; without one m_ZOffset keeps the value it had.
    if (m_PlayerStackManager) m_ZOffset = m_PlayerStackManager->DistanceBetweenNodes();
    if (m_IsFirstNode) {
        ChangeState(NodeState::IS_HEAD);
    } else if (m_CurretNodeState == NodeState::IDLE) {
        // Not through OnStateChange: the layer stays as authored.
        m_IsAvailableForPickup = true;
    }
}

void Node::OnStateChange(NodeState state) {
    switch (state) {
    case NodeState::IS_HEAD:
    case NodeState::BONUS:
        m_IsAvailableForPickup = false;
        break;
    case NodeState::IDLE:
        m_IsAvailableForPickup = true;
        // Undoes the block set by RemoveNodeAfterHit, so a node that has landed can act again once
        // collected.
        m_CanCollide = true;
        GetGameObject()->SetLayer(m_IdleNodeLayer);
        break;
    case NodeState::SET_POS:
        m_IsAvailableForPickup = false;
        ComputeOffset();
        // Starts the sideways smoothing at the head node's x instead of a stale value. SetHeadNode
        // therefore has to come before the change to SET_POS.
        if (Transform* head = m_HeadNode.Get()) xDir = head->Position().x;
        break;
    case NodeState::HIT_DEBUFF:
        m_HeadNode.Reset();
        break;
    case NodeState::MOVE:
        break;
    }
}

void Node::OnTriggerEnter(Collider& other) {
    // A node still waiting for pickup starts nothing itself; the collecting side handles that
    // contact.
    if (m_IsAvailableForPickup || !m_CanCollide || !m_PlayerStackManager) return;
    // Contacts reach switched-off components too: a snatched node, or one a
    // cut destroyed earlier in this step, is out of the chain and acts no more.
    if (!IsEnabled() || GetGameObject()->IsPendingDestroy()) return;
    GameObject* go = other.GetGameObject();
    const int layer = go->GetLayer();
    if (layer == m_IdleNodeLayer) {
        INode* node = go->GetComponentInParent<INode>();
        if (node && node != this && node->AvaiableForPickup()) m_PlayerStackManager->AddFollowingNode(*node, m_StackNodeLayer);
    } else if (layer == m_NormalDebuffLayer) {
        m_PlayerStackManager->RemoveAllUptoThis(this);
    } else if (layer == m_KillerDebuffLayer) {
        m_PlayerStackManager->KillUptoThis(this);
    }
}

void Node::ScaleSignal() { StartRoutine(ScaleSignalRoutine()); }

Routine Node::ScaleSignalRoutine() {
    if (Transform* model = m_TweenModel.Get()) {
        // Signals can follow each other faster than the 0.3 s swell lasts, so the running one is
        // dropped first.
        m_ScaleTween.Kill();
        const Vector3 swell = m_InitialScale + Vector3(m_ScaleDelta);
        // With a rest scale of 1 and a delta of 0.3 the model goes to 1.3, dips to 0.8 and returns
        // to 1. Working from m_InitialScale keeps interrupted swells from adding up.
        const Vector3 under = m_InitialScale - Vector3(m_ScaleDelta - 0.1f);
        m_ScaleTween = Sequence::Create();
        m_ScaleTween.Append(Tween::Scale(model, swell, SIGNAL_STEP_SECONDS).SetEase(m_Ease))
            .Append(Tween::Scale(model, under, SIGNAL_STEP_SECONDS).SetEase(m_Ease))
            .Append(Tween::Scale(model, m_InitialScale, SIGNAL_STEP_SECONDS).SetEase(m_Ease));
        m_ScaleTween.SetTarget(model);
    }
    // Shorter than the swell itself, so neighbours overlap and a wave runs towards the player,
    // reaching the tenth node further on after about 0.65 s.
    co_await Wait(SIGNAL_PASS_ON_SECONDS);
    // The swell stops at the chain's first node.
    if (m_IsFirstNode) co_return;
    // Read after the wait: a node that lost its head node meanwhile ends the wave here.
    if (Transform* head = m_HeadNode.Get())
        if (INode* next = head->GetGameObject()->GetComponent<INode>()) next->ScaleSignal();
}

void Node::AnimatePaste() {
    Transform* self = GetTransform();
    Tween::Scale(self, 1.5f, SIGNAL_STEP_SECONDS).SetEase(Ease::Linear).OnComplete([self] {
        Tween::Scale(self, 1.0f, SIGNAL_STEP_SECONDS).SetEase(Ease::Linear);
    });
}

void Node::RemoveNodeAfterHit() {
    GetGameObject()->SetLayer(m_IdleNodeLayer);
    // Stays off during the flight, so the thrown node neither collects nor triggers debuffs until
    // IDLE turns it on again.
    m_CanCollide = false;
    ChangeState(NodeState::HIT_DEBUFF);
    Transform* self = GetTransform();
    self->SetParent(nullptr, true);

    const float endX = float(Random::Range(-3, 3));     // -3 .. 2
    const float dz = float(Random::Range(20, 25));      // 20 .. 24
    // Read after leaving the parent, so the local height belongs to the same space the tweens move
    // in. From z 30 with dz 22 the node lands at z 52.
    const float z = self->Position().z;
    const float y = self->LocalPosition().y;
    m_ThrowTween.Kill();
    m_ThrowTween = Sequence::Create();
    // Sideways and forward moves take the full 0.5 s, while the height rises by 4 in the first
    // 0.25 s and falls back in the second, which makes an arc.
    m_ThrowTween.Join(Tween::MoveX(self, endX, THROW_SECONDS).SetEase(Ease::InOutSine))
        .Join(Tween::MoveZ(self, z + dz, THROW_SECONDS).SetEase(Ease::InOutSine))
        .Join(Tween::LocalMoveY(self, y + THROW_HEIGHT, THROW_SECONDS / 2).OnComplete([self, y] {
            Tween::LocalMoveY(self, y, THROW_SECONDS / 2);
        }));
    // The node may be destroyed in flight, so the callback checks a Ref before making it
    // collectable again.
    Ref<Node> me = this;
    m_ThrowTween.SetTarget(self);
    m_ThrowTween.OnComplete([me] {
        if (me) me->ChangeState(NodeState::IDLE);
    });
}

} // namespace Zimra::Tech

namespace Zimra::Tech {

void Node::SetTweenModel(Transform* model) {
    m_TweenModel = model;
    // The new model's current scale becomes the rest scale for later swells, so it should not be
    // in the middle of a scale tween; a null model leaves the old value.
    if (model) m_InitialScale = model->LocalScale();
}

} // namespace Zimra::Tech
