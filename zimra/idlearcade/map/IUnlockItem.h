#pragma once
// IUnlockItem: one thing of the world map that is bought with coins - a floor
// tile (MapTile) or a zone item standing on one (IZoneItem). Each is hidden,
// purchasable (AVAILABLE_FOR_UNLOCK) or available; the state is kept with the
// map's fragment (the authoring reset fixes it) and, once play changes it, in
// the map manager's saved record.
//
// Applying a state (after it is set):
//   HIDDEN                zone items, pay spot and price tag off; OnHidden.
//                         The display keeps its activity.
//   AVAILABLE             own object on; pay spot and price tag off; display
//                         on; OnAvailable.
//   AVAILABLE_FOR_UNLOCK  own object on; zone items off; display off; pay spot
//                         and price tag on; OnAvailableForUnlock.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Zimra::Tech::IdleArcade {

class IUnlockTrigger;
class IZoneItem;
class UnlockUI;

class IUnlockItem : public engine::Component {
public:
    enum class State { HIDDEN = 0, AVAILABLE = 1, AVAILABLE_FOR_UNLOCK = 2 };
    // (the item, its state before, the state it moves to); raised before the
    // state is set, so listeners still see the old one current.
    using OnStateChangeEvent = engine::Event<IUnlockItem&, State, State>;

    int ItemId = 0;  // tile number, or zone-item number
    engine::Ref<IUnlockTrigger> UnlockTrigger;
    engine::Ref<IdleArcade::UnlockUI> UnlockUI;
    engine::Ref<engine::GameObject> DisplayObject;
    std::vector<engine::Ref<IUnlockItem>> DependentItemsToNotifyOnUnlock;
    std::vector<engine::Ref<IZoneItem>> ZoneItems;
    OnStateChangeEvent OnStateChange;
    bool ZoneManualUnlock = false;

    State CurrentState() const { return m_CurrentState; }

    // Raises OnStateChange, sets and applies; nothing when already in it.
    void ChangeState(State newState);
    // Sets and applies without the event (restoring a saved state).
    void OverrideState(State state);
    // Applies the stored state as it is, without the event.
    void InitDefailtState();
    // AVAILABLE, then every zone item of the tile purchasable.
    void HandleMarkAvailableAtStart();
    // AVAILABLE, OnUnlock, the dependent items and the automatic zone items purchasable.
    void HandleUnlock();

    // The stored state without applying it: what a loaded fragment says.
    void SetStoredState(State state) { m_CurrentState = state; }

protected:
    virtual void OnHidden() {}
    virtual void OnUnlock() {}
    virtual void OnAvailable() {}
    virtual void OnAvailableForUnlock() {}

private:
    void ApplyState();
    void SetTriggerAndTagActive(bool active);

    State m_CurrentState = State::HIDDEN;
};

constexpr auto EnumNames(IUnlockItem::State) {
    using S = IUnlockItem::State;
    return std::array{std::pair{S::HIDDEN, std::string_view("HIDDEN")}, std::pair{S::AVAILABLE, std::string_view("AVAILABLE")},
                      std::pair{S::AVAILABLE_FOR_UNLOCK, std::string_view("AVAILABLE_FOR_UNLOCK")}};
}
std::string_view StateName(IUnlockItem::State state);

} // namespace Zimra::Tech::IdleArcade
