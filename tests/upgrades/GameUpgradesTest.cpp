// The popcorn game's start-screen row: a purchase with a simulated click that
// survives a restart, and what each upgrade does to a level.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/UpgradeEffects.h"
#include "game/sim/SimSession.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

using namespace Zimra::Tech;
using Popcorn::Sim::SimSession;
using Popcorn::Sim::TempFolder;
using Popcorn::UpgradeTuning;

namespace {

// Plays the popcorn game in simulated sessions to check that upgrades are bought, saved and
// applied to a level. Both tests follow the same path: open a session, buy through the row, let
// the session's block end, then open another one on the same folder and read the levels back. The
// managers are looked up through the SDK instance, so pointers to them have to be fetched again
// after reopening. Kernel counts, popping times and coin totals are compared with the row's
// levels.
template <class T>
T* Manager() {
    return ZimraSDK::Instance()->GetManager<T>();
}

class GameUpgradesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
    }
    // Each call builds a new session over the same data folder, which is what makes a second Open
    // act as a restart. The caller owns the session and has to let the earlier one go first; the
    // tests do this with an inner block.
    std::unique_ptr<SimSession> Open(int level = 1) {
        Popcorn::Sim::SessionOptions options;
        options.dataFolder = folder.Path();
        auto s = std::make_unique<SimSession>(options);
        s->LoadGame(level);
        return s;
    }
    // Held by the fixture and not by a session, so the saved data outlasts the first session and
    // is there for the second.
    TempFolder folder{"popcorn-upgrades"};
};

TEST_F(GameUpgradesTest, AStartScreenPurchaseSurvivesARestart) {
    {
        auto s = Open();
        auto* row = Manager<UpgradeSystemManager>();
        ASSERT_TRUE(row->IsShown());
        ASSERT_EQ(row->UpgradeCount(), 3);
        EXPECT_EQ(row->UpgradeAt(UpgradeTuning::MORE_KERNELS).upgradeName, "MORE KERNELS");
        for (int i = 0; i < 3; ++i) {
            UpgradeButton& b = *row->upgradeButtonsList.at(size_t(i));
            EXPECT_EQ(b.m_level->GetText(), "LV 0/" + std::to_string(int(row->GetMaxLvlOf(i)))) << i;
            EXPECT_EQ(b.m_btnName->GetText(), row->UpgradeAt(i).upgradeName);
        }
        Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 200);
        // Read before the click, since the same call gives the next level's price afterwards: 50
        // for the first purchase, then 90.
        const float price = row->GetUpgradeCostOf(0);
        // The click goes to the button by its object name, so the purchase takes the player's
        // route and not a direct call.
        ASSERT_TRUE(s->Click("UpgradeButton"));  // the row's first button
        EXPECT_EQ(row->GetUpgradeLvlOf(0), 1);
        EXPECT_EQ(Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 200 - int(price));
        // Bought on the start screen: the extra kernels pour into this level at once.
        EXPECT_EQ(engine::FindObjectOfType<Popcorn::UpgradeEffects>()->ExtraSpawned(),
                  int(row->GetUpgradeMultiplierOf(0)));
        // The start button hides the row.
        ASSERT_TRUE(s->TapStart());
        EXPECT_FALSE(row->IsShown());
    }
    auto s = Open();
    auto* row = Manager<UpgradeSystemManager>();
    // Everything below comes from the save: level 1, the next price of 90, and 200 - 50 = 150
    // coins. The 60 extra kernels are poured again for the newly loaded level.
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 1);
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(0), 90);
    EXPECT_EQ(Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 150);
    EXPECT_EQ(engine::FindObjectOfType<Popcorn::UpgradeEffects>()->ExtraSpawned(), 60);
}

TEST_F(GameUpgradesTest, EachUpgradeChangesTheLevelAndLevelZeroChangesNothing) {
    {
        auto s = Open();
        EXPECT_EQ(engine::FindObjectOfType<Popcorn::UpgradeEffects>()->ExtraSpawned(), 0);
        for (Popcorn::Corn* c : engine::FindObjectsOfType<Popcorn::Corn>()) EXPECT_FLOAT_EQ(c->maxTime, 1.4f);
        // Enough coins that the loop below ends at each upgrade's level limit and not for want of
        // money.
        Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 100000);
        auto* row = Manager<UpgradeSystemManager>();
        for (int i = 0; i < row->UpgradeCount(); ++i)
            while (row->CanBuy(i)) row->OnUpgradeButtonClick(i);
    }
    // At the limits: 600 more kernels, popping 1.8 times as fast, and double coins.
    auto s = Open();
    auto* row = Manager<UpgradeSystemManager>();
    EXPECT_EQ(row->GetUpgradeLvlOf(UpgradeTuning::MORE_KERNELS), 10);
    EXPECT_EQ(engine::FindObjectOfType<Popcorn::UpgradeEffects>()->ExtraSpawned(), 600);
    EXPECT_EQ(UpgradeTuning::ExtraKernels(row), 600);
    // The extra kernels are 60 a level, so ten levels give 600. Heat works as a divisor on the
    // popping time: 1.4 s / 1.8 is about 0.78 s.
    EXPECT_FLOAT_EQ(UpgradeTuning::HeatFactor(row), 1.8f);
    EXPECT_EQ(UpgradeTuning::CoinsWithBonus(72, row), 144);
    s->Driver().Frames(2);
    const auto kernels = engine::FindObjectsOfType<Popcorn::Corn>();
    // The extras are not part of the master's SpawnedCount, so they are added to it to match the
    // kernels found in the scene.
    EXPECT_EQ(int(kernels.size()), Popcorn::CornMaster::Instance()->SpawnedCount() + 600);
    for (Popcorn::Corn* c : kernels) {
        EXPECT_NEAR(c->maxTime, 1.4f / 1.8f, 1e-5);
        // Time already gathered must fit the shortened limit too, not just the old 1.4 s.
        EXPECT_LE(c->actualTime, c->maxTime + 1e-5);
    }
}

} // namespace
