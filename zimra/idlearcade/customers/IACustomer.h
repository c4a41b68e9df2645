#pragma once
// IACustomer: a non-player character of an idle-arcade world that walks on
// the navigation mesh, carries a cart of items and pays with a money bill.
// A state host without states of its own here: a game writes its customers'
// behaviour (walk to a shelf, take items, queue, pay, leave) as states marked
// for IACustomer, on a class derived from it that lists them
// (HostStateClasses).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "zimra/idlearcade/Item.h"
#include "zimra/idlearcade/player/CharacterAnimator.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"
#include "zimra/input/IMovementHandler.h"
#include "zimra/sdk/GlobalPoolManager.h"

namespace Zimra::Tech {

class CustomerBlob;

class IACustomer : public IStateBehaviour<IACustomer> {
public:
    // Scratch values for the customer's states.
    struct Document {
        engine::Vector3 CurrentPositionAtBillingZone{0};
        engine::Vector3 ExitPoint{0};
    };

    // No states in the framework itself.
    static const StateClassList& StateClasses();

    engine::Ref<engine::NavMeshAgent> m_Agent;
    engine::Ref<IMovementHandler> m_MovementHandler;
    engine::Ref<CharacterAnimator> m_Animator;
    engine::Ref<Zimra::Tech::CustomerBlob> m_CustomerBlob;
    engine::Ref<engine::Transform> m_CarryBagOrigin;
    Document StateDoc;

    IMovementHandler* MovementHandler() const { return m_MovementHandler.Get(); }
    CharacterAnimator* Animator() const { return m_Animator.Get(); }
    Zimra::Tech::CustomerBlob* CustomerBlob() const { return m_CustomerBlob.Get(); }
    std::vector<engine::Ref<Item>>& ItemsOnCart() { return m_ItemsInCart; }
    engine::Transform* CarryBagOrigin() const { return m_CarryBagOrigin ? m_CarryBagOrigin.Get() : GetTransform(); }
    engine::NavMeshAgent* Agent() const { return m_Agent.Get(); }

    // Called by walking states every frame: "Forward" 0.5 while the agent is
    // on its way; at the destination 0, and onCharacterStop (when given).
    void HandleAnimatorSpeed(const std::function<void()>& onCharacterStop = {});
    // A bill from the "MoneyBill" pool, held 2 units above the customer.
    MoneyBill* CreateMoneyBillForPayment();

protected:
    void OnAwake() override;

    std::vector<engine::Ref<Item>> m_ItemsInCart;
    engine::Ref<GlobalPoolManager> m_GlobalPoolsManager;
};

} // namespace Zimra::Tech
