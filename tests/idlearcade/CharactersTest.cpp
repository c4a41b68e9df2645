// The idle-arcade player (its two states, the animator, zone contacts, money
// bills) and the customers (spawned after the zone manager, back to the pool).
#include <gtest/gtest.h>

#include "IdleWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "zimra/idlearcade/customers/CustomerManager.h"
#include "zimra/idlearcade/zones/ZoneTrigger.h"

using namespace idletest;

namespace {

// Input of a fixed magnitude; no motion.
class FixedSpeed : public IMovementHandler {
public:
    float speed = 0;
    // Counts calls, to show how often the player's state drives the handler.
    int moves = 0;
    float CurrentSpeed() const override { return speed; }
    void Move() override { ++moves; }
    void Rotate() override {}
    void MoveToDestination(const engine::Vector3&) override {}
};

class TestItem : public Item {
public:
    // The test empties the stack by this type, so all its items must share it.
    Type ItemType() const override { return Type::CarryBag; }
};

class PlayerTest : public IdleTest {
protected:
    Item* NewItem() { return engine::GameObject::Create("Item")->AddComponent<TestItem>(); }
};

// Follows one player from empty to full and back, counting triggers to show that each state is
// entered once per change and not once per item.
TEST_F(PlayerTest, TheFirstItemAndTheEmptyPileSwitchStates) {
    IdleArcadePlayer* player = MakePlayer();
    auto* moving = player->GetGameObject()->AddComponent<FixedSpeed>();
    // Set before the first frame, so no movement goes through another handler and the move count
    // at the end is complete.
    player->m_MovementHandler = moving;
    EXPECT_FALSE(player->CurrentState().has_value());  // nothing before the first frame
    Driver().Frame();
    EXPECT_TRUE(player->IsInState<IdleArcadePlayerMovingWithoutItems>());
    CharacterAnimator* animator = player->Animator();
    // Entering the first state already fires Reset, which is why the count is 2 after the pile has
    // been emptied.
    EXPECT_EQ(animator->TriggerCount("Reset"), 1);

    // A slew of 5 a second: 10 frames of 0.02 s to full speed, the animator a frame behind.
    moving->speed = 1;
    Driver().Frames(10);
    EXPECT_FLOAT_EQ(player->GetState<IdleArcadePlayerMovingWithoutItems>()->CurrentForward(), 1.0f);
    // Speed grows by 5 times 0.02, or 0.1 a frame. After ten frames the state is at 1.0 while the
    // animator still holds the 0.9 of the ninth.
    EXPECT_NEAR(animator->GetFloat("Forward"), 0.9f, 1e-5f);
    Driver().Frame();
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 1.0f);

    Item* first = NewItem();
    player->AddToStack(first);
    player->AddToStack(NewItem());
    // No frame has run since the item was added, so the switch happens inside AddToStack.
    EXPECT_TRUE(player->IsInState<IdleArcadePlayerMovingWithItems>());
    EXPECT_EQ(animator->TriggerCount("Carrying"), 1);
    // Eight items are offered in all and five are kept.
    for (int i = 0; i < 6; ++i) player->AddToStack(NewItem());  // capacity 5: the rest are ignored
    EXPECT_EQ(player->StackingSystem()->Count(), 5);
    EXPECT_EQ(animator->TriggerCount("Carrying"), 1);
    // Ends when nothing of the type is left and the call returns null. Taking the last item
    // switches the state back at once.
    while (player->StackingSystem()->RemoveItemOfType(Item::Type::CarryBag)) {}
    EXPECT_TRUE(player->IsInState<IdleArcadePlayerMovingWithoutItems>());
    EXPECT_EQ(animator->TriggerCount("Reset"), 2);
    // The input speed is still 1, so the zero comes from entering the state afresh, not from
    // slowing down.
    EXPECT_EQ(player->GetState<IdleArcadePlayerMovingWithoutItems>()->CurrentForward(), 0.0f);
    // Twelve frames have run: the one that enters the first state, ten of speeding up and one
    // more. Eleven moves means one of them makes none.
    EXPECT_EQ(moving->moves, 11);  // once a frame from the first
}

