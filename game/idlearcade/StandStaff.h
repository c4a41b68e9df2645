#pragma once
// The stand's staff and the keyed upgrades that change the stand:
//
//   PLAYER       the player walks 12 % faster a level
//   STACK_SIZE   the player carries one box more a level (4 at level 1)
//   CASHIER      from level 2 a cashier takes payment at the desks (DeskZone)
//   STYLIST_1/2  from level 2 a helper carries boxes from a popper to its
//                shelf (HelperBrain), a little faster each level
//   HAIRCUT_FEMALE, HAIRCUT_MALE, HAIR_DYE
//                salted, caramel and chocolate sell for one bill more a level
//
// Helpers are idle-arcade players that are not the main player, steered by
// TargetSteering (an input handler pointing at where the brain wants to go).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/idlearcade/StandProducts.h"
#include "zimra/effects/IStylishInstantiator.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/input/IInputHandler.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Popcorn::IdleArcade {

class StandWorld;
class StationZone;
class ShelfZone;

// Money bills a box of that product sells for, with its upgrade.
int BillsFor(Item::Type kind);
// An upgradable's level (1 without an upgrade manager).
int UpgradeLevel(Zimra::Tech::Upgradable u);

class TargetSteering : public Zimra::Tech::IInputHandler {
public:
    engine::Vector3 m_Target{0};
    bool m_Steering = false;
    float m_Arrive = 0.5f;

    bool IsFingerDown() const override { return m_Steering; }
    engine::Vector3 SwipeScaledDelta() const override;
    engine::Vector3 ScaledDelta() const override { return SwipeScaledDelta(); }
};

class HelperBrain : public engine::Component {
public:
    engine::Ref<StandWorld> m_World;
    engine::Ref<Zimra::Tech::IdleArcadePlayer> m_Helper;
    engine::Ref<TargetSteering> m_Steering;
    Item::Type m_Kind = Item::Type::CarryBag;  // the product it prefers
    int m_Index = 0;                           // which helper (0 or 1)

    void Update() override;

private:
    bool Pick();
    engine::Ref<StationZone> m_Station;
    engine::Ref<ShelfZone> m_Shelf;
    bool m_ToShelf = false;
    float m_Idle = 0;
};

// On the player: applies the upgrades that change the stand, at start and on every raise.
class StandUpgrades : public engine::Component {
public:
    engine::Ref<Zimra::Tech::NavmeshBasedMovementHandler> m_PlayerMovement;
    engine::Ref<Zimra::Tech::StackingSystem> m_PlayerPile;
    engine::Ref<engine::GameObject> m_Helpers[2];
    float m_BaseSpeed = 6.0f;
    int m_BaseCapacity = 4;

    void Start() override;
    void OnDestroy() override;
    void Apply();

private:
    int m_Listener = 0;
    engine::Ref<Zimra::Tech::UpgradeManager> m_Manager;
};

// Spawns coins at its position for MoveToCanvasAndDestroy (on the same
// object) to fly to the HUD's coin panel.
class CoinFlyer : public Zimra::Tech::IStylishInstantiator {
protected:
    void HandleInstantiate() override;
};

} // namespace Popcorn::IdleArcade
