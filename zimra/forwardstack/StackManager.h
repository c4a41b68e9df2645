#pragma once
// StackManager: the chain of collected nodes, in order from the first node
// (carried by the player) to the newest (farthest ahead), and the one pass
// that moves them every frame.
//
// Cuts (RemoveAllUptoThis: thrown ahead; KillUptoThis: destroyed) take the
// node hit and every node beyond it, newest first. A cut that empties the
// chain logs "GAME OVER" and raises OnChainEmptied; the player keeps running
// and the next node it touches starts a new chain.
//
// Nodes destroyed behind the chain's back (another component, a scene
// change) are dropped at the next operation or frame, and the nodes after
// them re-linked to the node before, so the chain never holds a dead node.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/forwardstack/INode.h"

namespace Zimra::Tech {

class StackManager : public engine::Component {
public:
    float m_DistanceBetweenNodes = 1.5f;
    engine::Ref<INode> m_StartingHeadNode;
    bool NodesHaveSnakeLikeMovement = false;
    bool NodesRotateWhileMoving = false;
    float RotationSpeed = 4.0f;  // degrees per frame
    engine::Vector3 HeadNodePositionAsChild{0, 0, 1.5f};
    // Where a new first node rides; the manager's own object when unset.
    engine::Ref<engine::Transform> m_Carrier;

    float DistanceBetweenNodes() const { return m_DistanceBetweenNodes; }
    const std::vector<engine::Ref<INode>>& CollectedNodes() const { return m_CollectedNodes; }
    size_t Count() const { return m_CollectedNodes.size(); }
    // The newest node (the last entry), or null on an empty chain.
    INode* HeadNodeInStack() const;
    int IndexOf(const INode* node) const;

    void AddNodeToStack(INode& node);
    void RemoveAllUptoThis(INode* node);
    void KillUptoThis(INode* node);
    void SnatchNode(INode* node);
    void SnatchLastNode();
    // Takes `node` and every node beyond it out of the chain and destroys
    // them after timeToDestroy seconds; a node not in the chain changes nothing.
    void RemoveFromStack(INode* node, float timeToDestroy);

    // Pickups: the first node rides the carrier, the others follow the newest.
    void AddFirstNode(INode& node, int stackLayer);
    void AddFollowingNode(INode& node, int stackLayer);

    // Raised when a cut (or a loss behind its back) empties the chain.
    engine::Event<>& OnChainEmptied() { return m_Emptied; }

    void Start() override;
    void Update() override;
    // Drops destroyed nodes and re-links the rest; public for callers that
    // destroy nodes themselves and want the chain right at once.
    void Prune();

private:
    enum class Cut { Throw, Kill };
    void CutAt(INode* node, Cut how);
    void Emptied();
    static bool Alive(const engine::Ref<INode>& node);

    std::vector<engine::Ref<INode>> m_CollectedNodes;
    std::vector<engine::Ref<INode>> m_ThrownNodes;
    engine::Event<> m_Emptied;
    bool m_Started = false;
};

} // namespace Zimra::Tech
