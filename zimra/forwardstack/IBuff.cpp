/*
 * Filters trigger contacts by layer and passes the node found on the touching object or its
 * parents to the subclass's OnNodePass.
 */
#include "zimra/forwardstack/IBuff.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "zimra/forwardstack/INode.h"

namespace Zimra::Tech {

void IBuff::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.GetGameObject();
    if (go->GetLayer() != m_StackNodeLayer) return;
    if (INode* node = go->GetComponentInParent<INode>()) OnNodePass(*node);
}

} // namespace Zimra::Tech
