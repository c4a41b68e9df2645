/*
 * Moves a purchasable item between its states and makes the scene objects match. State changes end
 * in ApplyState, which switches objects first and calls the matching hook last, so a subclass hook
 * finds them already switched. An unlock spreads from here: the item itself becomes available,
 * then its dependents and its automatic zone items go up for sale.
 */
#include "zimra/idlearcade/map/IUnlockItem.h"

#include "engine/core/GameObject.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/UnlockUI.h"

namespace Zimra::Tech::IdleArcade {

using State = IUnlockItem::State;

std::string_view StateName(State state) {
    for (auto [value, name] : EnumNames(state))
        if (value == state) return name;
    return "?";
}

namespace {
void SetActive(engine::GameObject* go, bool active) {
    // Null is accepted, as an item may have no pay spot, price tag or display.
    if (go && go->ActiveSelf() != active) go->SetActive(active);
}
} // namespace

void IUnlockItem::ChangeState(State newState) {
    // A repeated request stops here, so neither listeners nor hooks run again; OverrideState has
    // no such test and reapplies.
    if (newState == m_CurrentState) return;
    OnStateChange.Invoke(*this, m_CurrentState, newState);
    m_CurrentState = newState;
    ApplyState();
}

void IUnlockItem::OverrideState(State state) {
    m_CurrentState = state;
    ApplyState();
}

void IUnlockItem::InitDefailtState() { ApplyState(); }

void IUnlockItem::HandleMarkAvailableAtStart() {
    ChangeState(State::AVAILABLE);
    for (const auto& zone : ZoneItems)
        if (IZoneItem* z = zone.Get()) z->ChangeState(State::AVAILABLE_FOR_UNLOCK);
}

void IUnlockItem::HandleUnlock() {
    ChangeState(State::AVAILABLE);
    // Runs even if the item was already AVAILABLE and the change above did nothing.
    OnUnlock();
    for (const auto& item : DependentItemsToNotifyOnUnlock)
        if (IUnlockItem* i = item.Get()) i->ChangeState(State::AVAILABLE_FOR_UNLOCK);
    for (const auto& zone : ZoneItems)
        if (IZoneItem* z = zone.Get(); z && !z->ZoneManualUnlock) z->ChangeState(State::AVAILABLE_FOR_UNLOCK);
}

void IUnlockItem::SetTriggerAndTagActive(bool active) {
    if (IUnlockTrigger* trigger = UnlockTrigger.Get()) SetActive(trigger->GetGameObject(), active);
    if (IdleArcade::UnlockUI* tag = UnlockUI.Get()) SetActive(tag->GetGameObject(), active);
}

void IUnlockItem::ApplyState() {
    switch (m_CurrentState) {
    case State::HIDDEN:
        for (const auto& zone : ZoneItems)
            if (IZoneItem* z = zone.Get()) SetActive(z->GetGameObject(), false);
        SetTriggerAndTagActive(false);
        OnHidden();
        break;
    case State::AVAILABLE:
        // Zone items are not touched in this state; HandleUnlock and HandleMarkAvailableAtStart
        // offer them through the zone items' own state change.
        SetActive(GetGameObject(), true);
        SetTriggerAndTagActive(false);
        SetActive(DisplayObject.Get(), true);
        OnAvailable();
        break;
    case State::AVAILABLE_FOR_UNLOCK:
        SetActive(GetGameObject(), true);
        for (const auto& zone : ZoneItems)
            if (IZoneItem* z = zone.Get()) SetActive(z->GetGameObject(), false);
        SetActive(DisplayObject.Get(), false);
        SetTriggerAndTagActive(true);
        OnAvailableForUnlock();
        break;
    }
}

} // namespace Zimra::Tech::IdleArcade
