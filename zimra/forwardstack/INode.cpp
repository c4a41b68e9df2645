/*
 * Moves one node by one frame according to its state. A collected node first rushes to its place
 * ahead of the head node (SET_POS), then trails it smoothly (MOVE). Both need a head node and
 * leave the node where it is without one.
 */
#include "zimra/forwardstack/INode.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "zimra/forwardstack/StackManager.h"

using namespace engine;

namespace Zimra::Tech {

namespace {
constexpr float SET_POS_SPEED = 150.0f;     // units per second towards the place in the chain
constexpr float SET_POS_ARRIVED = 0.5f;
constexpr float FOLLOW_RATE = 40.0f;        // position catch-up per second
constexpr float PICKUP_ARRIVED = 0.1f;
} // namespace

void INode::ComputeOffset() {
    Transform* head = m_HeadNode.Get();
    if (!head) return;
    Vector3 target = head->Position() + Vector3(0, 0, m_ZOffset);
    target.y = GetTransform()->Position().y;
    m_Offset = target;
}

void INode::StepInChain(float dt, const StackManager& manager) {
    Transform* self = GetTransform();
    auto spin = [&] {
        if (!manager.NodesRotateWhileMoving) return;
        if (Transform* model = m_TweenModel.Get()) model->Rotate(Vec3::Right, manager.RotationSpeed, Space::Self);
    };
    switch (m_CurretNodeState) {
    case NodeState::SET_POS: {
        if (!m_HeadNode) return;
        // The head node keeps moving, so the target is worked out again every frame.
        ComputeOffset();
        Vector3 pos = self->Position();
        Vector3 to = m_Offset - pos;
        float dist = glm::length(to);
        float step = SET_POS_SPEED * dt;
        // With dt 0.02 a step is 3 units: a gap of 5 shrinks to 2, and the next frame lands
        // exactly. Landing when dist <= step also keeps a zero distance out of the division.
        self->SetPosition(dist <= step ? m_Offset : pos + to * (step / dist));
        if (glm::length(m_Offset - self->Position()) < SET_POS_ARRIVED) ChangeState(NodeState::MOVE);
        return;
    }
    case NodeState::MOVE: {
        Transform* head = m_HeadNode.Get();
        if (!head) return;
        Vector3 headPos = head->Position();
        xDir += (headPos.x - xDir) * std::clamp(LerpSpeed * dt, 0.0f, 1.0f);
        Vector3 pos = self->Position();
        Vector3 target(xDir, pos.y, headPos.z + m_ZOffset);
        // At dt 0.02 the node covers 0.8 of the remaining gap; from 0.025 s up the factor stays at
        // 1, so a slow frame cannot overshoot.
        pos += (target - pos) * std::min(1.0f, FOLLOW_RATE * dt);
        self->SetPosition(pos);
        // The point mirrors the head node through this node, so the node faces away from it: own z
        // 4.25 and head z 2 give 6.5.
        if (manager.NodesHaveSnakeLikeMovement) self->LookAt(2.0f * pos - headPos);
        spin();
        return;
    }
    case NodeState::IS_HEAD:
        spin();
        return;
    case NodeState::HIT_DEBUFF:
        if (glm::length(self->Position() - m_NewPickupPosition) < PICKUP_ARRIVED) ChangeState(NodeState::IDLE);
        return;
    case NodeState::IDLE:
    case NodeState::BONUS:
        return;
    }
}

} // namespace Zimra::Tech
