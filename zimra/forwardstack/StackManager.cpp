/*
 * Keeps the chain as a vector whose front rides the carrier and whose back is the newest node, and
 * steps the nodes from Update. The cuts, the snatches, RemoveFromStack and AddFollowingNode call
 * Prune first, so the positions they work with count live nodes. A thrown node moves to a second
 * list, which Update goes on stepping until the node leaves HIT_DEBUFF.
 */
#include "zimra/forwardstack/StackManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace Zimra::Tech {

// A node whose object is queued for destruction counts as dead even while its reference still
// resolves, so the chain lets go of it early.
bool StackManager::Alive(const Ref<INode>& node) {
    INode* n = node.Get();
    return n && !n->GetGameObject()->IsPendingDestroy();
}

INode* StackManager::HeadNodeInStack() const {
    return m_CollectedNodes.empty() ? nullptr : m_CollectedNodes.back().Get();
}

int StackManager::IndexOf(const INode* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < m_CollectedNodes.size(); ++i)
        if (m_CollectedNodes[i].Get() == node) return int(i);
    return -1;
}

// The starting node goes to the front even if pickups joined before Start ran, and the IndexOf
// test keeps it from being listed twice. It is only listed here: its layer, state and parent stay
// as they are.
void StackManager::Start() {
    if (m_Started) return;
    m_Started = true;
    if (INode* first = m_StartingHeadNode.Get(); first && IndexOf(first) < 0)
        m_CollectedNodes.insert(m_CollectedNodes.begin(), first);
}

void StackManager::AddNodeToStack(INode& node) { m_CollectedNodes.emplace_back(&node); }

// Appends without looking at the chain, so the caller must know it is empty. The local position is
// set after SetParent because it is measured from the new parent.
void StackManager::AddFirstNode(INode& node, int stackLayer) {
    node.GetGameObject()->SetLayer(stackLayer);
    AddNodeToStack(node);
    node.SetHeadNode(nullptr);
    node.ChangeState(INode::NodeState::IS_HEAD);
    Transform* carrier = m_Carrier ? m_Carrier.Get() : GetTransform();
    node.GetTransform()->SetParent(carrier, true);
    node.GetTransform()->SetLocalPosition(HeadNodePositionAsChild);
}

void StackManager::AddFollowingNode(INode& node, int stackLayer) {
    // If the only node left is dead, this empties the chain and raises the event before the new
    // node starts the next chain.
    Prune();
    // Read before the node is appended; afterwards the back of the list would be the node itself
    // and it would follow itself.
    INode* newest = HeadNodeInStack();
    if (!newest) {
        AddFirstNode(node, stackLayer);
        return;
    }
    node.GetGameObject()->SetLayer(stackLayer);
    node.SetHeadNode(newest->GetTransform());
    // Each follower is one slower than the node before it, down to 1: after a newest node at 3
    // come 2, 1, 1.
    node.LerpSpeed = std::max(newest->LerpSpeed - 1.0f, 1.0f);
    AddNodeToStack(node);
    node.ChangeState(INode::NodeState::SET_POS);
    node.ScaleSignal();
}

void StackManager::RemoveAllUptoThis(INode* node) { CutAt(node, Cut::Throw); }
void StackManager::KillUptoThis(INode* node) { CutAt(node, Cut::Kill); }

void StackManager::CutAt(INode* node, Cut how) {
    Prune();
    const int i = IndexOf(node);
    if (i < 0) return;
    // Position i is taken too: a hit on 2 in a chain of five removes 4, 3 and 2 and leaves 0 and
    // 1.
    while (m_CollectedNodes.size() > size_t(i)) {
        // A copy of the reference, because pop_back destroys the list's own entry while the node
        // is still needed.
        Ref<INode> last = m_CollectedNodes.back();
        if (how == Cut::Throw) {
            last->RemoveNodeAfterHit();
            m_CollectedNodes.pop_back();
            m_ThrownNodes.push_back(last);
        } else {
            m_CollectedNodes.pop_back();
            engine::Destroy(last->GetGameObject());
        }
    }
    if (m_CollectedNodes.empty()) Emptied();
}

