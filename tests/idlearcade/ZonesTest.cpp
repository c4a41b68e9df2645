// Zones, their price tags and the zone manager: states and what they show,
// the interaction routing, the drain rule and its saved remainder, chains
// and the saved record across a restart.
#include <gtest/gtest.h>

#include "IdleWorld.h"

using namespace idletest;

namespace {

class ZoneTest : public IdleTest {
protected:
    // Zones A (for sale, chained to B and C), B and C (hidden), D (available).
    void BuildWorld() {
        a = MakeZone("Z1", IZone::States::AVAILABLE_FOR_UNLOCK);
        b = MakeZone("Z2", IZone::States::HIDDEN);
        c = MakeZone("Z3", IZone::States::HIDDEN);
        d = MakeZone("Z4", IZone::States::AVAILABLE);
        a->ChainedZones = {b, c};
        manager = engine::GameObject::Create("ZoneManager")->AddComponent<ZoneManager>();
        manager->AllZones = {a, b, c, d};
        manager->Init();
    }
    bool Shows(IZone* z, bool display, bool tag) {
        return z->ZoneDisplay->GetGameObject()->ActiveSelf() == display && z->ZoneUnlockUI->GetGameObject()->ActiveSelf() == tag;
    }
    // Frames until the zone unlocks or `limit` frames pass; the paying frames.
    int DrainFrames(IZone* z, int limit = 400) {
        int paying = 0;
        for (int i = 0; i < limit && !z->IsInState<IZoneAvailable>(); ++i) {
            int before = z->ZoneUnlockUI->RemainingCoinValue();
            Driver().Frame();
            if (z->ZoneUnlockUI->RemainingCoinValue() != before) ++paying;
        }
        return paying;
    }
    CountingZone *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    ZoneManager* manager = nullptr;
};

TEST_F(ZoneTest, FirstRunTakesTheDefaultsAndShowsEachState) {
    BuildWorld();
    EXPECT_TRUE(a->IsInState<IZoneAvailableForUnlock>());
    EXPECT_TRUE(b->IsInState<IZoneHidden>());
    EXPECT_TRUE(d->IsInState<IZoneAvailable>());
    EXPECT_EQ(manager->AvailableZones(), (std::set<IZone*>{d}));
    EXPECT_TRUE(Shows(a, false, true));
    EXPECT_TRUE(Shows(b, false, false));
    EXPECT_TRUE(Shows(d, true, false));
    EXPECT_EQ(a->ZoneUnlockUI->CoinText.Get(), nullptr);
    Driver().Frames(10);
    EXPECT_TRUE(db->GetPayload(ZoneManager::StoreKey(1), ZoneManager::Payload{}).ZoneStateDict.empty());
}

TEST_F(ZoneTest, UnlockingPassesThroughUnlockInOneFrameAndOpensTheChain) {
    BuildWorld();
    std::vector<std::string> seen;
    a->OnStateChange.Add([&](IZone&, std::optional<std::type_index>, std::type_index s) { seen.push_back(FullStateName(s)); });
    a->MarkUnlock();
    EXPECT_TRUE(a->IsInState<IZoneUnlock>());
    EXPECT_EQ(a->ZoneDisplay->GetTransform()->LocalScale(), engine::Vector3(0));  // the scale-in starts
    EXPECT_TRUE(b->IsInState<IZoneAvailableForUnlock>() && c->IsInState<IZoneAvailableForUnlock>());
    Driver().Frame();
    EXPECT_TRUE(a->IsInState<IZoneAvailable>());
    EXPECT_TRUE(Shows(a, true, false));
    EXPECT_EQ(a->unlocks, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Zimra.Tech.IZoneUnlock", "Zimra.Tech.IZoneAvailable"}));
    EXPECT_TRUE(manager->AvailableZones().contains(a));
    Driver().Frames(20);
    EXPECT_EQ(a->ZoneDisplay->GetTransform()->LocalScale(), engine::Vector3(1));
    auto saved = db->GetPayload(ZoneManager::StoreKey(1), ZoneManager::Payload{});
    EXPECT_EQ(saved.ZoneStateDict, (std::map<std::string, IZone::States>{{"Z1_1", IZone::States::AVAILABLE},
                                                                          {"Z2_1", IZone::States::AVAILABLE_FOR_UNLOCK},
                                                                          {"Z3_1", IZone::States::AVAILABLE_FOR_UNLOCK}}));
    EXPECT_EQ(saved.ToString(), "\nKey - Z1_1, Value - AVAILABLE\nKey - Z2_1, Value - AVAILABLE_FOR_UNLOCK\n"
                                "Key - Z3_1, Value - AVAILABLE_FOR_UNLOCK\n");
}

TEST_F(ZoneTest, TheSavedRecordAndRemainderComeBackAfterARestart) {
    BuildWorld();
    SetCoins(30);
    IdleArcadePlayer* player = MakePlayer();
    a->MarkUnlock();
    Driver().Frame();
    b->StartInteraction(*player, "");
    Driver().Frames(60);  // 0.5 s delay, then 30 coins at 5 a step
    b->EndInteraction(*player, "");
    EXPECT_EQ(b->ZoneUnlockUI->RemainingCoinValue(), 70);
    Restart();
    BuildWorld();
    EXPECT_TRUE(a->IsInState<IZoneAvailable>());
    EXPECT_EQ(a->unlocks, 0);  // restored directly, not through UNLOCK
    EXPECT_TRUE(b->IsInState<IZoneAvailableForUnlock>());
    EXPECT_EQ(b->ZoneUnlockUI->RemainingCoinValue(), 70);
    EXPECT_EQ(c->ZoneUnlockUI->RemainingCoinValue(), 100);
    EXPECT_EQ(Coins(), 0);
}

// A restart without a commit is a crash. The coins are on disk at once, so
// the remainder they paid must be too, and at zero the zone and its chain.
TEST_F(ZoneTest, ACrashWhilePayingKeepsWhatTheTagGot) {
    auto crash = [&] {
        sdktest::SdkTest::Restart();
        StartRoot();
        BuildWorld();
    };
    BuildWorld();
    SetCoins(1000);
    IdleArcadePlayer* player = MakePlayer();
    a->StartInteraction(*player, "");
    for (int paid = 0; paid < 3;) {
        const int before = a->ZoneUnlockUI->RemainingCoinValue();
        Driver().Frame();
        if (a->ZoneUnlockUI->RemainingCoinValue() != before) ++paid;
    }
    crash();
    EXPECT_EQ(a->ZoneUnlockUI->RemainingCoinValue(), 85);
    EXPECT_EQ(Coins(), 985);
    player = MakePlayer();
    a->StartInteraction(*player, "");
    DrainFrames(a);
    ASSERT_TRUE(a->IsInState<IZoneAvailable>());
    crash();
    EXPECT_TRUE(a->IsInState<IZoneAvailable>());
    EXPECT_TRUE(b->IsInState<IZoneAvailableForUnlock>() && c->IsInState<IZoneAvailableForUnlock>());
    EXPECT_EQ(Coins(), 900);
}

TEST_F(ZoneTest, TheDrainRule) {
    struct Case {
        int price, steps, coins;
        int step, payingFrames, remainder, balance;
    } cases[] = {
        {100, 20, 1000, 5, 20, 0, 900},  // the price in 20 steps
        {100, 20, 30, 5, 6, 70, 0},      // runs dry: partial, saved
        {7, 20, 1000, 1, 7, 0, 993},     // a step below 1 is raised to 1
        {10, 3, 1000, 3, 4, 0, 990},     // the last step takes only the remainder (3, 3, 3, 1)
        {0, 20, 0, 1, 0, 0, 0},          // nothing to pay: unlocks, taking nothing, even without coins
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.price) + "/" + std::to_string(k.steps) + " with " + std::to_string(k.coins));
        CountingZone* z = MakeZone("D" + std::to_string(k.price) + "_" + std::to_string(k.coins), IZone::States::AVAILABLE_FOR_UNLOCK);
        z->ZoneUnlockUI->BaseUnlockValue = k.price;
        z->ZoneUnlockUI->m_CoinReductionStepCount = k.steps;
        z->SetDefaultState();
        SetCoins(k.coins);
        IdleArcadePlayer* player = MakePlayer();
        z->StartInteraction(*player, "");
        EXPECT_EQ(z->ZoneUnlockUI->CoinReductionValue(), k.step);
        EXPECT_EQ(DrainFrames(z, 200), k.payingFrames);
        EXPECT_EQ(z->ZoneUnlockUI->RemainingCoinValue(), k.remainder);
        EXPECT_EQ(Coins(), k.balance);
        EXPECT_EQ(db->GetPayload(ZoneUnlockUI::RemainderKey(z->UniqueZoneId, 1), -1), k.remainder);
        EXPECT_EQ(z->IsInState<IZoneAvailable>(), k.remainder == 0);
        z->EndInteraction(*player, "");
    }
}

