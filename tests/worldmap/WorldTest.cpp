// A tile-map world in the game: the player stand-in pays at pay spots, a
// customer walks onto the new tiles, zone items appear, and the delivery van
// stops at the loading bay.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "GameSession.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/worldmap/KernelSack.h"
#include "game/worldmap/LoadingBay.h"
#include "game/worldmap/PaySpotSensor.h"
#include "game/worldmap/StandZoneItem.h"
#include "game/worldmap/TileMapWorld.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "game/worldmap/WorldMapTestScene.h"
#include "zimra/idlearcade/interaction/Demo.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapMaker.h"
#include "zimra/idlearcade/map/MapObject.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/UnlockUI.h"
#include "zimra/sdk/CurrencyManager.h"

using namespace engine;
using namespace Popcorn::WorldMap;
using namespace Zimra::Tech::IdleArcade;
using State = IUnlockItem::State;
using Zimra::Tech::Bindings::Currency;

namespace {

// Members are built in this order: the folder before the session that keeps its data there, and
// the session before the scene. Teardown runs the other way round, so the folder outlives the
// session.
struct WorldTest : ::testing::Test {
    gametest::TestFolder folder;
    gametest::GameSession session{folder.Path()};
    WorldMapTestScene scene;

    // The root has to stand before the scene is built on it. Two frames then pass so that the
    // scene's objects have come to life before a test body looks at them.
    WorldTest() {
        session.BuildRoot();
        scene = BuildWorldMapTestScene("worldmap/world2.fragment.json");
        session.driver.Frames(2);
    }
    // The index is checked by at(): a number past the end, or a negative one turned into a huge
    // size_t, throws instead of reading a wrong tile.
    MapTile* Tile(int n) { return scene.map->MapTiles.at(size_t(n)).Get(); }
    // Measured on the ground plane. The height difference is dropped, so a target lying higher or
    // lower than the agent's own origin still counts as reached.
    float Distance(const NavMeshAgent* agent, Vector3 to) {
        Vector3 d = agent->GetTransform()->Position() - to;
        d.y = 0;
        return glm::length(d);
    }
    // Walks an agent to a point; true when it got within `near`.
    bool WalkTo(NavMeshAgent* agent, Vector3 to, float seconds, float near = 0.6f) {
        // The destination is set once and frames run until the agent is close enough. The time
        // limit is turned into frames of 0.02 s, so 6 s allows about 300. Nothing here clears the
        // destination afterwards, so an agent that did not arrive may keep walking.
        agent->SetDestination(to);
        return session.driver.Until([&] { return Distance(agent, to) < near; }, int(seconds / 0.02f));
    }
    Zimra::Tech::CurrencyManager* Coins() { return session.Manager<Zimra::Tech::CurrencyManager>(); }
};

// Follows the balance through two purchases: 100 - 20 = 80 for the first group, 80 - 40 = 40 for
// the second. The unlocked count goes from 4 to 9, so the two groups add five tiles between them.
TEST_F(WorldTest, ThePlayerPaysTwoGroupsAndACustomerWalksOntoTheNewFloor) {
    ASSERT_EQ(CountTiles(*scene.map).unlocked, 4);
    EXPECT_EQ(CountTiles(*scene.map).total, 21);
    Coins()->SetCurrencyCount(Currency::Coin, 100);
    // Tile 8 is for sale: no floor there yet.
    EXPECT_FALSE(WalkTo(scene.customer, TileCentre(*scene.map, 8), 3));

    Vector3 spot = Tile(7)->UnlockTrigger->GetTransform()->Position();
    // The test makes no payment call: standing at the spot is what spends the coins. Hence the
    // ASSERT, since the later checks mean nothing if the player did not get there.
    ASSERT_TRUE(WalkTo(scene.player, spot, 6, 0.5f)) << "reaches the pay spot at the tile's edge";
    ASSERT_TRUE(session.driver.Until([&] { return Tile(7)->CurrentState() == State::AVAILABLE; }, 200));
    // The spot belongs to tile 7, yet tile 8 opens with it: a group is paid for once and unlocked
    // together.
    EXPECT_EQ(Tile(8)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 80);
    EXPECT_EQ(Tile(11)->CurrentState(), State::AVAILABLE_FOR_UNLOCK) << "the next group shows up";
    EXPECT_TRUE(Tile(7)->DisplayObject->ActiveInHierarchy());
    // The same walk failed before the payment, so success now shows that the walkable floor has
    // grown and not just the picture of it.
    EXPECT_TRUE(WalkTo(scene.customer, TileCentre(*scene.map, 8), 6)) << "walks onto the new tile";

    spot = Tile(11)->UnlockTrigger->GetTransform()->Position();
    ASSERT_TRUE(WalkTo(scene.player, spot, 6, 0.5f));
    ASSERT_TRUE(session.driver.Until([&] { return Tile(11)->CurrentState() == State::AVAILABLE; }, 300));
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 40);
    EXPECT_EQ(CountTiles(*scene.map).unlocked, 9);
    // The cart on tile 11 is for sale now, with its price.
    IZoneItem* cart = Tile(11)->ZoneItems.at(0).Get();
    // Opening the tile puts its item up for sale but does not buy it, although the 40 coins left
    // would cover the price of 30. The item has a pay spot of its own.
    EXPECT_EQ(cart->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(cart->UnlockUI->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(cart->UnlockUI->Text(), "30");
    EXPECT_TRUE(WalkTo(scene.customer, TileCentre(*scene.map, 12), 8));
}

// The start tile's item costs 10, so 25 coins become 15.
TEST_F(WorldTest, AZoneItemIsBoughtAtItsOwnSpotAndUsedOnceItStands) {
    Coins()->SetCurrencyCount(Currency::Coin, 25);
    IZoneItem* cart = Tile(0)->ZoneItems.at(0).Get();
    ASSERT_EQ(cart->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    // Until it is bought, the item's zone is switched off and nobody can be counted as using it.
    EXPECT_FALSE(cart->m_ZoneCollider->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(WalkTo(scene.player, cart->UnlockTrigger->GetTransform()->Position(), 6, 0.3f));
    ASSERT_TRUE(session.driver.Until([&] { return cart->CurrentState() == State::AVAILABLE; }, 100));
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 15);
    EXPECT_TRUE(cart->DisplayObject->ActiveInHierarchy());
    EXPECT_TRUE(cart->m_ZoneCollider->GetGameObject()->ActiveInHierarchy());
    // Ten frames or so for the freshly enabled zone to notice the player, who was already standing
    // there when it appeared.
    session.driver.Seconds(0.2f);
    // The cast is unchecked: it relies on the first item of tile 0 being a StandZoneItem in this
    // world.
    EXPECT_EQ(static_cast<StandZoneItem*>(cart)->Users(), 1) << "the player stands in it";
    // Walking away to another tile must take the user off the count again, not just stop adding to
    // it.
    ASSERT_TRUE(WalkTo(scene.player, TileCentre(*scene.map, 3), 4, 0.3f));
    EXPECT_EQ(static_cast<StandZoneItem*>(cart)->Users(), 0);
}

TEST_F(WorldTest, TheVanStopsAtTheBayWhileTheSacksComeOffAndDrivesOn) {
    LoadingBay* bay = scene.bay;
    // The bay makes its van and zone while running, so both are awaited before either pointer is
    // used.
    ASSERT_TRUE(session.driver.Until([&] { return bay->Van() && bay->Zone(); }, 10));
    // This pointer stands for the first van. It is used for the first delivery and not after the
    // wait for the second.
    auto* van = bay->Van()->GetComponent<Zimra::Tech::IS::Demo::HostTrackingInteractionExit>();
    ASSERT_TRUE(session.driver.Until([&] { return !van->m_ShouldMove; }, 400)) << "stops at the bay";
    const Vector3 stopped = van->GetTransform()->Position();
    // The van's origin rests short of the bay point, between 5.3 and 3.3 units before it along z.
    EXPECT_NEAR(stopped.z, bay->m_BayPoint.z - 4.3f, 1.0f) << "its front at the zone's edge";
    session.driver.Seconds(0.3f);
    // An exact comparison on purpose: even a slow creep during the 0.3 s would fail it.
    EXPECT_EQ(van->GetTransform()->Position(), stopped);
    EXPECT_EQ(bay->Zone()->Phase(), Zimra::Tech::InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS);
    ASSERT_TRUE(session.driver.Until([&] { return van->m_ShouldMove; }, 200)) << "drives on once the sacks are off";
    for (const auto& sack : bay->Sacks()) {
        EXPECT_TRUE(sack->OnBay());
        EXPECT_LT(glm::length(sack->GetTransform()->Position() - sack->m_Spot), 1e-3f);
    }
    // Read as soon as the van moves again, while the bay still holds the zone of this delivery.
    EXPECT_EQ(bay->Zone()->Phase(), Zimra::Tech::InteractionZone::State::ZONE_INTERACTION_END);
    // The next van, with a fresh zone, does it again.
    ASSERT_TRUE(session.driver.Until([&] { return bay->Deliveries() == 2; }, 1200));
}

} // namespace

namespace {

// Each shipped world's fragment is what its MapObject builds today, and the
// game loads it.
TEST(ShippedWorlds, FragmentsAreUpToDateWithTheirMapsAndLoad) {
    // World number and the tile count expected after loading it.
    const std::pair<int, int> worlds[] = {{2, 21}, {3, 29}};
    for (auto [number, tiles] : worlds) {
        gametest::TestFolder folder;
        // A new folder and session for each world, so that nothing saved or built for one can
        // reach the next.
        gametest::GameSession session(folder.Path());
        session.BuildRoot();
        RegisterWorldMapTemplates();
        const std::string base = "worldmap/world" + std::to_string(number);
        GameObject* go = GameObject::Create("MapMaker");
        // The maker stays inactive throughout; the test calls its steps by hand, after its map has
        // been set.
        go->SetActive(false);
        auto* maker = go->AddComponent<MapMaker>();
        maker->m_MapObjectFile = base + ".json";
        // The maker gets its own copy of the loaded map, so generating from it cannot alter the
        // library's object.
        maker->m_MapObject = std::make_shared<MapObject>(Assets::Library().Load<MapObject>(base + ".json").operator*());
        maker->GenerateFromMap();
        maker->ResetToInitialState();
        // Compared as text, so a change in layout or number format counts as stale just as a
        // changed tile does. The capture comes after the reset, because the fragment holds the
        // starting state.
        EXPECT_EQ(MapFragmentText(CaptureMapFragment(*maker->TileParent())), Assets::Library().ReadText(base + ".fragment.json"))
            << base << ".fragment.json is stale: popcorn-author map build assets/" << base << ".json";
        // Destroyed at once rather than at the end of a frame, so the maker is gone before the
        // world is loaded from the fragment.
        DestroyImmediate(go);
        MapManager* map = BuildTileMapWorld(base + ".fragment.json", nullptr);
        session.driver.Frame();
        EXPECT_EQ(CountTiles(*map).total, tiles) << base;
        EXPECT_GT(CountTiles(*map).unlocked, 0) << base;
    }
}

} // namespace
