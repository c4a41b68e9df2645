/*
 * Takes a pooled customer from a door to a shelf, a desk and out again, each step a state that
 * hands over to the next by ChangeState. The shelf, the desk and the cart are kept on the
 * customer, since later states need what earlier ones found. They must not leak into the next
 * visit: BeginVisit resets the shelf and desk, and EndVisit empties the cart before the manager
 * puts the customer back in its pool.
 */
#include "game/idlearcade/StandCustomer.h"

#include <glm/geometric.hpp>

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/idlearcade/StandStaff.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Popcorn::IdleArcade {

using namespace Zimra::Tech;
using engine::Vector3;

const StateClassList& StandCustomer::CustomerStates() {
    static const StateClassList list = Zimra::Tech::StateClasses<IACustomer>()
                                           .Add<CustomerToShelf>()
                                           .Add<CustomerTakeItems>()
                                           .Add<CustomerQueue>()
                                           .Add<CustomerPay>()
                                           .Add<CustomerLeave>();
    return list;
}

// The states read these fields, so all of them are set before ChangeState. The agent is warped to
// the transform so that its walk starts from where the customer stands now.
void StandCustomer::BeginVisit(StandWorld& world, int wanted, const Vector3& exitPoint) {
    m_World = &world;
    m_Wanted = wanted;
    m_Shelf = nullptr;
    m_Desk = nullptr;
    StateDoc.ExitPoint = exitPoint;
    if (m_Agent) m_Agent->Warp(GetTransform()->Position());
    ChangeState<CustomerToShelf>();
}

bool StandCustomer::WalkTo(const Vector3& point) {
    if (!m_Agent) return true;
    Vector3 d = m_Agent->Destination() - point;
    // The limit is a squared distance: a target that moved by more than 0.1 is set anew, while a
    // smaller change keeps the path already being walked.
    if (glm::dot(d, d) > 0.01f || !m_Agent->HasPath()) m_Agent->SetDestination(point);
    bool arrived = false;
    HandleAnimatorSpeed([&] { arrived = true; });
    // Standing in a crowd can keep an agent from its exact point; close is enough.
    Vector3 left = GetTransform()->Position() - point;
    left.y = 0;
    // 0.36 is 0.6 squared, measured on the floor plane, so a difference in height can't keep the
    // customer from arriving.
    return arrived || glm::dot(left, left) < 0.36f;
}

int StandCustomer::CartBills() const {
    int bills = 0;
    for (const auto& item : m_ItemsInCart)
        if (item) bills += BillsFor(item->ItemType());
    return bills;
}

// Leaves the desk too, so a visit cut short holds no place in the line. After CustomerPay this is
// a repeat, so Leave has to accept a customer that is no longer queued.
void StandCustomer::EndVisit() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    GlobalPoolManager* pools = sdk ? sdk->GetManager<GlobalPoolManager>() : nullptr;
    for (const auto& item : m_ItemsInCart)
        if (item && pools) ReturnItem(*pools, *item);
    m_ItemsInCart.clear();
    if (m_Desk) m_Desk->Leave(*this);
}

void CustomerToShelf::OnStateEnter() {
    CustomerState::OnStateEnter();
    customer->m_Shelf = customer->m_World ? customer->m_World->ShelfForCustomer() : nullptr;
}

void CustomerToShelf::OnUpdate() {
    if (!customer->m_Shelf || !customer->m_Shelf->IsInState<IZoneAvailable>()) {
        customer->m_Shelf = customer->m_World ? customer->m_World->ShelfForCustomer() : nullptr;
        return;
    }
    if (customer->WalkTo(customer->m_Shelf->CustomerPoint())) customer->ChangeState<CustomerTakeItems>();
}

void CustomerTakeItems::Describe(engine::AssetArchive& a) {
    a.Optional("m_TakeSeconds", m_TakeSeconds, {.min = 0});
    a.Optional("m_Patience", m_Patience, {.min = 0});
}

void CustomerTakeItems::OnStateEnter() {
    CustomerState::OnStateEnter();
    m_Clock = 0;
    m_Waited = 0;
}