TEST_F(ZoneTest, DrainingStartsOnlyStrictlyAfterTheDelay) {
    CountingZone* z = MakeZone("Z9", IZone::States::AVAILABLE_FOR_UNLOCK);
    z->SetDefaultState();
    SetCoins(1000);
    IdleArcadePlayer* player = MakePlayer();
    z->StartInteraction(*player, "");
    Driver().Frames(25);  // exactly 0.5 s
    EXPECT_EQ(z->ZoneUnlockUI->RemainingCoinValue(), 100);
    Driver().Frame();
    EXPECT_EQ(z->ZoneUnlockUI->RemainingCoinValue(), 95);
}

TEST_F(ZoneTest, CoinsEarnedDuringADrainAreKept) {
    CountingZone* z = MakeZone("Z9", IZone::States::AVAILABLE_FOR_UNLOCK);
    z->SetDefaultState();
    SetCoins(1000);
    IdleArcadePlayer* player = MakePlayer();
    z->StartInteraction(*player, "");
    Driver().Frames(30);  // five steps paid
    currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 50);  // a bill picked up meanwhile
    DrainFrames(z);
    EXPECT_EQ(Coins(), 1000 + 50 - 100);
}

TEST_F(ZoneTest, AZoneKeyInAnotherWorldHasItsOwnRemainder) {
    EXPECT_EQ(ZoneUnlockUI::RemainderKey("Z1", 1), "ZONE_UNLOCK_UI_KEY_Z1_1");  // as world 1 always saved it
    db->SetPayload("ZONE_UNLOCK_UI_KEY_Z1_1", 40);
    CountingZone* first = MakeZone("Z1", IZone::States::AVAILABLE_FOR_UNLOCK);
    first->SetDefaultState();
    EXPECT_EQ(first->ZoneUnlockUI->RemainingCoinValue(), 40);
    controller.level = 2;
    CountingZone* second = MakeZone("Z1", IZone::States::AVAILABLE_FOR_UNLOCK);
    second->SetDefaultState();
    EXPECT_EQ(second->ZoneUnlockUI->RemainingCoinValue(), 100);
    EXPECT_EQ(ZoneManager::StoreKey(2), "ZONEMANAGER_PAYLOAD_KEY2");
    EXPECT_EQ(ZoneManager::ZoneKey("Z1", 2), "Z1_2");
}

