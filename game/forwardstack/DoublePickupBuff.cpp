/*
 * Doubles stacked nodes as they pass, using one set of instance ids to remember both the nodes
 * handled and the copies made.
 */
#include "game/forwardstack/DoublePickupBuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/forwardstack/ForwardStackLayers.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/StackManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::ForwardStack {

void DoublePickupBuff::OnNodePass(INode& node) {
    // The insert doubles as the test: it reports false for an id already present.
    if (!m_Seen.insert(node.GetInstanceID()).second) return;
    ForwardStackController* player = ForwardStackController::Instance();
    StackManager* stack = player ? player->GetStackManager() : nullptr;
    if (!stack || stack->IndexOf(&node) < 0) return;
    GameObject* copy = Prefabs::Instantiate(m_NodeTemplate, node.GetTransform()->Position(), Quaternion(1, 0, 0, 0));
    auto* added = copy->GetComponent<INode>();
    if (!added) return;
    // Marked before joining the stack, so the copy's own pass cannot spawn another.
    m_Seen.insert(added->GetInstanceID());
    stack->AddFollowingNode(*added, LAYER_STACK_NODE);
    ++m_Doubled;
}

} // namespace Popcorn::ForwardStack