void CustomerTakeItems::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    // Runs from the start of the state and isn't reset by a box taken, so m_Patience limits the
    // whole stop at the shelf.
    m_Waited += dt;
    m_Clock += dt;
    auto& cart = customer->ItemsOnCart();
    if (int(cart.size()) >= customer->m_Wanted || m_Waited > m_Patience) {
        if (cart.empty()) customer->ChangeState<CustomerLeave>();
        else customer->ChangeState<CustomerQueue>();
        return;
    }
    if (m_Clock < m_TakeSeconds || !customer->m_Shelf) return;
    m_Clock = 0;
    if (Item* item = customer->m_Shelf->TakeForCustomer()) {
        // The size is read before the box is added: the first lies at 0, the second at 0.45, the
        // third at 0.9.
        const Vector3 slot(0, 0.45f * float(cart.size()), 0);
        item->LocalMoveToWithY(slot, Vector3(0), customer->CarryBagOrigin());
        cart.emplace_back(item);
    }
}

void CustomerQueue::OnStateEnter() {
    CustomerState::OnStateEnter();
    customer->m_Desk = customer->m_World ? customer->m_World->DeskForCustomer() : nullptr;
    m_Place = customer->m_Desk ? customer->m_Desk->Join(*customer) : -1;
}

void CustomerQueue::OnUpdate() {
    DeskZone* desk = customer->m_Desk.Get();
    if (!desk) {
        // Runs the entry step again, so a customer without a desk asks for one at each update
        // until it can join.
        OnStateEnter();
        return;
    }
    m_Place = desk->PlaceOf(*customer);
    const bool there = customer->WalkTo(desk->QueuePoint(m_Place));
    if (there && m_Place == 0) customer->ChangeState<CustomerPay>();
}

void CustomerPay::OnStateEnter() {
    CustomerState::OnStateEnter();
    m_Clock = 0;
}

void CustomerPay::OnUpdate() {
    DeskZone* desk = customer->m_Desk.Get();
    if (!desk || !desk->IsServing()) return;
    // Counts while the desk is served; if serving stops, the time so far is kept.
    m_Clock += engine::Time::deltaTime();
    if (m_Clock < desk->PaySeconds()) return;
    desk->PayBills(customer->CartBills());
    desk->Leave(*customer);
    if (customer->m_World) customer->m_World->CountServed();
    customer->ChangeState<CustomerLeave>();
}

void CustomerLeave::OnStateEnter() {
    CustomerState::OnStateEnter();
    if (customer->m_Desk) customer->m_Desk->Leave(*customer);
}

void CustomerLeave::OnUpdate() {
    if (!customer->WalkTo(customer->StateDoc.ExitPoint)) return;
    if (customer->m_World) customer->m_World->RecycleCustomer(*customer);
}

void StandCustomerManager::CheckAndSpawnCustomer() {
    StandWorld* world = m_World.Get();
    if (!world || !world->Ready() || world->Complete() || m_SpawnPoints.empty()) return;
    for (int i = 0; i < m_SpawnsPerCheck && int(m_ActiveCustomers.size()) < world->CustomersAllowed(); ++i) {
        // The counter lives on across checks, so the doors take turns: 3 doors give 0, 1, 2, 0.
        // The test for empty spawn points above keeps the modulo from a zero divisor.
        const int door = m_NextSpawnPoint++ % int(m_SpawnPoints.size());
        auto* customer = static_cast<StandCustomer*>(SpawnCustomer(door));
        // The exit follows from the door's number: door 3 with 2 exits leaves by exit 1. With no
        // exits, customers leave by the door they came in.
        const Vector3 exit = m_ExitPoints.empty() ? m_SpawnPoints[size_t(door)]->Position()
                                                  : m_ExitPoints[size_t(door) % m_ExitPoints.size()]->Position();
        customer->BeginVisit(*world, world->Random().Range(1, 4), exit);
    }
}

void StandCustomerManager::Recycle(StandCustomer& customer) {
    // Has to come first, so the customer enters the pool with an empty cart and no place in a
    // line.
    customer.EndVisit();
    RecycleCustomer(customer);
}

void StandCustomerManager::OnDestroy() {
    // Only live ones: at shutdown the pool may have gone first.
    for (StandCustomer* customer : engine::FindObjectsOfType<StandCustomer>(true))
        if (ActiveCustomers().contains(customer)) Recycle(*customer);
    // The boxes and bills still out (on their way between stacks, carried,
    // piled) go back too: those moving in world space hang off no scene
    // object, so nothing else would take them out of the next world.
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    GlobalPoolManager* pools = sdk ? sdk->GetManager<GlobalPoolManager>() : nullptr;
    if (!pools) return;
    for (Item* item : engine::FindObjectsOfType<Item>()) {
        try {
            ReturnItem(*pools, *item);
        } catch (const MissingItemPool&) {
            // Not one of the pools' kinds: it goes with its scene.
        }
    }
}

} // namespace Popcorn::IdleArcade
