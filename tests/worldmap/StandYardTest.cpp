// The popcorn stand on a tile-map world (world 2 of the IdleArcade scene):
// the player pays a tile group at its pay spot, the new tiles are floor at
// once and a customer walks onto them, the van stops at the stand's loading
// bay, the world is not finished while tiles are shut, and the tile states
// survive a restart.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandTileMap.h"
#include "game/idlearcade/StandWorld.h"
#include "game/worldmap/LoadingBay.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/WorldPopups.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"

using namespace engine;
using namespace Popcorn::IdleArcade;
using Zimra::Tech::IdleArcade::IdleArcadeController;
using Zimra::Tech::IdleArcade::IUnlockItem;
using Zimra::Tech::IdleArcade::MapTile;
using State = IUnlockItem::State;

namespace {

struct StandYard : ::testing::Test {
    gametest::TestFolder folder;
    std::unique_ptr<gametest::GameSession> session = std::make_unique<gametest::GameSession>(folder.Path());

    // The scene at world `world` on the save in the folder.
    void Play(int world) {
        Popcorn::Content::RegisterGame();
        SceneManager::LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
        session->driver.Frames(2);
        auto* db = session->Manager<Zimra::Tech::DBManager>();
        if (IdleArcadeController::RecordedInstance()->CurrentLevelNumber() != world) {
            db->SetPayload(IdleArcadeController::KEY_IDLE_WORLD_PAYLOAD, IdleArcadeController::Payload{world});
            SceneManager::LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
            session->driver.Frames(2);
        }
        yard = StandTileMap::Current();
        stand = StandWorld::Current();
    }
    void Restart() {
        session->Manager<Zimra::Tech::DBManager>()->CommitDB();
        session.reset();
        session = std::make_unique<gametest::GameSession>(folder.Path());
    }
    MapTile* Tile(int n) { return yard->Map()->MapTiles.at(size_t(n)).Get(); }
    // Puts the player down at a point (as a drag there would).
    void PlaceAt(Vector3 at) {
        stand->m_Player->GetComponent<NavMeshAgent>()->Warp(at);
        stand->m_Player->GetTransform()->SetPosition(at);
    }
    static bool OnTile(const Component* who, const MapTile* tile) {
        const Vector3 d = who->GetTransform()->Position() - tile->GetTransform()->Position();
        return std::abs(d.x) < 2 && std::abs(d.z) < 2;
    }

    StandTileMap* yard = nullptr;
    StandWorld* stand = nullptr;
};

TEST_F(StandYard, PayingAGroupOpensItsTilesAndCustomersWalkOntoThem) {
    Play(2);
    ASSERT_NE(yard, nullptr);
    ASSERT_TRUE(stand && stand->Ready());
    EXPECT_EQ(NavMesh::DataCount(), 1) << "the map's surface is the world's only navigation mesh";
    EXPECT_EQ(yard->Tiles().unlocked, 4);
    EXPECT_EQ(yard->Tiles().total, 21);

    session->Manager<Zimra::Tech::CurrencyManager>()->SetCurrencyCount(Zimra::Tech::Bindings::Currency::Coin, 100);
    ASSERT_EQ(Tile(7)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    PlaceAt(Tile(7)->UnlockTrigger->GetTransform()->Position());
    ASSERT_TRUE(session->driver.Until([&] { return Tile(7)->CurrentState() == State::AVAILABLE; }, 300));
    EXPECT_EQ(Tile(8)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(yard->Tiles().unlocked, 6);
    EXPECT_FALSE(stand->Complete());

    const bool walkedOn = session->driver.Until([&] {
        for (StandCustomer* c : FindObjectsOfType<StandCustomer>())
            if (OnTile(c, Tile(7)) || OnTile(c, Tile(8))) return true;
        return false;
    }, 3000);
    EXPECT_TRUE(walkedOn) << "a customer on the new floor";

    // A second group, then a restart: the world comes back as it was left.
    PlaceAt(Tile(5)->UnlockTrigger->GetTransform()->Position());
    ASSERT_TRUE(session->driver.Until([&] { return Tile(5)->CurrentState() == State::AVAILABLE; }, 300));
    EXPECT_EQ(yard->Tiles().unlocked, 10);
    Restart();
    Play(2);
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->Tiles().unlocked, 10);
    for (int n : {7, 8, 5, 2, 6, 9}) EXPECT_EQ(Tile(n)->CurrentState(), State::AVAILABLE) << "tile " << n;
    EXPECT_EQ(Tile(11)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(Tile(13)->CurrentState(), State::HIDDEN);

    // World 3 numbers its tiles from 0 as well: it starts from its own record,
    // not from world 2's, and world 1's key stays unwritten.
    using Zimra::Tech::IdleArcade::MapManager;
    auto* db = session->Manager<Zimra::Tech::DBManager>();
    EXPECT_TRUE(db->HasKey(MapManager::StoreKeyFor(2)));
    EXPECT_FALSE(db->HasKey(MapManager::StoreKeyFor(1)));
    Play(3);
    ASSERT_NE(yard, nullptr);
    ASSERT_NE(MapManager::Instance(), nullptr);
    EXPECT_TRUE(MapManager::Instance()->CurrentMapState().ItemIdToStateDict.empty());
    EXPECT_LT(yard->Tiles().unlocked, 10);
}

TEST_F(StandYard, TheNewWorldIsAnnouncedOnceAndTheVanStopsAtTheBay) {
    Play(2);
    auto* popup = FindObjectOfType<Zimra::Tech::IdleArcade::NewWorldPopup>();
    ASSERT_TRUE(popup && popup->m_Popup);
    EXPECT_TRUE(popup->m_Popup->ActiveInHierarchy()) << "world 2 is new";
    auto* label = GameObject::Find("WorldNumber");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<ui::Text>()->GetText(), "WORLD 2");

    auto* bay = FindObjectOfType<Popcorn::WorldMap::LoadingBay>();
    ASSERT_NE(bay, nullptr);
    ASSERT_TRUE(session->driver.Until([&] {
        return bay->Zone() && bay->Zone()->Phase() == Zimra::Tech::InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS;
    }, 400)) << "the van reaches the bay";
    const Vector3 stopped = bay->Van()->GetTransform()->Position();
    EXPECT_LT(std::abs(stopped.x - bay->m_BayPoint.x), 0.5f) << "on the road";
    ASSERT_TRUE(session->driver.Until([&] { return bay->Deliveries() == 1; }, 600)) << "the sacks land and the van drives on";

    Restart();
    Play(2);
    popup = FindObjectOfType<Zimra::Tech::IdleArcade::NewWorldPopup>();
    ASSERT_TRUE(popup && popup->m_Popup);
    EXPECT_FALSE(popup->m_Popup->ActiveInHierarchy()) << "announced once";
}

} // namespace