// Takes out this one node and closes the gap: snatching B from A, B, C leaves C following A. The
// node is disabled, not destroyed.
void StackManager::SnatchNode(INode* node) {
    Prune();
    const int i = IndexOf(node);
    if (i < 0) return;
    m_CollectedNodes.erase(m_CollectedNodes.begin() + i);
    node->SetEnabled(false);
    for (size_t k = 1; k < m_CollectedNodes.size(); ++k)
        m_CollectedNodes[k]->SetHeadNode(m_CollectedNodes[k - 1]->GetTransform());
}

void StackManager::SnatchLastNode() {
    Prune();
    if (m_CollectedNodes.empty()) return;
    INode* last = m_CollectedNodes.back().Get();
    m_CollectedNodes.pop_back();
    last->SetEnabled(false);
}

void StackManager::RemoveFromStack(INode* node, float timeToDestroy) {
    Prune();
    const int i = IndexOf(node);
    if (i < 0) return;
    while (m_CollectedNodes.size() > size_t(i)) {
        INode* last = m_CollectedNodes.back().Get();
        m_CollectedNodes.pop_back();
        last->SetEnabled(false);
        // The nodes are out of the chain and disabled at once; only the destruction waits. A
        // negative delay counts as 0.
        engine::Destroy(last->GetGameObject(), std::max(timeToDestroy, 0.0f));
    }
    if (m_CollectedNodes.empty()) Emptied();
}

// Called once the list is already empty, so a listener sees a Count of 0.
void StackManager::Emptied() {
    Log::Info("GAME OVER");
    m_Emptied.Invoke();
}

void StackManager::Prune() {
    auto dead = std::find_if(m_CollectedNodes.begin(), m_CollectedNodes.end(), [](auto& n) { return !Alive(n); });
    if (dead == m_CollectedNodes.end()) return;
    const bool hadNodes = !m_CollectedNodes.empty();
    // Remembered before the erase to tell whether the front changed. If A dies in A, B, C, B
    // becomes the head on the carrier and C is linked to B.
    const INode* oldFirst = m_CollectedNodes.front().Get();
    std::erase_if(m_CollectedNodes, [](auto& n) { return !Alive(n); });
    if (m_CollectedNodes.empty()) {
        if (hadNodes) Emptied();
        return;
    }
    INode* first = m_CollectedNodes.front().Get();
    if (first != oldFirst) {
        // The first node went: the next one now rides the player.
        first->SetHeadNode(nullptr);
        first->ChangeState(INode::NodeState::IS_HEAD);
        Transform* carrier = m_Carrier ? m_Carrier.Get() : GetTransform();
        first->GetTransform()->SetParent(carrier, true);
        first->GetTransform()->SetLocalPosition(HeadNodePositionAsChild);
    }
    for (size_t k = 1; k < m_CollectedNodes.size(); ++k)
        m_CollectedNodes[k]->SetHeadNode(m_CollectedNodes[k - 1]->GetTransform());
}

void StackManager::Update() {
    Prune();
    const float dt = Time::deltaTime();
    // A step must not add or remove chain nodes, since that would invalidate this loop over the
    // vector.
    for (const Ref<INode>& node : m_CollectedNodes) node->StepInChain(dt, *this);
    if (m_ThrownNodes.empty()) return;
    for (const Ref<INode>& node : m_ThrownNodes)
        if (Alive(node)) node->StepInChain(dt, *this);
    // Prune does not cover this list, so dead nodes are skipped above and dropped here, along with
    // those whose throw has ended.
    std::erase_if(m_ThrownNodes, [](auto& n) { return !Alive(n) || n->State() != INode::NodeState::HIT_DEBUFF; });
}

} // namespace Zimra::Tech
