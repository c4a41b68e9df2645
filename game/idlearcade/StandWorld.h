#pragma once
// StandWorld: the popcorn stand of the world being played. Once the world's
// zones are built (OnZoneManagerInitialized) it knows the stations, shelves
// and desks, places the player at the world's start, lets customers in, and
// when every zone is unlocked ends the world: CompleteLevel, the banner, and
// a reload of the scene that builds the next world.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/sdk/ZimraEvent.h"

namespace Zimra::Tech {
class IStylishInstantiator;
class ZoningBarManager;
}

namespace Popcorn::IdleArcade {

class StationZone;
class ShelfZone;
class DeskZone;
class UpgradeSpotZone;
class StandCustomerManager;

// Markers placed by a world's level objects.
class PlayerStart : public engine::Component {};
class CustomerDoor : public engine::Component {};

class StandWorld : public engine::Component {
public:
    engine::Ref<Zimra::Tech::IdleArcadePlayer> m_Player;
    engine::Ref<StandCustomerManager> m_Customers;
    engine::Ref<engine::GameObject> m_CompleteBanner;
    engine::Ref<Zimra::Tech::IStylishInstantiator> m_CoinFlyer;  // given to every desk
    engine::Ref<Zimra::Tech::ZoningBarManager> m_ZoningBar;      // built for this world once it is known
    float m_ReloadDelay = 2.5f;   // seconds the banner shows before the next world
    int m_BaseCustomers = 2;      // customers allowed besides those per shelf
    int m_CustomersPerShelf = 3;
    int m_MaxCustomers = 14;

    static StandWorld* Current();

    bool Ready() const { return m_Zones != nullptr; }
    Zimra::Tech::ZoneManager* Zones() const { return m_Zones.Get(); }
    std::vector<StationZone*> Stations() const;
    std::vector<ShelfZone*> Shelves() const;
    std::vector<DeskZone*> Desks() const;
    std::vector<UpgradeSpotZone*> UpgradeSpots() const;
    int WorldNumber() const;
    int ZonesUnlocked() const;
    int ZoneCount() const;
    bool Complete() const { return m_Complete; }
    int CustomersAllowed() const;
    int CustomersServed() const;
    int CoinsEarned() const;
    void CountServed() { ++m_Served; }
    void RecycleCustomer(class StandCustomer& customer);

    // The desk with the shortest line (null when none is open).
    DeskZone* DeskForCustomer() const;
    // An open shelf, preferring one with boxes (null when none).
    ShelfZone* ShelfForCustomer();
    engine::RandomSource& Random() { return m_Random; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnZonesReady(const Zimra::Tech::EventData& data);
    void FinishWorld();
    engine::Routine NextWorld();
    template <class Z> std::vector<Z*> ZonesOf() const;

    engine::Ref<Zimra::Tech::ZoneManager> m_Zones;
    engine::RandomSource m_Random{17};
    bool m_Complete = false;
    int m_Served = 0;
    bool m_Listening = false;
};

} // namespace Popcorn::IdleArcade
