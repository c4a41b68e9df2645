/*
 * Tests how items move, stack, fill shelves and go through pools, on a bare engine stepped by a
 * headless driver, with no SDK root. Most tests make items with NewItem, hand them to a container
 * and check at once what it accepted or gave back. They run FinishMoves before reading where an
 * added item came to rest, because adding starts a timed move. The pool test builds its own
 * manager and provokes the errors for absent or wrongly filled pools.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Core.h"
#include "engine/pool/PoolCollection.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/idlearcade/ProceduralStockSystem.h"
#include "zimra/idlearcade/StackingSystem.h"
#include "zimra/idlearcade/StockingSystem.h"
#include "zimra/sdk/GlobalPoolManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// An item's kind comes from this override, so each kind needs a class. Two are enough to test
// removal by type from a mixed stack.
struct Pistol : Item {
    Type ItemType() const override { return Type::Pistol; }
};
struct Dagger : Item {
    Type ItemType() const override { return Type::Dagger; }
};

void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

struct ItemsFixture : ::testing::Test {
    Engine engine;
    // Declared after the engine it refers to, so it is built later and destroyed earlier. The step
    // is 0.02 s a frame.
    HeadlessDriver driver{engine, 0.02f};

    template <class T = Pistol>
    T* NewItem(const std::string& name, Vector3 at = Vector3(0)) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        return go->AddComponent<T>();
    }
    // The extra 0.05 s is two and a half frames, so rounding to whole frames can't leave a move
    // just short of its end.
    void FinishMoves() { driver.Seconds(Item::MOVE_SECONDS + 0.05f); }
};

TEST_F(ItemsFixture, EachMoveStyleEndsWhereItSaysAndCallsBackOnce) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->GetTransform()->SetPosition({10, 0, 0});
    // The shelf is both shifted and turned, so the target (2, 0, 0) means different places in
    // world and shelf space, and mixing up the two would fail the checks.
    shelf->GetTransform()->SetEulerAngles({0, 90, 0});
    struct Case {
        const char* name;
        // The four moves share one signature, which lets a single loop body test them. The flags
        // say which space the target is in and whether the path is raised.
        void (Item::*move)(const Vector3&, const Vector3&, Transform*, Item::Callback);
        bool local;
        bool raised;
    } cases[] = {
        {"MoveTo", &Item::MoveTo, false, false},
        {"MoveToWithY", &Item::MoveToWithY, false, true},
        {"LocalMoveTo", &Item::LocalMoveTo, true, false},
        {"LocalMoveToWithY", &Item::LocalMoveToWithY, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item* item = NewItem(c.name, {0, 0, 0});
        GameObject* holder = GameObject::Create("Holder");
        // Starting under a holder gives the null parent expected of world moves a meaning: the
        // move itself must have detached the item.
        item->GetTransform()->SetParent(holder->GetTransform());
        int calls = 0;
        (item->*c.move)({2, 0, 0}, {0, 45, 0}, shelf->GetTransform(), [&] { ++calls; });
        EXPECT_EQ(item->GetTransform()->GetParent(), c.local ? shelf->GetTransform() : nullptr) << "parent at once";
        float highest = -1;
        // The condition also samples the height each time it is checked, so the top of the path is
        // recorded while the move runs.
        driver.Until([&] {
            highest = std::max(highest, item->GetTransform()->Position().y);
            return !item->IsMoving();
        }, 100);
        EXPECT_EQ(calls, 1);
        if (c.local) {
            ExpectVec(item->GetTransform()->LocalPosition(), {2, 0, 0});
            ExpectVec(item->GetTransform()->Position(), shelf->GetTransform()->TransformPoint({2, 0, 0}));
            // Rotations are compared by the angle between them, since one turn can be written as
            // several sets of Euler angles.
            EXPECT_NEAR(AngleBetween(item->GetTransform()->LocalRotation(), EulerToQuaternion({0, 45, 0})), 0, 0.5f);
        } else {
            ExpectVec(item->GetTransform()->Position(), {2, 0, 0});
            EXPECT_NEAR(AngleBetween(item->GetTransform()->Rotation(), EulerToQuaternion({0, 45, 0})), 0, 0.5f);
        }
        // The raised path peaks 1.5 above the midpoint of start and end (seen at frame steps).
        if (c.raised) {
            // Start and end are both at height 0, so the peak is 1.5. A frame may step over the
            // very top, hence the looser lower bound of 1.2.
            EXPECT_GT(highest, 1.2f);
            EXPECT_LE(highest, 1.5f + 1e-3f);
        }
        else EXPECT_LT(highest, 0.01f);
    }
}

TEST_F(ItemsFixture, ASecondMoveFinishesTheFirstAndWins) {
    Item* item = NewItem("Hopper");
    int first = 0, second = 0;
    item->MoveToWithY({5, 0, 0}, Vector3(0), nullptr, [&] { ++first; });
    // Three frames are 0.06 s, which puts the item on its way before the second move is given.
    driver.Frames(3);
    GameObject* back = GameObject::Create("Back");
    item->LocalMoveTo({0, 2, 0}, Vector3(0), back->GetTransform(), [&] { ++second; });
    // No frame runs between the two calls, so the first callback must have run inside the second
    // move call.
    EXPECT_EQ(first, 1) << "the first move's callback still runs";
    FinishMoves();
    // Extra time after the arrival would expose a second callback or leftover motion from the
    // first move.
    driver.Seconds(0.5f);
    EXPECT_EQ(second, 1);
    ExpectVec(item->GetTransform()->LocalPosition(), {0, 2, 0});
}

TEST_F(ItemsFixture, StackAddsRemovesByTypeAndRaisesItsEvents) {
    auto* stack = GameObject::Create("Carrier")->AddComponent<StackingSystem>();
    int firsts = 0, empties = 0;
    stack->OnFirstItemAddedToStack.Add([&] { ++firsts; });
    stack->OnStackEmpty.Add([&] { ++empties; });

    Item* a = NewItem("A");
    Item* d = NewItem<Dagger>("D");
    Item* b = NewItem("B");
    EXPECT_TRUE(stack->AddItem(a));
    EXPECT_EQ(firsts, 1);
    EXPECT_TRUE(stack->AddItem(d));
    EXPECT_TRUE(stack->AddItem(b));
    EXPECT_EQ(firsts, 1) << "only the first item raises it";
    EXPECT_EQ(a->GetTransform()->GetParent(), stack->GetTransform());
    FinishMoves();
    // Items sit one unit apart in the order added: A at 0, D at 1, B at 2. Once D is taken, B
    // drops to 1.
    ExpectVec(b->GetTransform()->LocalPosition(), {0, 2, 0});

    // Asking for a kind the stack doesn't hold gives null, changes nothing and doesn't raise the
    // empty event.
    EXPECT_EQ(stack->RemoveItemOfType(Item::Type::MoneyBill), nullptr);
    EXPECT_EQ(empties, 0);
    // Taking the middle one re-packs the rest at once.
    EXPECT_EQ(stack->RemoveItemOfType(Item::Type::Dagger), d);
    EXPECT_EQ(d->GetTransform()->GetParent(), stack->GetTransform()) << "the caller moves it on";
    ExpectVec(a->GetTransform()->LocalPosition(), {0, 0, 0});
    ExpectVec(b->GetTransform()->LocalPosition(), {0, 1, 0});
    // The first of a kind is the lowest instance number.
    EXPECT_EQ(stack->RemoveItemOfType(Item::Type::Pistol), a);
    EXPECT_EQ(stack->RemoveItemOfType(Item::Type::Pistol), b);
    EXPECT_EQ(empties, 1);
    EXPECT_TRUE(stack->IsStackEmpty());
}

TEST_F(ItemsFixture, StackNeverHoldsMoreThanItsWholeNumberCapacity) {
    auto* stack = GameObject::Create("Carrier")->AddComponent<StackingSystem>();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(stack->IsStackFull());
        EXPECT_TRUE(stack->AddItem(NewItem("I" + std::to_string(i))));
    }
    EXPECT_TRUE(stack->IsStackFull()) << "the fifth fills a default pile";
    EXPECT_FALSE(stack->AddItem(NewItem("Sixth")));
    EXPECT_EQ(stack->Count(), 5);

    // Lowered below the count: still full, still refusing.
    stack->m_MaxAllowedItems = 3;
    // Five items against a capacity of 3: fullness has to mean "at least", as a test for equality
    // would call this stack not full.
    EXPECT_TRUE(stack->IsStackFull());
    EXPECT_FALSE(stack->AddItem(NewItem("Extra")));

    // Capacity is read as a whole number.
    auto settings = AssetArchive::ReadText<StackingSystem::Settings>(R"({"m_MaxAllowedItems": 4})", "stack.json");
    EXPECT_EQ(settings.m_MaxAllowedItems, 4);
    try {
        // The text is parsed from the string; the file name is only a label for the error. 4.5
        // must throw and not be cut to 4, and the error must name both file and field.
        AssetArchive::ReadText<StackingSystem::Settings>(R"({"m_MaxAllowedItems": 4.5})", "stack.json");
        FAIL() << "a fractional capacity must be refused";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), "stack.json");
        EXPECT_EQ(e.Field(), "m_MaxAllowedItems");
    }
}

TEST_F(ItemsFixture, ShelfFillsItsPointsInOrderAndGivesNewestFirst) {
    GameObject* shelfGo = GameObject::Create("Shelf");
    shelfGo->GetTransform()->SetPosition({0, 1, 5});
    auto* shelf = shelfGo->AddComponent<StockingSystem>();
    // Points are relative to the shelf. With the shelf at (0, 1, 5), the first point (-1, 0, 0) is
    // (-1, 1, 5) in the world.
    shelf->m_StockingPoints = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    std::vector<Item*> items;
    for (int i = 0; i < 5; ++i) items.push_back(NewItem("S" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(shelf->AddItem(items[size_t(i)]));
    EXPECT_TRUE(shelf->IsStockFull());
    EXPECT_FALSE(shelf->AddItem(items[4]));
    EXPECT_EQ(shelf->ItemsInStock(), 4);
    FinishMoves();
    for (int i = 0; i < 4; ++i) {
        ExpectVec(items[size_t(i)]->GetTransform()->Position(), {float(i) - 1, 1, 5});
        // Stocked items stay without a parent, unlike stacked ones, so moving the shelf's
        // transform would not carry them along.
        EXPECT_EQ(items[size_t(i)]->GetTransform()->GetParent(), nullptr);
    }
    for (int i = 3; i >= 0; --i) EXPECT_EQ(shelf->RemoveItem(), items[size_t(i)]);
    EXPECT_EQ(shelf->RemoveItem(), nullptr);
    EXPECT_TRUE(shelf->IsStockEmpty());
}

TEST_F(ItemsFixture, MoneyGridSlotsAndPayingIn) {
    auto* pile = GameObject::Create("Pile")->AddComponent<ProceduralStockSystem>();
    // The fixed seed makes the random turns the same on each run.
    RandomSource random(7);
    pile->CacheStashPositions(random);
    // The default grid is 3 by 3 with 9 layers. Columns run along z and change fastest, then rows
    // along x, then layers upwards, all 0.5 apart: slot 80 is layer 8, row 2, column 2, so (0.5,
    // 4, 0.5).
    ASSERT_EQ(pile->m_StockPositions.size(), 81u);
    ExpectVec(pile->m_StockPositions[0].LocalPos, {-0.5f, 0, -0.5f});
    ExpectVec(pile->m_StockPositions[1].LocalPos, {-0.5f, 0, 0});
    ExpectVec(pile->m_StockPositions[8].LocalPos, {0.5f, 0, 0.5f});
    ExpectVec(pile->m_StockPositions[9].LocalPos, {-0.5f, 0.5f, -0.5f});
    ExpectVec(pile->m_StockPositions[80].LocalPos, {0.5f, 4, 0.5f});

    // Even counts sit half a cell off centre.
    pile->cols = 4;
    // Slots are cached, so a change to the grid's size or its rotation flag takes effect only when
    // this is called again.
    pile->CacheStashPositions(random);
    // Column c lies at (c - cols / 2) * 0.5 with whole-number division: four columns give -1,
    // -0.5, 0 and 0.5.
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(pile->m_StockPositions[size_t(c)].LocalPos.z, float(c - 2) * 0.5f);

    // Random turns stay about the vertical and within range.
    pile->cols = 3;
    pile->m_RandomizeRotation = true;
    pile->CacheStashPositions(random);
    for (const auto& slot : pile->m_StockPositions) {
        Vector3 e = QuaternionToEuler(slot.LocalRot);
        EXPECT_NEAR(e.x, 0, 1e-3f);
        EXPECT_GE(e.y, -1e-3f);
        EXPECT_LE(e.y, 30.001f);
    }
    pile->m_RandomizeRotation = false;
    // Back to the plain 3 by 3 grid, which the slot positions checked below rely on.
    pile->CacheStashPositions(random);

    // A bill is removable only once it has arrived.
    Item* bill = NewItem<MoneyBill>("Bill", {3, 0, 3});
    EXPECT_TRUE(pile->AddItem(bill));
    EXPECT_FALSE(pile->IsStockEmpty());
    // No frame has run since the add, so the bill is still on its way and can't be taken.
    EXPECT_EQ(pile->RemoveItemFromStock(), nullptr);
    EXPECT_EQ(pile->ReservedSlots(), 1) << "the reserved slot stays reserved";
    Item* second = NewItem<MoneyBill>("Bill2");
    pile->AddItem(second);
    FinishMoves();
    // The first bill still holds slot 0, so the second lands in slot 1.
    ExpectVec(second->GetTransform()->LocalPosition(), {-0.5f, 0, 0});
    EXPECT_EQ(pile->VisibleItems(), 2);
    // Both have arrived now; the newest is given first and its slot is freed, which takes the
    // reserved count from 2 to 1.
    EXPECT_EQ(pile->RemoveItemFromStock(), second);
    EXPECT_EQ(pile->ReservedSlots(), 1);

    // Full after the last slot.
    pile->rows = pile->cols = pile->height = 1;
    // Rebuilding the grid doesn't release the first bill's slot, so a grid of one slot is full
    // without another add.
    pile->CacheStashPositions(random);
    EXPECT_TRUE(pile->IsStockFull());
    EXPECT_FALSE(pile->AddItem(NewItem<MoneyBill>("Bill3")));
}

TEST_F(ItemsFixture, PoolIdsFollowTheKindsAndAMissingPoolIsNamed) {
    // Walks the enum itself, so a kind added later is covered without touching this test.
    for (auto [type, name] : EnumNames(Item::Type{})) EXPECT_EQ(PoolId(type), name);

    Prefabs::Register("TestPistol", [](GameObject& root) { root.AddComponent<Pistol>(); });
    GameObject* poolsGo = GameObject::Create("Pools");
    // Kept inactive until the pool list is filled, so the pools are known when the components
    // wake; Init comes after that.
    poolsGo->SetActive(false);
    GlobalPoolManager::AddRequiredComponents(*poolsGo);
    poolsGo->GetComponent<PoolCollection>()->pools.push_back({.name = "Pistol", .templateName = "TestPistol", .startSize = 1});
    // The Dagger pool is given the pistol template on purpose, for the wrong-kind check further
    // down.
    poolsGo->GetComponent<PoolCollection>()->pools.push_back({.name = "Dagger", .templateName = "TestPistol", .startSize = 1});
    auto* pools = poolsGo->AddComponent<GlobalPoolManager>();
    poolsGo->SetActive(true);
    pools->Init();

    Item* pistol = SpawnItem(*pools, Item::Type::Pistol, {1, 2, 3});
    ASSERT_NE(pistol, nullptr);
    ExpectVec(pistol->GetTransform()->Position(), {1, 2, 3});
    ReturnItem(*pools, *pistol);
    // A returned item is switched off, not destroyed, so the pointer can still be read here.
    EXPECT_FALSE(pistol->GetGameObject()->ActiveSelf());

    // Looks for a fragment of the message, so the rest of the wording may change. A call that
    // doesn't throw is recorded as a failure and the remaining cases still run.
    auto expectMissing = [](auto&& call, const std::string& fragment) {
        try {
            call();
            ADD_FAILURE() << "expected MissingItemPool";
        } catch (const MissingItemPool& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    };
    expectMissing([&] { SpawnItem(*pools, Item::Type::BlackMetal, Vector3(0)); },
                  "no object pool \"BlackMetal\" for items of kind BlackMetal");
    // A pool that hands out the wrong kind is as good as missing.
    expectMissing([&] { SpawnItem(*pools, Item::Type::Dagger, Vector3(0)); }, "holds no items of kind Dagger");
    Item* stray = NewItem<MoneyBill>("Stray");
    // Returning looks up the pool by the item's own kind, so a bill with no MoneyBill pool fails
    // just as a spawn would.
    expectMissing([&] { ReturnItem(*pools, *stray); }, "\"MoneyBill\" for items of kind MoneyBill");
}

} // namespace
