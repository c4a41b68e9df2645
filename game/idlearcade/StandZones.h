#pragma once
// The stand's zones. Each works only while it is available, and serves the
// players standing in it (the main player and the helpers), one transfer
// every m_TransferSeconds:
//
//   StationZone      a popper: makes one box of its product every
//                    m_ProduceSeconds onto its tray (up to the tray's
//                    points) and hands boxes to players with room, once a
//                    shelf for them is open;
//   ShelfZone        takes boxes of its product off players' piles onto its
//                    points; customers take them from there;
//   DeskZone         the pay desk: customers queue at its queue points; while
//                    the main player stands in it, or a cashier is hired, the
//                    customer at the front pays into the pile of bills; the
//                    main player standing in it picks the bills up as coins;
//   UpgradeSpotZone  the main player standing in it opens the upgrade popup.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/ProceduralStockSystem.h"
#include "zimra/idlearcade/StockingSystem.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/idlearcade/zones/IZone.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Zimra::Tech {
class IStylishInstantiator;
}

namespace Popcorn::IdleArcade {

class StandCustomer;

// A zone that keeps the players standing in it.
class StandZone : public Zimra::Tech::IZone {
public:
    float m_TransferSeconds = 0.15f;

    void OnInteractionEnter(Zimra::Tech::IdleArcadePlayer& player, const std::string&) override;
    void OnInteractionExit(Zimra::Tech::IdleArcadePlayer& player, const std::string&) override;
    bool MainPlayerInside() const;
    const std::vector<engine::Ref<Zimra::Tech::IdleArcadePlayer>>& PlayersInside() const { return m_Inside; }

protected:
    void OnUpdate() override;
    // Every frame while available.
    virtual void Work() {}
    // True once per transfer interval while someone stands inside.
    bool TransferDue();

    std::vector<engine::Ref<Zimra::Tech::IdleArcadePlayer>> m_Inside;

private:
    float m_TransferClock = 0;
};

class StationZone : public StandZone {
public:
    Zimra::Tech::Item::Type m_Kind = Zimra::Tech::Item::Type::CarryBag;
    engine::Ref<Zimra::Tech::StockingSystem> m_Tray;
    float m_ProduceSeconds = 1.5f;

    int Made() const { return m_Made; }

protected:
    void Work() override;

private:
    static bool ShelfOpenFor(Zimra::Tech::Item::Type kind);
    float m_ProduceClock = 0;
    int m_Made = 0;
};

class ShelfZone : public StandZone {
public:
    Zimra::Tech::Item::Type m_Kind = Zimra::Tech::Item::Type::CarryBag;
    engine::Ref<Zimra::Tech::StockingSystem> m_Stock;
    engine::Vector3 m_CustomerPoint{0};  // local: where a customer stands to take boxes

    engine::Vector3 CustomerPoint() const;
    int ItemsInStock() const { return m_Stock ? m_Stock->ItemsInStock() : 0; }
    int Room() const;
    // A box for a customer (null when the shelf is empty).
    Zimra::Tech::Item* TakeForCustomer();

protected:
    void Work() override;
};

class DeskZone : public StandZone {
public:
    engine::Ref<Zimra::Tech::ProceduralStockSystem> m_Pile;
    engine::Vector3 m_CounterPoint{0};                // local: where paid bills appear
    std::vector<engine::Vector3> m_QueuePoints;       // local, front first
    engine::Ref<engine::GameObject> m_Cashier;        // shown once a cashier is hired
    engine::Ref<Zimra::Tech::IStylishInstantiator> m_CoinFlyer;  // coins to the HUD
    int m_BillValue = 1;                              // coins a bill is worth
    float m_PaySeconds = 0.8f;                        // a customer's payment with the player
    float m_CashierPaySeconds = 1.6f;                 // with the cashier alone

    // Customers in line, front first.
    int Join(StandCustomer& customer);
    void Leave(StandCustomer& customer);
    int PlaceOf(const StandCustomer& customer) const;
    int QueueLength() const { return int(m_Queue.size()); }
    engine::Vector3 QueuePoint(int place) const;
    // Whether payment is taken (the main player stands here or a cashier is hired).
    bool IsServing() const;
    float PaySeconds() const;
    bool HasCashier() const;
    // Money bills into the pile (past a full pile they wait, uncounted, until there is room).
    void PayBills(int count);
    // Bills lying on the desk or waiting.
    int BillsWaiting() const;
    int CoinsCollected() const { return m_CoinsCollected; }

protected:
    void Work() override;

private:
    std::vector<engine::Ref<StandCustomer>> m_Queue;
    int m_Overflow = 0;
    int m_CoinsCollected = 0;
    float m_CollectClock = 0;
};

class UpgradeSpotZone : public StandZone {
public:
    Zimra::Tech::UpgradeManager::PanelType m_Panel = Zimra::Tech::UpgradeManager::PanelType::STYLISTS;
    bool PopupOpen() const { return m_Open; }
    void OnInteractionEnter(Zimra::Tech::IdleArcadePlayer& player, const std::string& message) override;
    void OnInteractionExit(Zimra::Tech::IdleArcadePlayer& player, const std::string& message) override;

private:
    bool m_Open = false;
};

} // namespace Popcorn::IdleArcade
