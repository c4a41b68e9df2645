// The upgrade system's row: prices of the five progressions, labels and
// button states, purchases, saving, reset and the game-level price tables.
#include "UpgradeWorld.h"

#include "engine/assets/AssetLibrary.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

using namespace upgradetest;

namespace {

// Makes a linear upgrade whose cost and initialValue both begin at start, so level n is priced
// start + n * step: with start 100 and step 50 the first prices are 100, 150 and 200. A step of 0
// keeps the price flat.
Upgrade LinearUpgrade(float start, float step, int limit = 10) {
    Upgrade u;
    u.upgradeName = "KERNELS";
    u.upgradgeType = UpgradeProgress::LINEAR;
    u.initialValue = start;
    u.upgradeCostGrowth = step;
    u.cost = start;
    u.limit = limit;
    return u;
}

class RowTest : public UpgradeTest {
protected:
    // Registers the templates before the root is built, because the manager is given its button
    // prefab by name. The upgrades are copied into fresh shared objects, so the same list can be
    // passed again after Restart() without bringing levels along from the first run.
    void Start(std::vector<Upgrade> list, int gameLevel = 1) {
        RegisterTemplates();
        controller.level = gameLevel;
        session->BuildRoot([&](ZimraSDK& root) {
            root.SetController(&controller);
            auto* m = root.AddManagerOfType<UpgradeSystemManager>();
            for (Upgrade& u : list) m->upgradesReference.push_back(std::make_shared<Upgrade>(u));
            // The number of buttons is an enum cast straight from the list's size, so the two must
            // agree.
            m->m_noOfButtons = UpgradeSystemManager::NoOfButtons(int(list.size()));
            m->m_buttonPrefab = "TestUpgradeButton";
            GameObject* canvasGo = UiObject("Canvas", m->GetTransform());
            canvasGo->AddComponent<engine::ui::Canvas>();
            m->m_ContentParent = UiObject("Row", canvasGo->GetTransform())->GetTransform();
        });
        // Fetched anew by every Start(), so a test that restarts does not keep pointers to the
        // managers of the previous session.
        row = Manager<UpgradeSystemManager>();
        currency = Manager<CurrencyManager>();
    }
    void SetCoins(int n) { currency->SetCurrencyCount(Bindings::Currency::Coin, n); }
    UpgradeButton& ButtonAt(int i) { return *row->upgradeButtonsList.at(size_t(i)); }
    bool Live(int i) { return ButtonAt(i).GetComponent<engine::ui::Button>()->Interactable(); }
    std::string Label(int i) { return ButtonAt(i).m_cost->GetText(); }

    LevelStandIn controller;
    UpgradeSystemManager* row = nullptr;
};

TEST_F(RowTest, TheFiveProgressionsPriceEachLevel) {
    Upgrade exp;
    exp.upgradgeType = UpgradeProgress::EXPONENTIAL;
    exp.initialValue = 100;
    exp.rateOfChange = 10;
    Upgrade mult;
    mult.upgradgeType = UpgradeProgress::MULTIPLICATIVE;
    mult.cost = 30;
    mult.multiplier = 4;
    Upgrade curve;
    curve.upgradgeType = UpgradeProgress::NON_LINEAR;
    curve.multiplicationFactor = {100, 300};
    // The expected prices 100, 120, 140 climb by 20 a level, a tenth of the span from 100 to 300.
    curve.costGrowth = engine::AnimationCurve::Linear(0, 0, 0.1f, 1);  // t = level / 10
    Upgrade rigged;
    rigged.upgradgeType = UpgradeProgress::RIGGED;
    rigged.limit = 3;
    // One price per level below the limit of 3; index 0 is the price of the first purchase.
    rigged.costTable = {10, 20, 35};
    rigged.cost = 10;
    Start({LinearUpgrade(100, 50), exp, mult, curve, rigged});
    // Enough for all fifteen purchases below, so no click is refused for lack of coins.
    SetCoins(100000);
    struct Case {
        int index;
        std::vector<float> prices;  // at levels 0, 1, 2
    };
    // The exponential row grows by 10 percent a level, hence 121 after 110. The multiplicative row
    // asks cost * multiplier = 30 * 4 = 120 whatever the level.
    for (Case c : {Case{0, {100, 150, 200}}, Case{1, {100, 110, 121}}, Case{2, {120, 120, 120}},
                   Case{3, {100, 120, 140}}, Case{4, {10, 20, 35}}}) {
        for (size_t level = 0; level < c.prices.size(); ++level) {
            EXPECT_NEAR(row->GetUpgradeCostOf(c.index), c.prices[level], 0.01f) << c.index << " at " << level;
            EXPECT_EQ(row->GetUpgradeLvlOf(c.index), int(level));
            // The click comes after the checks, so each pass sees the price of the level it names,
            // and three passes leave the upgrade at level 3.
            row->OnUpgradeButtonClick(c.index);
        }
    }
    // A rigged upgrade at its limit keeps its last price.
    EXPECT_EQ(row->GetUpgradeLvlOf(4), 3);
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(4), 35);
}

