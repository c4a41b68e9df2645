#pragma once
// IZone: an area of an idle-arcade world that is first hidden, then for sale
// (its price tag drains coins while the main player stands in it), then
// unlocked and usable. A state host with four states:
//
//   IZoneHidden             display and price tag off
//   IZoneAvailableForUnlock price tag (re-initialised from the saved remainder) on, display off
//   IZoneUnlock             the display's scale-in starts, every chained zone
//                           becomes for sale; after that frame, IZoneAvailable
//   IZoneAvailable          display on, price tag off
//
// Each entry ends with the matching hook (OnHidden, OnAvailableForUnlock,
// OnUnlock, OnAvailable). The zone manager gives every zone its first state
// (ZoneManager.h); the level builder sets UniqueZoneId, DefaultState and
// ChainedZones (IdleArcadeLevelConfig.h).
//
// A player entering the zone's trigger (ZoneTrigger) is routed by state: the
// main player in a zone for sale with a price tag pays (ZoneUnlockUI);
// otherwise an available zone gets OnInteractionEnter. Leaving mirrors it.
// While a player is inside, OnInteractionStay runs every frame in any state.
#include <array>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"

namespace Zimra::Tech {

class IdleArcadePlayer;
class ZoneUnlockUI;
class ZoneDisplay;

class IZone : public IStateBehaviour<IZone> {
public:
    // Stored by value.
    enum class States { HIDDEN = 0, AVAILABLE = 1, AVAILABLE_FOR_UNLOCK = 2, UNLOCK = 3 };

    static const StateClassList& StateClasses();
    // The state class of a state value.
    static std::type_index StateType(States state);

    std::string UniqueZoneId;
    engine::Ref<Zimra::Tech::ZoneUnlockUI> ZoneUnlockUI;  // optional
    engine::Ref<Zimra::Tech::ZoneDisplay> ZoneDisplay;    // optional
    States DefaultState = States::AVAILABLE_FOR_UNLOCK;
    std::vector<engine::Ref<IZone>> ChainedZones;

    void SetDefaultState() { SetState(DefaultState); }
    void SetState(States state) { ChangeState(StateType(state)); }
    void MarkHidden();
    void MarkAvailable();
    void MarkAvailableForUnlock();
    void MarkUnlock();

    // The state value of the current state (HIDDEN before the first change).
    States CurrentStateValue() const;
    bool IsInteractionOngoing() const { return m_IsInteractionOngoing; }

    // From ZoneTrigger, when a player enters / leaves the zone's trigger.
    void StartInteraction(IdleArcadePlayer& player, const std::string& message);
    void EndInteraction(IdleArcadePlayer& player, const std::string& message);

    // What a concrete zone does with a player while it is available.
    virtual void OnInteractionEnter(IdleArcadePlayer& player, const std::string& message) = 0;
    virtual void OnInteractionExit(IdleArcadePlayer& player, const std::string& message) = 0;
    virtual void OnInteractionStay() {}
    // Called at the end of the matching state's entry.
    virtual void OnHidden() {}
    virtual void OnUnlock() {}
    virtual void OnAvailable() {}
    virtual void OnAvailableForUnlock() {}

protected:
    void OnUpdate() override;

private:
    bool m_IsInteractionOngoing = false;
};

// The four zone states; each keeps its zone from OnStateEnter.
class IZoneState : public IState {
public:
    void OnStateEnter() override { zone = SO<IZone>(); }

protected:
    IZone* zone = nullptr;
};

class IZoneHidden : public IZoneState {
public:
    using StateFor = Zimra::Tech::StateFor<IZone>;
    void OnStateEnter() override;
};

class IZoneAvailableForUnlock : public IZoneState {
public:
    using StateFor = Zimra::Tech::StateFor<IZone>;
    void OnStateEnter() override;
};

class IZoneAvailable : public IZoneState {
public:
    using StateFor = Zimra::Tech::StateFor<IZone>;
    void OnStateEnter() override;
};

// Lasts one frame: after the frame it was entered in, the zone is available.
class IZoneUnlock : public IZoneState {
public:
    using StateFor = Zimra::Tech::StateFor<IZone>;
    void OnStateEnter() override;
    void OnLateUpdate() override;
};

// A zone whose only behaviour is being bought and shown.
class DefaultZone : public IZone {
public:
    void OnInteractionEnter(IdleArcadePlayer&, const std::string&) override {}
    void OnInteractionExit(IdleArcadePlayer&, const std::string&) override {}
};

constexpr auto EnumNames(IZone::States) {
    using S = IZone::States;
    return std::array{std::pair{S::HIDDEN, std::string_view("HIDDEN")}, std::pair{S::AVAILABLE, std::string_view("AVAILABLE")},
                      std::pair{S::AVAILABLE_FOR_UNLOCK, std::string_view("AVAILABLE_FOR_UNLOCK")},
                      std::pair{S::UNLOCK, std::string_view("UNLOCK")}};
}

} // namespace Zimra::Tech
