#pragma once
// IdleArcadePlayer: the character the user steers, a state host with two
// states, walking empty-handed and walking while carrying. On its first frame
// it listens to its pile (StackingSystem): the first item switches to
// carrying, the empty pile back. Both states move and turn through the
// movement handler every frame and feed the animator's "Forward" (a slew of
// 5 per second towards the input's magnitude, one frame behind).
//
// It reports to zones: a trigger contact with a collider on m_ZoneTriggerLayer
// that carries a ZoneTrigger starts (and its end ends) that zone's
// interaction. Only the main player buys zones.
#include "engine/core/Object.h"
#include "zimra/idlearcade/Item.h"
#include "zimra/idlearcade/StackingSystem.h"
#include "zimra/idlearcade/player/CharacterAnimator.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"
#include "zimra/input/IMovementHandler.h"
#include "zimra/sdk/GlobalPoolManager.h"

namespace engine {
class Collider;
}

namespace Zimra::Tech {

class IdleArcadePlayer : public IStateBehaviour<IdleArcadePlayer> {
public:
    static const StateClassList& StateClasses();

    int m_ZoneTriggerLayer = 31;
    engine::Ref<CharacterAnimator> m_Animator;  // optional
    engine::Ref<IMovementHandler> m_MovementHandler;
    engine::Ref<Zimra::Tech::StackingSystem> m_StackingSystem;
    bool m_IsTheMainPlayer = true;
    // Public settings nothing here reads.
    float StackingTimeDelta = 0.1f;
    float StockingTimeDelta = 0.1f;

    IMovementHandler* MovementHandler() const { return m_MovementHandler.Get(); }
    Zimra::Tech::StackingSystem* StackingSystem() const { return m_StackingSystem.Get(); }
    CharacterAnimator* Animator() const { return m_Animator.Get(); }
    bool IsTheMainPlayer() const { return m_IsTheMainPlayer; }

    // Onto the pile unless it is full.
    void AddToStack(Item* item);
    // The bill hops into the player and goes back to the "MoneyBill" pool.
    void ConsumeMoneyBill(MoneyBill& bill);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

protected:
    void OnUpdate() override;

private:
    void StartUp();
    class ZoneTrigger* ZoneTriggerOf(engine::Collider& other) const;

    engine::Ref<GlobalPoolManager> m_GlobalPoolsManager;
    bool m_Started = false;
    int m_FirstItemListener = 0;
    int m_EmptyListener = 0;
};

// Both movement states: move and turn every frame; after every frame feed
// "Forward" and slew m_CurrentForward towards the input's magnitude.
class IdleArcadePlayerMoving : public IState {
public:
    static constexpr float FORWARD_SLEW = 5.0f;  // per second
    void OnStateEnter() override { player = SO<IdleArcadePlayer>(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    float CurrentForward() const { return m_CurrentForward; }

protected:
    IdleArcadePlayer* player = nullptr;
    float m_CurrentForward = 0;
};

class IdleArcadePlayerMovingWithoutItems : public IdleArcadePlayerMoving {
public:
    using StateFor = Zimra::Tech::StateFor<IdleArcadePlayer>;
    void OnStateEnter() override;
};

class IdleArcadePlayerMovingWithItems : public IdleArcadePlayerMoving {
public:
    using StateFor = Zimra::Tech::StateFor<IdleArcadePlayer>;
    void OnStateEnter() override;
};

} // namespace Zimra::Tech