TEST_F(RowTest, APurchasePaysTheTruncatedPriceRaisesTheLevelSavesAndAnnounces) {
    // The fraction matters: 99.9 is shown and charged as 99, while the stored price keeps growing
    // from 99.9.
    Upgrade u = LinearUpgrade(99.9f, 10);
    u.multiplier = 7;
    Start({u});
    std::vector<int> bought;
    Manager<EventManager>()->StartListening(
        Bindings::Events::OnUpgrade, ZimraEvent::Listener::Of(this, nullptr, [&](const EventData& d) {
            // The cast is by reference and throws if the event carries another type, so a changed
            // payload fails the test instead of being misread.
            const auto& pojo = std::any_cast<const UpgradeDataPojo&>(d);
            bought.push_back(pojo.index);
            EXPECT_FLOAT_EQ(pojo.data->multiplier, 7);
        }));
    SetCoins(150);
    EXPECT_EQ(Label(0), "99");
    // Goes through the button's own click event, not the manager's method, so the wiring between
    // the two is covered as well.
    ButtonAt(0).GetComponent<engine::ui::Button>()->OnClick().Invoke();
    // 150 - 99 = 51; the 0.9 is not charged.
    EXPECT_EQ(currency->GetCurrencyCount(Bindings::Currency::Coin), 51);
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 1);
    EXPECT_EQ(bought, std::vector<int>{0});
    // The key is "upgrades" followed by the upgrade's index in the row.
    auto saved = Manager<DBManager>()->GetPayload("upgrades0", UpgradeSystemManager::Payload{});
    EXPECT_EQ(saved.Level, 1);
    EXPECT_NEAR(saved.Cost, 109.9f, 0.001f);
    EXPECT_FLOAT_EQ(row->GetUpgradeMultiplierOf(0), 7);
    EXPECT_FLOAT_EQ(row->GetMaxLvlOf(0), 10);
}

TEST_F(RowTest, TheButtonNeedsTheWholePriceAndAPurchaseNeverOverdraws) {
    // Truncated, 5.5 would be 5 and the five coins would cover it. The second button must still be
    // off, so affordability is judged on the untruncated price.
    Start({LinearUpgrade(5.0f, 0), LinearUpgrade(5.5f, 0)});
    SetCoins(5);
    EXPECT_TRUE(Live(0));
    EXPECT_FALSE(Live(1));
    // A press the balance cannot cover (a stale button, a script) buys nothing.
    row->OnUpgradeButtonClick(1);
    EXPECT_EQ(row->GetUpgradeLvlOf(1), 0);
    EXPECT_EQ(currency->GetCurrencyCount(Bindings::Currency::Coin), 5);
    // The first press spends all five coins, the second finds none and leaves the level at 1.
    row->OnUpgradeButtonClick(0);
    row->OnUpgradeButtonClick(0);
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 1);
    EXPECT_EQ(currency->GetCurrencyCount(Bindings::Currency::Coin), 0);
}

TEST_F(RowTest, AtTheLimitTheLabelReadsMaxAndNothingIsBought) {
    Start({LinearUpgrade(10, 0, 2)});
    SetCoins(1000);
    row->OnUpgradeButtonClick(0);
    row->OnUpgradeButtonClick(0);
    EXPECT_EQ(Label(0), "MAX");
    EXPECT_FALSE(Live(0));
    row->OnUpgradeButtonClick(0);
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 2);
    // Two purchases at 10 each; the third press, made at the limit of 2, takes nothing from the
    // 980 left.
    EXPECT_EQ(currency->GetCurrencyCount(Bindings::Currency::Coin), 980);
}

