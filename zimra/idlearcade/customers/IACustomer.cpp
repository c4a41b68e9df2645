/*
 * Gives a customer's states their two shared tools: driving the walk animation from the agent's
 * progress, and taking a money bill from the pool that OnAwake looked up.
 */
#include "zimra/idlearcade/customers/IACustomer.h"

#include "engine/core/GameObject.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

const StateClassList& IACustomer::StateClasses() {
    static const StateClassList list = Zimra::Tech::StateClasses<IACustomer>();
    return list;
}

void IACustomer::OnAwake() {
    m_ItemsInCart.clear();
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance()) m_GlobalPoolsManager = sdk->GetManager<GlobalPoolManager>();
}

void IACustomer::HandleAnimatorSpeed(const std::function<void()>& onCharacterStop) {
    // A customer without an agent counts as arrived, so a state waiting for the stop is not held
    // up.
    const bool arrived = !m_Agent || NavigationUtility::HasAgentReachedDestination(*m_Agent);
    if (!arrived) {
        if (m_Animator) m_Animator->SetFloat("Forward", 0.5f);
        return;
    }
    if (m_Animator) m_Animator->SetFloat("Forward", 0.0f);
    // This runs on each call made while the customer stands at its destination, not just on
    // arrival, so the callback should change state or bear being repeated.
    if (onCharacterStop) onCharacterStop();
}

MoneyBill* IACustomer::CreateMoneyBillForPayment() {
    // Having no pool manager gives null, which callers must handle, whereas a manager whose pool
    // yields no usable bill throws.
    if (!m_GlobalPoolsManager) return nullptr;
    engine::GameObject* go = m_GlobalPoolsManager->GetItemFromPool(PoolId(Item::Type::MoneyBill));
    if (!go) throw MissingItemPool("IACustomer: the pool \"MoneyBill\" gave no money bill");
    go->GetTransform()->SetParent(GetTransform(), false);
    // Set after the parent, so this position is the final one: a customer at (3, 0, 5) gets its
    // bill at (3, 2, 5).
    go->GetTransform()->SetPosition(GetTransform()->Position() + engine::Vector3(0, 2, 0));
    auto* bill = go->GetComponent<MoneyBill>();
    if (!bill) throw MissingItemPool("IACustomer: the pool \"MoneyBill\" holds objects without a MoneyBill");
    return bill;
}

} // namespace Zimra::Tech
