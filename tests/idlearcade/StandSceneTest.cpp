// The popcorn stand as it ships: world 1 built from its JSON, the upgrade
// popup on the upgrade spot, customers and bills, the bot finishing a world
// and a second run on the same save going on in world 2.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "game/content/IdleArcadeScene.h"
#include "game/content/Scenes.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "game/sim/SimSession.h"
#include "game/sim/idlearcade/StandBot.h"
#include "zimra/effects/MoveToCanvasAndDestroy.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"

using namespace Zimra::Tech;
using namespace Popcorn::IdleArcade;
using Popcorn::Sim::SimSession;
using Popcorn::Sim::TempFolder;

namespace {

template <class T>
T* Manager() {
    return ZimraSDK::Instance()->GetManager<T>();
}

class StandScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
    }
    std::unique_ptr<SimSession> Open() {
        Popcorn::Sim::SessionOptions options;
        options.dataFolder = folder.Path();
        auto s = std::make_unique<SimSession>(options);
        s->PrepareGame(0);
        s->LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
        s->Driver().Frames(2);
        return s;
    }
    TempFolder folder{"popcorn-stand"};
};

TEST_F(StandScene, WorldOneIsBuiltFromItsConfiguration) {
    auto s = Open();
    StandWorld* world = StandWorld::Current();
    ASSERT_TRUE(world && world->Ready());
    EXPECT_EQ(world->WorldNumber(), 1);
    EXPECT_EQ(world->ZoneCount(), 12);
    EXPECT_EQ(world->ZonesUnlocked(), 4);  // a popper, its shelf, the desk and the upgrade spot
    EXPECT_EQ(world->Stations().size(), 3u);
    EXPECT_EQ(world->Shelves().size(), 3u);
    EXPECT_EQ(world->Desks().size(), 2u);
    EXPECT_EQ(engine::NavMesh::DataCount(), 1);
    int forSale = 0;
    for (const auto& z : world->Zones()->AllZones) {
        if (!z->IsInState<IZoneAvailableForUnlock>()) continue;
        ++forSale;
        EXPECT_EQ(z->UniqueZoneId, "Z5");
        EXPECT_EQ(z->ZoneUnlockUI->RemainingCoinValue(), 20);  // the world's own price, not the template's
        EXPECT_EQ(z->ZoneUnlockUI->CoinText->GetText(), "20");
    }
    EXPECT_EQ(forSale, 1);
}

TEST_F(StandScene, TheUpgradeSpotOpensThePopupAndItBuys) {
    auto s = Open();
    auto* brain = engine::FindObjectOfType<UpgradeMultiTabBrain>(true);
    ASSERT_TRUE(brain);
    EXPECT_EQ(brain->Tabs().size(), 3u);
    EXPECT_FALSE(brain->GetGameObject()->ActiveInHierarchy()) << "hidden until a spot opens it";
    StandWorld* world = StandWorld::Current();
    UpgradeSpotZone* spot = world->UpgradeSpots().at(0);
    spot->StartInteraction(*world->m_Player, "");
    s->Driver().Frame();
    EXPECT_TRUE(brain->GetGameObject()->ActiveInHierarchy());
    auto* upgrades = Manager<UpgradeManager>();
    Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 1000);
    upgrades->HidePopup(UpgradeManager::PanelType::STYLISTS);
    upgrades->ShowPopup(UpgradeManager::PanelType::STYLISTS);  // repainted with the coins
    const int price = int(upgrades->GetCostOfUpgradeFor(Upgradable::CASHIER));
    ASSERT_TRUE(s->Click("CoinButton"));  // the staff tab's first row: the cashier
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    EXPECT_EQ(Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 1000 - price);
    EXPECT_TRUE(world->Desks()[0]->HasCashier());
    ASSERT_TRUE(s->Click("UpgradePopupClose"));
    EXPECT_FALSE(brain->GetGameObject()->ActiveInHierarchy());
}

