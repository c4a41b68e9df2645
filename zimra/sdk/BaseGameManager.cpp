/*
 * Builds the manager registry from the authored transforms, then wakes this object before its
 * managers, so its OnAwake can already look them up.
 */
#include "zimra/sdk/BaseGameManager.h"

namespace Zimra::Tech {

void BaseGameManager::Awake() {
    m_Managers.Clear();
    m_Managers.Register(m_ManagerTransforms, ClassName());
    m_IsSDKInitialized = true;
    OnAwake();
    for (const auto& entry : m_Managers.Ordered())
        if (IManager* manager = entry.Get()) manager->OnAwake();
}

void BaseGameManager::RefreshManagersList() {
    m_ManagerTransforms.clear();
    for (engine::Transform* child : GetTransform()->Children()) {
        engine::GameObject* go = child->GetGameObject();
        // ActiveSelf reads the child's own flag, so an inactive parent does not exclude it.
        if (go->ActiveSelf() && go->GetComponent<IManager>()) m_ManagerTransforms.emplace_back(child);
    }
}

} // namespace Zimra::Tech
