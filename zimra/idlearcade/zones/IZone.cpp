/*
 * Drives a zone from hidden through sale to use, and routes players according to its current
 * state. The Mark methods and SetState go through ChangeState, whose entry hooks switch the
 * display and price tag and then call the zone's own hook. IZoneUnlock also puts the chained zones
 * up for sale and hands over to IZoneAvailable in LateUpdate. StartInteraction and EndInteraction
 * share one flag, which OnUpdate polls to run OnInteractionStay.
 */
#include "zimra/idlearcade/zones/IZone.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/idlearcade/zones/ZoneDisplay.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"

namespace Zimra::Tech {

// The list is built once, on the first call, and lives until the program ends, so the StateClass
// pointers kept by configurations stay valid.
const StateClassList& IZone::StateClasses() {
    static const StateClassList list = Zimra::Tech::StateClasses<IZone>()
                                           .Add<IZoneHidden>()
                                           .Add<IZoneAvailableForUnlock>()
                                           .Add<IZoneAvailable>()
                                           .Add<IZoneUnlock>();
    return list;
}

std::type_index IZone::StateType(States state) {
    switch (state) {
    case States::HIDDEN: return typeid(IZoneHidden);
    case States::AVAILABLE: return typeid(IZoneAvailable);
    case States::AVAILABLE_FOR_UNLOCK: return typeid(IZoneAvailableForUnlock);
    case States::UNLOCK: return typeid(IZoneUnlock);
    }
    // Reached by a number cast to States outside 0 to 3, for instance 7. SetState calls this
    // before ChangeState, so the zone keeps its current state.
    throw std::invalid_argument("IZone: no state for value " + std::to_string(int(state)));
}

IZone::States IZone::CurrentStateValue() const {
    if (IsInState<IZoneAvailable>()) return States::AVAILABLE;
    if (IsInState<IZoneAvailableForUnlock>()) return States::AVAILABLE_FOR_UNLOCK;
    if (IsInState<IZoneUnlock>()) return States::UNLOCK;
    // Covers both the hidden state and a zone that has not entered a state yet.
    return States::HIDDEN;
}

void IZone::MarkHidden() { ChangeState<IZoneHidden>(); }
void IZone::MarkAvailable() { ChangeState<IZoneAvailable>(); }
void IZone::MarkAvailableForUnlock() { ChangeState<IZoneAvailableForUnlock>(); }
void IZone::MarkUnlock() { ChangeState<IZoneUnlock>(); }

void IZone::StartInteraction(IdleArcadePlayer& player, const std::string& message) {
    m_IsInteractionOngoing = true;
    if (ZoneUnlockUI && IsInState<IZoneAvailableForUnlock>() && player.IsTheMainPlayer()) {
        ZoneUnlockUI->InteractionBegin();
        return;
    }
    if (IsInState<IZoneAvailable>()) OnInteractionEnter(player, message);
}

// Routing uses the state at the time of leaving, not of entering. A main player who buys the zone
// while standing in it came in through the price tag's InteractionBegin but leaves through
// OnInteractionExit, so that hook must cope without an earlier OnInteractionEnter.
void IZone::EndInteraction(IdleArcadePlayer& player, const std::string& message) {
    m_IsInteractionOngoing = false;
    if (ZoneUnlockUI && IsInState<IZoneAvailableForUnlock>() && player.IsTheMainPlayer()) {
        ZoneUnlockUI->InteractionExit();
        return;
    }
    if (IsInState<IZoneAvailable>()) OnInteractionExit(player, message);
}

// A derived zone that overrides OnUpdate has to call this one, or its OnInteractionStay stops
// running.
void IZone::OnUpdate() {
    if (m_IsInteractionOngoing) OnInteractionStay();
}

namespace {
// Switches the whole game object the component sits on. Null is accepted because both the display
// and the price tag are optional.
void SetActive(engine::Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}
} // namespace

void IZoneHidden::OnStateEnter() {
    // The base entry sets zone, which the lines below dereference, so it has to come first. The
    // zone's hook comes last and finds the objects already switched.
    IZoneState::OnStateEnter();
    SetActive(zone->ZoneDisplay.Get(), false);
    SetActive(zone->ZoneUnlockUI.Get(), false);
    zone->OnHidden();
}

void IZoneAvailableForUnlock::OnStateEnter() {
    IZoneState::OnStateEnter();
    // Init runs before the tag is activated, so the tag is set up by the time it shows.
    if (zone->ZoneUnlockUI) zone->ZoneUnlockUI->Init(*zone);
    SetActive(zone->ZoneDisplay.Get(), false);
    SetActive(zone->ZoneUnlockUI.Get(), true);
    zone->OnAvailableForUnlock();
}

void IZoneAvailable::OnStateEnter() {
    IZoneState::OnStateEnter();
    SetActive(zone->ZoneDisplay.Get(), true);
    SetActive(zone->ZoneUnlockUI.Get(), false);
    zone->OnAvailable();
}

void IZoneUnlock::OnStateEnter() {
    IZoneState::OnStateEnter();
    // This state does not activate the display or turn off the price tag; IZoneAvailable does both
    // when it takes over.
    if (zone->ZoneDisplay) zone->ZoneDisplay->OnUnlocked();
    // A copy: a chained zone's hooks may not change this list, but be safe.
    std::vector<engine::Ref<IZone>> chained = zone->ChainedZones;
    // Each chained zone changes state at once, inside this loop, so their OnAvailableForUnlock
    // hooks run before this zone's OnUnlock. Empty references are skipped.
    for (const engine::Ref<IZone>& next : chained)
        if (next) next->MarkAvailableForUnlock();
    zone->OnUnlock();
}

// Leaving from within its own hook works because the host's configuration owns the state object,
// which outlives the change. The host's OnLateUpdate that follows already sees IZoneAvailable.
void IZoneUnlock::OnLateUpdate() { zone->MarkAvailable(); }

} // namespace Zimra::Tech