// Plays the bot through the finger until `done` or `seconds` of game time pass.
template <class Done>
void PlayBot(SimSession& s, float seconds, Done done) {
    auto bot = Popcorn::Sim::MakeStandBot("skilled");
    Popcorn::Sim::BotFinger finger;
    const int frames = int(seconds / 0.02f);
    for (int i = 0; i < frames && !done(); ++i) {
        bot->BeforeFrame(finger);
        s.Driver().Frame();
    }
}

TEST_F(StandScene, CustomersBuyQueuePayAndGoBackToThePool) {
    auto s = Open();
    StandWorld* world = StandWorld::Current();
    size_t mostFlying = 0;
    PlayBot(*s, 90, [&] {
        if (auto* fly = engine::FindObjectOfType<MoveToCanvasAndDestroy>()) mostFlying = std::max(mostFlying, fly->InFlight());
        return world->CustomersServed() >= 4;
    });
    EXPECT_GE(world->CustomersServed(), 4);
    EXPECT_GT(world->CoinsEarned(), 0);
    EXPECT_GT(mostFlying, 0u) << "coins fly to the coin panel";
    // Customers who left are back in their pool, inactive.
    int inPool = 0;
    for (StandCustomer* c : engine::FindObjectsOfType<StandCustomer>(true)) inPool += !c->GetGameObject()->ActiveInHierarchy();
    EXPECT_GT(inPool, 0);
}

TEST_F(StandScene, FinishingAWorldSavesItAndTheNextRunGoesOnInWorldTwo) {
    {
        auto s = Open();
        StandWorld* world = StandWorld::Current();
        Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 5000);
        PlayBot(*s, 300, [&] { return world->Complete(); });
        ASSERT_TRUE(world->Complete()) << world->ZonesUnlocked() << " of " << world->ZoneCount();
        s->Driver().Frames(200);  // the banner, then the reload
        ASSERT_TRUE(StandWorld::Current() && StandWorld::Current()->Ready());
        EXPECT_EQ(StandWorld::Current()->WorldNumber(), 2);
        EXPECT_EQ(StandWorld::Current()->ZonesUnlocked(), 4);
        // World 1's customers went back to the pool with its stand: every one
        // about is one world 2 let in.
        const auto& visiting = StandWorld::Current()->m_Customers->ActiveCustomers();
        for (StandCustomer* c : engine::FindObjectsOfType<StandCustomer>())
            EXPECT_TRUE(visiting.contains(c)) << "a customer of world 1 walks on in world 2";
        // Nor do its boxes and bills: every item about is in world 2's scene.
        int left = 0;
        for (Item* item : engine::FindObjectsOfType<Item>()) {
            if (item->GetGameObject()->GetScene() == engine::SceneManager::GetActiveScene()) continue;
            if (++left <= 3) ADD_FAILURE() << "an item of world 1 left in world 2: " << item->GetGameObject()->GetName()
                                            << " under " << item->GetTransform()->Root()->GetGameObject()->GetName();
        }
        EXPECT_EQ(left, 0);
    }
    auto s = Open();
    StandWorld* world = StandWorld::Current();
    ASSERT_TRUE(world && world->Ready());
    EXPECT_EQ(world->WorldNumber(), 2);
    auto* db = Manager<DBManager>();
    auto first = db->GetPayload(ZoneManager::StoreKey(1), ZoneManager::Payload{});
    EXPECT_EQ(first.ZoneStateDict.size(), 12u - 4u);  // the zones bought in world 1 (the starting ones are never written)
    for (const auto& [key, state] : first.ZoneStateDict) EXPECT_EQ(state, IZone::States::AVAILABLE) << key;
    // World 2's zones have their own prices: Z5 there is not world 1's paid-off Z5.
    EXPECT_EQ(db->GetPayload(ZoneUnlockUI::RemainderKey("Z5", 1), -1), 0);
    for (const auto& z : world->Zones()->AllZones)
        if (z->UniqueZoneId == "Z5") {
            EXPECT_EQ(z->ZoneUnlockUI->RemainingCoinValue(), 45);
        }
    EXPECT_LT(Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 5000);
}

} // namespace
