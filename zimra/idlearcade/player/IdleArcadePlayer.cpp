/*
 * Runs the player as a state host driven by its pile. StartUp subscribes to the pile's events and
 * enters the empty-handed state; from then on those events choose the state, and the current state
 * moves the character and feeds the animator. Trigger contacts take a separate path straight to
 * the zone, whatever the state.
 */
#include "zimra/idlearcade/player/IdleArcadePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/idlearcade/zones/ZoneTrigger.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

const StateClassList& IdleArcadePlayer::StateClasses() {
    static const StateClassList list = Zimra::Tech::StateClasses<IdleArcadePlayer>()
                                           .Add<IdleArcadePlayerMovingWithoutItems>("IdleArcadePlayerMovingWithoutItems")
                                           .Add<IdleArcadePlayerMovingWithItems>("IdleArcadePlayerMovingWithItems");
    return list;
}

void IdleArcadePlayer::StartUp() {
    m_Started = true;
    if (!m_GlobalPoolsManager)
        if (ZimraSDK* sdk = ZimraSDK::RecordedInstance()) m_GlobalPoolsManager = sdk->GetManager<GlobalPoolManager>();
    if (m_StackingSystem) {
        m_FirstItemListener = m_StackingSystem->OnFirstItemAddedToStack.Add([this] { ChangeState<IdleArcadePlayerMovingWithItems>(); });
        m_EmptyListener = m_StackingSystem->OnStackEmpty.Add([this] { ChangeState<IdleArcadePlayerMovingWithoutItems>(); });
    }
    ChangeState<IdleArcadePlayerMovingWithoutItems>();
}

void IdleArcadePlayer::OnUpdate() {
    // The first state waits for the first frame, when the scene's wiring is done.
    if (!m_Started && HasStates()) StartUp();
}

// A null item, a missing pile or a full one makes this a silent no-op, so the caller gets no sign
// that the item was not taken.
void IdleArcadePlayer::AddToStack(Item* item) {
    if (!item || !m_StackingSystem || m_StackingSystem->IsStackFull()) return;
    m_StackingSystem->AddItem(item);
}

void IdleArcadePlayer::ConsumeMoneyBill(MoneyBill& bill) {
    // The callback captures its own copies of both references instead of this or the parameter,
    // and checks them when it runs, since the pool or the bill may be gone by then.
    engine::Ref<GlobalPoolManager> pools = m_GlobalPoolsManager;
    engine::Ref<MoneyBill> ref(&bill);
    bill.LocalMoveTo({0, 1.5f, 0}, engine::Vector3(0), GetTransform(), [pools, ref] {
        if (pools && ref) pools->ReturnItemToPool(PoolId(Item::Type::MoneyBill), ref->GetGameObject());
    });
}

// Enter and exit share this filter, so the same layer and component test decides both ends of an
// interaction.
ZoneTrigger* IdleArcadePlayer::ZoneTriggerOf(engine::Collider& other) const {
    engine::GameObject* go = other.GetGameObject();
    if (go->GetLayer() != m_ZoneTriggerLayer) return nullptr;
    return go->GetComponent<ZoneTrigger>();
}

void IdleArcadePlayer::OnTriggerEnter(engine::Collider& other) {
    if (ZoneTrigger* trigger = ZoneTriggerOf(other)) trigger->StartInteraction(*this);
}

void IdleArcadePlayer::OnTriggerExit(engine::Collider& other) {
    if (ZoneTrigger* trigger = ZoneTriggerOf(other)) trigger->EndInteraction(*this);
}

void IdleArcadePlayer::OnDestroy() {
    // Both listeners capture this, so they must come off a pile that may outlive the player.
    if (m_StackingSystem) {
        m_StackingSystem->OnFirstItemAddedToStack.Remove(m_FirstItemListener);
        m_StackingSystem->OnStackEmpty.Remove(m_EmptyListener);
    }
}

void IdleArcadePlayerMoving::OnUpdate() {
    if (IMovementHandler* movement = player->MovementHandler()) {
        movement->Move();
        movement->Rotate();
    }
}

void IdleArcadePlayerMoving::OnLateUpdate() {
    if (CharacterAnimator* animator = player->Animator()) animator->SetFloat("Forward", m_CurrentForward);
    const float target = player->MovementHandler() ? player->MovementHandler()->CurrentSpeed() : 0.0f;
    // The step is capped by frame time: at 0.02 s it is 0.1, so from 0 towards 1 the animator
    // receives 0, 0.1, 0.2. Without a movement handler the target is 0 and the value eases down.
    m_CurrentForward = engine::Mathf::MoveTowards(m_CurrentForward, target, FORWARD_SLEW * engine::Time::deltaTime());
}

void IdleArcadePlayerMovingWithoutItems::OnStateEnter() {
    // The base call must come first because it sets player, which is used below. The speed is
    // cleared by hand since a state object keeps its fields between entries.
    IdleArcadePlayerMoving::OnStateEnter();
    m_CurrentForward = 0;
    if (CharacterAnimator* animator = player->Animator()) animator->SetTrigger("Reset");
}

void IdleArcadePlayerMovingWithItems::OnStateEnter() {
    IdleArcadePlayerMoving::OnStateEnter();
    if (CharacterAnimator* animator = player->Animator()) animator->SetTrigger("Carrying");
}

} // namespace Zimra::Tech