TEST_F(RowTest, LevelsSurviveARestartAndResetKeepsTheNonResettable) {
    Upgrade kept = LinearUpgrade(10, 0);
    kept.ShouldAllowReset = false;
    std::vector<Upgrade> list = {LinearUpgrade(10, 5), kept};
    Start(list);
    SetCoins(100);
    row->OnUpgradeButtonClick(0);
    row->OnUpgradeButtonClick(1);
    // Committed before Restart(), so the purchases are in the store when the second session loads
    // its row.
    Manager<DBManager>()->CommitDB();
    Restart();
    // The list still describes upgrades at level 0, so the levels checked next can come from the
    // store alone.
    Start(list);
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 1);
    EXPECT_EQ(row->GetUpgradeLvlOf(1), 1);
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(0), 15);
    // The first upgrade falls back to level 0 and its initial price of 10; the one with
    // ShouldAllowReset off stays at level 1.
    row->Reset();
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 0);
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(0), 10);
    EXPECT_EQ(row->GetUpgradeLvlOf(1), 1);
}

TEST_F(RowTest, ASavedLevelOutsideTheRangeIsClampedToIt) {
    Start({LinearUpgrade(10, 5, 4), LinearUpgrade(10, 5, 4)});
    // The second value is the level: 99 and -2 lie on either side of the range 0 to 4. The saved
    // price 3 fits no level of a row that starts at 10.
    Manager<DBManager>()->SetPayload("upgrades0", UpgradeSystemManager::Payload{3, 99});
    Manager<DBManager>()->SetPayload("upgrades1", UpgradeSystemManager::Payload{3, -2});
    Manager<DBManager>()->CommitDB();
    Restart();
    Start({LinearUpgrade(10, 5, 4), LinearUpgrade(10, 5, 4)});
    EXPECT_EQ(row->GetUpgradeLvlOf(0), 4);
    EXPECT_EQ(Label(0), "MAX");
    EXPECT_EQ(row->GetUpgradeLvlOf(1), 0);
    // The price follows the clamped level, 10 at level 0, and not the saved 3.
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(1), 10);
}

TEST_F(RowTest, FromGameLevelTwoARiggedUpgradePricesFromTheSecondTable) {
    Upgrade u;
    u.upgradgeType = UpgradeProgress::RIGGED;
    u.limit = 2;
    u.cost = 10;
    u.costTable = {10, 20};
    u.HasLevelBasedCostTable = true;
    u.SecondLevelOnwardsCost = 50;
    u.SecondLevelOnwardsCostTable = {50, 70};
    Start({u});
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(0), 10);
    controller.level = 2;
    // The event follows the change to the controller, since the row is expected to take up the new
    // game level when a level is loaded. Nothing was bought, so the price is entry 0 of the second
    // table.
    Manager<EventManager>()->TriggerEvent(Bindings::Events::OnLevelLoaded);
    EXPECT_EQ(row->CurrentLevelNumber(), 2);
    EXPECT_FLOAT_EQ(row->GetUpgradeCostOf(0), 50);
}

TEST_F(RowTest, TheCanvasHidesWhenAGameStartsOrEnds) {
    Start({LinearUpgrade(10, 0)});
    for (Bindings::Events e : {Bindings::Events::OnGameStart, Bindings::Events::OnGameEnd}) {
        // Shown again in each pass because the event of the pass before has hidden it.
        row->Show();
        EXPECT_TRUE(row->IsShown());
        Manager<EventManager>()->TriggerEvent(e);
        EXPECT_FALSE(row->IsShown());
    }
}

TEST(UpgradeAssetTest, ARiggedUpgradeWithAShortTableIsRefusedNamingTheField) {
    engine::AssetLibrary library;
    sdktest::TestFolder folder;
    // A limit of 3 needs three prices and the table has two.
    sdktest::WriteFile(folder.Path() / "u.json", R"({"upgradgeType": "RIGGED", "limit": 3, "costTable": [1, 2]})");
    library.SetRoot(folder.Path());
    try {
        library.Load<Upgrade>("u.json");
        // FAIL() returns from the test and by default throws nothing, so the catch below deals
        // with errors of the load.
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("costTable"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("u.json"), std::string::npos) << e.what();
    }
}

} // namespace