TEST_F(ZoneTest, InteractionsAreRoutedByStateAndPlayer) {
    BuildWorld();
    SetCoins(1000);
    IdleArcadePlayer* helper = MakePlayer(false);
    IdleArcadePlayer* player = MakePlayer(true);
    // A helper in a zone for sale: no price tag, no enter, but stays run.
    a->StartInteraction(*helper, "");
    Driver().Frames(40);
    EXPECT_EQ(a->ZoneUnlockUI->RemainingCoinValue(), 100);
    EXPECT_EQ(a->enters, 0);
    EXPECT_GE(a->stays, 39);
    a->EndInteraction(*helper, "");
    // The main player stays while it unlocks: leaving then gives an exit without an enter.
    a->StartInteraction(*player, "");
    DrainFrames(a);
    EXPECT_TRUE(a->IsInState<IZoneAvailable>());
    a->EndInteraction(*player, "");
    EXPECT_EQ(a->enters, 0);
    EXPECT_EQ(a->exits, 1);
    d->StartInteraction(*player, "msg");
    EXPECT_EQ(d->enters, 1);
}

TEST_F(ZoneTest, ADamagedZoneRecordIsSetAside) {
    db->SetPayload(ZoneManager::StoreKey(1), std::string("not a record"));
    BuildWorld();
    EXPECT_TRUE(a->IsInState<IZoneAvailableForUnlock>());
    EXPECT_TRUE(b->IsInState<IZoneHidden>());
}

} // namespace