TEST_F(PlayerTest, OnlyZoneTriggersOnTheZoneLayerStartInteractions) {
    IdleArcadePlayer* player = MakePlayer();
    // Kinematic, so gravity does not pull the player away from the spots the test sets.
    player->GetGameObject()->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    player->GetGameObject()->AddComponent<engine::BoxCollider>(engine::Vector3(1));
    CountingZone* zone = MakeZone("Z1", IZone::States::AVAILABLE);
    zone->SetDefaultState();
    // The first two triggers each lack one condition: one has the layer but no ZoneTrigger, the
    // other a ZoneTrigger on layer 5. They stand 10 apart, so the player touches one at a time.
    auto trigger = [&](const char* name, int layer, bool withTrigger, float x) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition({x, 0, 0});
        go->AddComponent<engine::BoxCollider>(engine::Vector3(2))->SetTrigger(true);
        if (withTrigger) go->AddComponent<ZoneTrigger>()->m_Zone = zone;
    };
    trigger("Bare31", 31, false, 10);
    trigger("OtherLayer", 5, true, 20);
    trigger("Zone", 31, true, 30);
    for (float x : {10.0f, 20.0f}) {
        player->GetTransform()->SetPosition({x, 0, 0});
        // The contact is found by the physics step, not by setting the position, so a few frames
        // must run before the counts are read.
        Driver().Frames(3);
    }
    EXPECT_EQ(zone->enters, 0);
    player->GetTransform()->SetPosition({30, 0, 0});
    Driver().Frames(3);
    EXPECT_EQ(zone->enters, 1);
    player->GetTransform()->SetPosition({50, 0, 0});
    Driver().Frames(3);
    EXPECT_EQ(zone->exits, 1);
}

TEST_F(PlayerTest, AMoneyBillHopsIntoThePlayerAndBackToItsPool) {
    IdleArcadePlayer* player = MakePlayer();
    Driver().Frame();
    auto* pools = Manager<GlobalPoolManager>();
    auto* bill = pools->GetItemFromPool("MoneyBill")->GetComponent<MoneyBill>();
    player->ConsumeMoneyBill(*bill);
    // The bill becomes the player's child at once, so its hop ends at the player even if the
    // player walks on.
    EXPECT_EQ(bill->GetTransform()->GetParent(), player->GetTransform());
    Driver().Frames(20);
    // The hop is over within 0.4 s. The bill is switched off and not destroyed, so the pointer can
    // still be read.
    EXPECT_FALSE(bill->GetGameObject()->ActiveSelf());
}

// Spawns on every check, so the number of customers follows the timer alone.
class SpawningManager : public CustomerManager {
public:
    int checks = 0;
    void CheckAndSpawnCustomer() override {
        ++checks;
        SpawnCustomer(0);
    }
};

TEST_F(PlayerTest, CustomersComeAfterTheZoneManagerAndGoBackToThePool) {
    engine::GameObject* go = engine::GameObject::Create("Customers");
    auto* customers = go->AddComponent<SpawningManager>();
    customers->OnAwake();
    customers->m_SpawnPoints = {engine::GameObject::Create("Spawn")->GetTransform()};
    customers->m_SpawnPoints[0]->SetPosition({4, 0, 2});
    // Three seconds, longer than the first delay of two, so a timer running from the customers'
    // own start would already have fired.
    Driver().Frames(150);
    EXPECT_EQ(customers->checks, 0);  // nothing before the zones are ready
    auto* zones = engine::GameObject::Create("ZoneManager")->AddComponent<ZoneManager>();
    zones->Init();
    // The delay counts from the zone manager's Init: 99 frames are 1.98 s, and the two after them
    // pass the 2 s mark.
    Driver().Frames(99);
    EXPECT_EQ(customers->checks, 0);
    Driver().Frames(2);  // 2 s
    EXPECT_EQ(customers->checks, 1);
    Driver().Frames(200);  // then every 4 s
    EXPECT_EQ(customers->checks, 2);
    ASSERT_EQ(customers->ActiveCustomers().size(), 2u);
    // Either customer will do, as both came from the one spawn point.
    IACustomer* customer = *customers->ActiveCustomers().begin();
    EXPECT_EQ(customer->GetTransform()->Position(), engine::Vector3(4, 0, 2));
    EXPECT_TRUE(customer->ItemsOnCart().empty());
    MoneyBill* bill = customer->CreateMoneyBillForPayment();
    ASSERT_NE(bill, nullptr);
    // The bill starts 2 above the customer, who stands at y 0.
    EXPECT_EQ(bill->GetTransform()->Position(), engine::Vector3(4, 2, 2));
    customers->RecycleCustomer(*customer);
    EXPECT_EQ(customers->ActiveCustomers().size(), 1u);
    // A recycled customer is inactive but still exists, so it can be asked for its state here.
    EXPECT_FALSE(customer->GetGameObject()->ActiveSelf());
    // An index out of range throws and does not pass unnoticed.
    EXPECT_THROW(customers->SpawnCustomer(3), std::out_of_range);
}

} // namespace
