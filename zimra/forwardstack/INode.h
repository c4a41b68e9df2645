#pragma once
// INode: a pickup of the forward stack. Lying on the track it waits to be
// collected; in a chain it follows the node nearer the player (its head
// node) a fixed distance ahead, trailing that node's sideways moves with a
// lag. Nodes have no per-frame callback of their own: the chain's
// StackManager steps every node it knows in one pass (StepInChain), so a
// chain of hundreds costs one loop, not hundreds of virtual calls.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Zimra::Tech {

class StackManager;

class INode : public engine::Component {
public:
    enum class NodeState { IS_HEAD = 0, IDLE = 1, SET_POS = 2, MOVE = 3, HIT_DEBUFF = 4, BONUS = 5 };

    // How fast the sideways target follows the head node (per second).
    float LerpSpeed = 40.0f;

    virtual engine::Transform* HeadNode() const = 0;
    virtual void SetHeadNode(engine::Transform* head) = 0;
    virtual bool AvaiableForPickup() const = 0;
    virtual void ScaleSignal() = 0;
    virtual void RemoveNodeAfterHit() = 0;
    virtual void OnStateChange(NodeState state) {}

    void ChangeState(NodeState newState) {
        m_CurretNodeState = newState;
        OnStateChange(newState);
    }
    NodeState State() const { return m_CurretNodeState; }

    // One frame of this node's own motion, called by the chain's manager.
    void StepInChain(float dt, const StackManager& manager);

protected:
    NodeState m_CurretNodeState = NodeState::IDLE;
    // The follow state the chain pass reads; kept on the base so the pass
    // needs no virtual call per node.
    engine::Ref<engine::Transform> m_HeadNode;
    engine::Ref<engine::Transform> m_TweenModel;  // the visible child, spun in the chain
    float m_ZOffset = 2.25f;                      // distance ahead of the head node
    engine::Vector3 m_Offset{0};                  // target point while in SET_POS
    engine::Vector3 m_NewPickupPosition{0};
    float xDir = 0;                               // smoothed sideways target

    // Target point of SET_POS: ahead of the head node, at the own height.
    void ComputeOffset();
};

} // namespace Zimra::Tech
