#pragma once
// The stand's customers and their states (a state host of the framework's
// IACustomer class):
//
//   CustomerToShelf    walk to a shelf that has boxes (or any shelf, and wait)
//   CustomerTakeItems  take the wanted boxes one by one into the cart; with
//                      none after a while, leave; with some, go and pay
//   CustomerQueue      join the shortest line at a desk, move up as it moves
//   CustomerPay        at the front, pay once the desk is served
//   CustomerLeave      walk out; at the door the customer goes back to the pool
//
// The manager spawns customers while there are fewer than the world allows.
#include <vector>

#include "engine/core/Object.h"
#include "zimra/idlearcade/customers/CustomerManager.h"
#include "zimra/idlearcade/customers/IACustomer.h"

namespace Popcorn::IdleArcade {

class StandWorld;
class ShelfZone;
class DeskZone;

class StandCustomer : public Zimra::Tech::IACustomer {
public:
    static const Zimra::Tech::StateClassList& CustomerStates();

    engine::Ref<StandWorld> m_World;
    engine::Ref<ShelfZone> m_Shelf;
    engine::Ref<DeskZone> m_Desk;
    int m_Wanted = 1;

    // Starts a fresh visit (called when taken from the pool).
    void BeginVisit(StandWorld& world, int wanted, const engine::Vector3& exitPoint);
    // Walks to a point; true once there.
    bool WalkTo(const engine::Vector3& point);
    // The cart's boxes go back to their pools; the customer to its own.
    void EndVisit();
    int CartBills() const;

protected:
    const Zimra::Tech::StateClassList& HostStateClasses() const override { return CustomerStates(); }
};

// A state of a stand customer; keeps its customer from OnStateEnter.
class CustomerState : public Zimra::Tech::IState {
public:
    void OnStateEnter() override { customer = static_cast<StandCustomer*>(SO<Zimra::Tech::IACustomer>()); }

protected:
    StandCustomer* customer = nullptr;
    float m_Clock = 0;
};

class CustomerToShelf : public CustomerState {
public:
    using StateFor = Zimra::Tech::StateFor<Zimra::Tech::IACustomer>;
    void OnStateEnter() override;
    void OnUpdate() override;
};

class CustomerTakeItems : public CustomerState {
public:
    using StateFor = Zimra::Tech::StateFor<Zimra::Tech::IACustomer>;
    float m_TakeSeconds = 0.5f;
    float m_Patience = 30.0f;
    void OnStateEnter() override;
    void OnUpdate() override;
    void Describe(engine::AssetArchive& a) override;

private:
    float m_Waited = 0;
};

class CustomerQueue : public CustomerState {
public:
    using StateFor = Zimra::Tech::StateFor<Zimra::Tech::IACustomer>;
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    int m_Place = -1;
};

class CustomerPay : public CustomerState {
public:
    using StateFor = Zimra::Tech::StateFor<Zimra::Tech::IACustomer>;
    void OnStateEnter() override;
    void OnUpdate() override;
};

class CustomerLeave : public CustomerState {
public:
    using StateFor = Zimra::Tech::StateFor<Zimra::Tech::IACustomer>;
    void OnStateEnter() override;
    void OnUpdate() override;
};

class StandCustomerManager : public Zimra::Tech::CustomerManager {
public:
    engine::Ref<StandWorld> m_World;
    int m_SpawnsPerCheck = 2;

    void CheckAndSpawnCustomer() override;
    void Recycle(StandCustomer& customer);
    // The stand goes (a finished world reloads the scene): the customers it
    // let in go back to their pool, which outlives the scene; left out, they
    // would walk on in the next world, in its customers' way, for good; so
    // do the items still out.
    void OnDestroy() override;

private:
    int m_NextSpawnPoint = 0;
};

} // namespace Popcorn::IdleArcade
