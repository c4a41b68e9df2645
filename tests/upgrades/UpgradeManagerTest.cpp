// The keyed upgrade model: restored levels, the two cost functions, the
// maximum level and what is saved.
#include "UpgradeWorld.h"

using namespace upgradetest;

namespace {

// Checks the upgrade model without its popups: how a price follows from a level, how levels rise
// and stop, and what is written to and read from the save. The cost functions are tested as plain
// calls. The other tests start a manager from a set of rules, raise levels through it, and look at
// the stored payloads or at a second start after Restart. Levels begin at 1, and an upgradable
// without a rule still has a level but no price.
TEST(CostFunctionsTest, LinearAndExponentialCosts) {
    struct Case {
        float got, want;
    };
    // The linear cost adds growth from the second level on: 100 + (3 - 1) x 10 = 120. The
    // exponential one already multiplies at level 1: 100 x 1.5 = 150, then 100 x 1.5 x 1.5 = 225.
    for (Case c : {Case{CostFunctions::LinearCost(100, 1, 10), 100}, Case{CostFunctions::LinearCost(100, 3, 10), 120},
                   Case{CostFunctions::ExponentialCost(100, 2, 1.5f), 225},
                   Case{CostFunctions::ExponentialCost(100, 1, 1.5f), 150}})
        EXPECT_FLOAT_EQ(c.got, c.want);
}

class KeyedTest : public UpgradeTest {};

TEST_F(KeyedTest, AFirstRunStartsEveryUpgradableAtOneAndSavesNothing) {
    // Filled by hand because the Linear helper makes the other kind. No cost function is chosen
    // here, and the price of 150 shows that the exponential one applies.
    UpgradeData::Config exp;
    exp.Upgradable = Upgradable::CASHIER;
    exp.StartingCost = 100;
    exp.GrowthRate = 1.5f;
    StartKeyed(Rules({Linear(Upgradable::PLAYER, 100, 10), exp}));
    for (Upgradable u : EnumValues<Upgradable>()) {
        EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(u), 1) << EnumName(u);
        // Reading a level must not create its key: a fresh save stays empty until something is
        // bought.
        EXPECT_FALSE(Manager<DBManager>()->HasKey(EnumName(u))) << EnumName(u);
    }
    // Linear: the first price is StartingCost; exponential: StartingCost x GrowthRate.
    EXPECT_FLOAT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::PLAYER), 100);
    EXPECT_FLOAT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::CASHIER), 150);
    // No rule: a missing-key error naming it, though its level is restored.
    EXPECT_THROW(upgrades->GetCostOfUpgradeFor(Upgradable::HAIR_DYE), std::out_of_range);
}

TEST_F(KeyedTest, LevelsRiseToTheMaximumOnlyAndAreSavedUnderTheirNames) {
    StartKeyed(Rules({Linear(Upgradable::STACK_SIZE, 100, 10, 3)}));
    std::vector<std::pair<Upgradable, int>> heard;
    // Records each announced rise. Three increments are tried below but two are heard, so the
    // refused one raises no event.
    upgrades->OnUpgrade.Add([&](Upgradable u, int level) { heard.emplace_back(u, level); });
    EXPECT_TRUE(upgrades->IncrementUpgradableLevel(Upgradable::STACK_SIZE));
    EXPECT_FLOAT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::STACK_SIZE), 110);
    EXPECT_TRUE(upgrades->IncrementUpgradableLevel(Upgradable::STACK_SIZE));
    // -1 stands for no further level and is not a price. Code that compares coins with the cost
    // has to test for it first, since any balance is greater.
    EXPECT_FLOAT_EQ(upgrades->GetCostOfUpgradeFor(Upgradable::STACK_SIZE), -1);
    // Past the maximum nobody can raise it, whichever caller forgets to test.
    EXPECT_FALSE(upgrades->IncrementUpgradableLevel(Upgradable::STACK_SIZE));
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::STACK_SIZE), 3);
    EXPECT_EQ(heard.size(), 2u);
    // The fallback payload holds 0, so a 3 can come from the save alone.
    EXPECT_EQ(Manager<DBManager>()->GetPayload("STACK_SIZE", UpgradeManager::Payload{0}).CurrentLevel, 3);
}

TEST_F(KeyedTest, SavedLevelsComeBackAndStrayKeysAreNeverRead) {
    StartKeyed(Rules({Linear(Upgradable::PLAYER, 100, 10)}));
    upgrades->IncrementUpgradableLevel(Upgradable::PLAYER);
    upgrades->IncrementUpgradableLevel(Upgradable::HAIR_DYE);  // no rule: no maximum, still saved
    Manager<DBManager>()->SetPayload("PLAYER_SPEED", UpgradeManager::Payload{9});
    // A level below 1 is not taken over: after the restart this upgradable reads 1 again.
    Manager<DBManager>()->SetPayload("CASHIER", UpgradeManager::Payload{-4});  // damaged
    // Commits the payloads written by hand above, so that they are in the save before Restart.
    Manager<DBManager>()->CommitDB();
    Restart();
    StartKeyed(Rules({Linear(Upgradable::PLAYER, 100, 10)}));
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::PLAYER), 2);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::HAIR_DYE), 2);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 1);
}

TEST_F(KeyedTest, TwoRulesForOneUpgradableStopTheStart) {
    auto rules = Rules({Linear(Upgradable::PLAYER, 1, 1), Linear(Upgradable::PLAYER, 2, 2)});
    // Built by hand, with Init called directly, so that the exception reaches the try block below.
    session->BuildRoot();
    GameObject* go = GameObject::Create("Upgrades");
    auto* m = go->AddComponent<UpgradeManager>();
    m->m_UpgradeData = rules;
    try {
        m->Init();
        // Reached when Init accepts the duplicate rules. The catch then checks that the message
        // names the upgradable, so the faulty rule can be found.
        FAIL() << "started";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("PLAYER"), std::string::npos);
    }
}

} // namespace
