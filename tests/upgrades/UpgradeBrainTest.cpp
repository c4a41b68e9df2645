// The tabbed upgrade popup's brain: plain tabs and tabs with levels, bands,
// panel levels, coin and rewarded-video purchases and the interstitial.
#include "UpgradeWorld.h"

#include "zimra/upgrades/MultiTabUpgradePanel.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"

using namespace upgradetest;
using namespace std::chrono;

namespace {

using TabSpec = std::pair<bool, std::vector<Upgradable>>;  // with levels, items

// Exercises the tabbed upgrade popup from opening to purchase, both with coins and with a rewarded
// video. Start builds prices, coins, the brain and its panel, registers the panel and shows the
// popup; the small accessors then reach tabs, rows and panels by index. Tests buy through the
// brain or through a button's click event, let the animations run, and compare the model (levels,
// coins, progress) with what the widgets show. Ad requests are read from a scripted network, and
// the clock is moved by hand where ad pacing matters.
class BrainTest : public UpgradeTest {
protected:
    // Each entry of tabs gives one tab: the flag chooses the kind with levels, the list names its
    // items. The order matters: rules, coins and tab configs are in place before ShowPopup, and a
    // frame runs after it, so a test can read the tabs straight away. band is how many levels an
    // item needs to fill its bar once.
    void Start(std::vector<UpgradeData::Config> rules, std::vector<TabSpec> tabs, int coins, int band = 3) {
        StartKeyed(Rules(std::move(rules)));
        SetCoins(coins);
        GameObject* go = UiObject("Popup", canvas);
        brain = go->AddComponent<UpgradeMultiTabBrain>();
        brain->m_TabButtonUIPrefab = "TestTab";
        brain->m_TabPanelUIPrefab = "TestPanel";
        brain->m_TabPanelItemUIPrefab = "TestItem";
        brain->m_TabButtonParent = UiObject("Tabs", go->GetTransform())->GetTransform();
        brain->m_TabPanelParent = UiObject("Panels", go->GetTransform())->GetTransform();
        brain->m_NumberOfLevelsForEachItem = band;
        auto* panel = go->AddComponent<MultiTabUpgradePanel>();
        panel->m_PopupParent = go;
        panel->m_UpgradeMultiTabBrain = brain;
        for (auto& [levels, items] : tabs) {
            MultiTabUpgradePanel::TabConfig tab;
            tab.Title = levels ? "LEVELS" : "PLAIN";
            tab.ShouldSupportLevels = levels;
            for (Upgradable u : items) {
                MultiTabUpgradePanel::ItemConfig item;
                item.HasMultipleSprites = false;
                item.ItemTitle = std::string(EnumName(u));
                item.Upgradable = u;
                tab.PanelConfig.ItemConfigs.push_back(item);
            }
            panel->m_TabConfig.push_back(tab);
        }
        upgrades->AddPanel({UpgradeManager::PanelType::STYLISTS, panel, Bindings::Cameras::Default});
        upgrades->ShowPopup(UpgradeManager::PanelType::STYLISTS);
        Driver().Frame();
    }
    TabButtonUI& Tab(size_t k) { return *brain->Tabs().at(k); }
    // Tab, Config, Item and Panel look up by position in the order given to Start. A wrong index
    // throws from at() instead of reading past the end.
    UpgradeMultiTabBrain::TabConfig& Config(size_t k) { return brain->TabConfigFor(Tab(k)); }
    TabPanelItemUI& Item(size_t k, size_t i) { return *Config(k).PanelItems.at(i); }
    TabPanelUI& Panel(size_t k) { return *Config(k).TabPanelUI; }
    // Calls the brain directly, so the state of the coin button plays no part: a purchase can be
    // tried even where the button is hidden or disabled.
    void Buy(size_t k, size_t i, int times = 1) {
        for (int n = 0; n < times; ++n) brain->HandleUpgrade(Item(k, i));
    }
    // Long enough for the bars and labels to settle. Config values change at once, while the
    // widgets follow during this time.
    void Animations() { Driver().Seconds(1.2f); }

    UpgradeMultiTabBrain* brain = nullptr;
};

// Linear prices with a starting cost of 10 and no growth, so every level costs 10 and the coins
// spent are simply ten times the purchases.
const std::vector<UpgradeData::Config> TWO = {Linear(Upgradable::CASHIER, 10, 0), Linear(Upgradable::STYLIST_1, 10, 0)};

TEST_F(BrainTest, ATabWithLevelsCountsBandsAndRaisesItsPanelLevel) {
    Start(TWO, {{true, {Upgradable::CASHIER, Upgradable::STYLIST_1}}}, 1000);
    EXPECT_FLOAT_EQ(Config(0).Progress, 0);
    EXPECT_EQ(Config(0).MinPanelLevel, 1);
    EXPECT_EQ(Panel(0).m_MinLevelTM->GetText(), "LVL 1");
    EXPECT_EQ(Panel(0).m_MaxLevelTM->GetText(), "LVL 2");

    Buy(0, 0);
    // Two items of three levels each make six steps for the panel, and one is done: 1/6. The
    // item's own bar counts its three alone and shows 1/3.
    EXPECT_NEAR(Config(0).Progress, 1.0f / 6, 1e-6);
    Animations();
    EXPECT_NEAR(Fill(Item(0, 0).m_ProgressBar), 1.0f / 3, 1e-5);
    EXPECT_NEAR(Fill(Panel(0).m_ProgressBar), 1.0f / 6, 1e-5);

    // Level 4 completes the first item's band: it waits for the other.
    Buy(0, 0, 2);
    Animations();
    EXPECT_TRUE(Shown(Item(0, 0).CoinButton));
    // The button stays visible but cannot be pressed, and no video is offered instead: this item
    // has to wait while the other can still be bought.
    EXPECT_FALSE(Item(0, 0).CoinButton->Interactable());
    EXPECT_FALSE(Shown(Item(0, 0).RVButton));
    EXPECT_FLOAT_EQ(Fill(Item(0, 0).m_ProgressBar), 1);
    EXPECT_TRUE(Shown(Item(0, 1).CoinButton));
    EXPECT_TRUE(Item(0, 1).CoinButton->Interactable());

    // The second item completes it too: the panel bar fills, resets, and the panel level rises.
    Buy(0, 1, 3);
    // The model is already in the next band before any animation has run: progress is back at 0
    // and the panel level is 2.
    EXPECT_FLOAT_EQ(Config(0).Progress, 0);
    EXPECT_EQ(Config(0).MinPanelLevel, 2);
    // Caught halfway: the panel bar is still showing the finished band, though Progress already
    // reads 0. It drops to 0 once the animation ends.
    Driver().Seconds(0.5f);
    EXPECT_GT(Fill(Panel(0).m_ProgressBar), 0.5f);
    Animations();
    EXPECT_FLOAT_EQ(Fill(Panel(0).m_ProgressBar), 0);
    EXPECT_EQ(Panel(0).m_MinLevelTM->GetText(), "LVL 2");
    EXPECT_EQ(Panel(0).m_MaxLevelTM->GetText(), "LVL 3");
    // The row's label shows the band and not the item's level, which is 4 by now.
    EXPECT_EQ(Item(0, 0).MinLevelTM->GetText(), "LVL 2");
    // Cleared once the level rose, so the next paint updates the bands again.
    EXPECT_FALSE(Config(0).TimeForUpgrade);
    Buy(0, 0);
    Animations();
    // The first purchase of the second band counts from zero again, so it gives 1/6 and not 7/6.
    EXPECT_NEAR(Config(0).Progress, 1.0f / 6, 1e-6);
    EXPECT_TRUE(Item(0, 1).CoinButton->Interactable());
    // Seven purchases in all: 1 + 2 + 3 + 1.
    EXPECT_EQ(Coins(), 1000 - 7 * 10);
}

TEST_F(BrainTest, TheBandWidthIsTheAuthoredOneEverywhere) {
    Start(TWO, {{true, {Upgradable::CASHIER, Upgradable::STYLIST_1}}}, 1000, 2);
    Buy(0, 0);
    Animations();
    // With a band of 2 the panel has 2 x 2 = 4 steps, and the item's bar is half full after one
    // purchase. A width of 3 fixed anywhere would give 1/6 or 1/3 instead.
    EXPECT_NEAR(Config(0).Progress, 1.0f / 4, 1e-6);
    EXPECT_NEAR(Fill(Item(0, 0).m_ProgressBar), 0.5f, 1e-5);
}

TEST_F(BrainTest, TheCoinButtonNeedsMoreThanThePriceYetExactlyThePriceBuys) {
    // 10 coins against a price of 10 is the boundary case: the rows offer the video, yet a direct
    // purchase goes through and leaves 0 coins.
    Start(TWO, {{false, {Upgradable::CASHIER}}, {true, {Upgradable::STYLIST_1}}}, 10);
    for (size_t k : {size_t(0), size_t(1)}) {
        if (k == 1) brain->ChangeTab(Tab(1));
        EXPECT_FALSE(Shown(Item(k, 0).CoinButton)) << k;
        EXPECT_TRUE(Shown(Item(k, 0).RVButton)) << k;
    }
    brain->HandleUpgrade(Item(0, 0));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    EXPECT_EQ(Item(0, 0).CostTM->GetText(), "10$");
}

TEST_F(BrainTest, AtTheMaximumOnlyTheMaxButtonShowsAndNothingIsBought) {
    // The last argument caps both items at level 2, so one purchase takes each from 1 to its
    // maximum.
    Start({Linear(Upgradable::CASHIER, 10, 0, 2), Linear(Upgradable::STYLIST_1, 10, 0, 2)},
          {{false, {Upgradable::CASHIER}}, {true, {Upgradable::STYLIST_1}}}, 100);
    Buy(0, 0);
    brain->ChangeTab(Tab(1));
    Buy(1, 0);
    for (size_t k : {size_t(0), size_t(1)}) {
        TabPanelItemUI& item = Item(k, 0);
        EXPECT_TRUE(Shown(item.AvailableButton)) << k;
        EXPECT_FALSE(Shown(item.CoinButton)) << k;
        EXPECT_FALSE(Shown(item.RVButton)) << k;
        EXPECT_EQ(item.CostTM->GetText(), "MAX") << k;
        // Both routes, coins and video, are tried at the maximum. The balance of 80 shows that
        // just the two earlier purchases were paid: 100 - 2 x 10.
        brain->HandleUpgrade(item);
        brain->HandleForceUpdate(item);
    }
    Driver().Frames(3);
    EXPECT_EQ(Coins(), 80);
    // The earlier coin purchases may have led to an interstitial, so one is allowed here. A
    // rewarded video as the latest request would mean that the maxed item still asked for one.
    EXPECT_TRUE(network->Requests().empty() || network->Requests().back().format == engine::AdFormat::Interstitial);
}

TEST_F(BrainTest, ARefusedPurchaseChangesNothingAndAsksForNoAd) {
    Start(TWO, {{true, {Upgradable::CASHIER, Upgradable::STYLIST_1}}}, 5);
    // Moves the clock well past the pacing time of the interstitial. If no ad is asked for now,
    // the refusal is the reason and not the pacing.
    now += seconds(120);
    brain->HandleUpgrade(Item(0, 0));
    Animations();
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 1);
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(network->Requests().empty());
    // No panel level-up played for a purchase that did not happen.
    EXPECT_FLOAT_EQ(Fill(Panel(0).m_ProgressBar), 0);
    EXPECT_EQ(Config(0).MinPanelLevel, 1);
}

TEST_F(BrainTest, ACoinUpgradeAsksForThePacedInterstitial) {
    Start(TWO, {{false, {Upgradable::CASHIER}}}, 100);
    brain->HandleUpgrade(Item(0, 0));  // right after start-up: too early
    EXPECT_TRUE(network->Requests().empty());
    // Sixty seconds on, the second purchase is late enough, and one request in total shows that
    // the first made none.
    now += seconds(60);
    brain->HandleUpgrade(Item(0, 0));
    ASSERT_EQ(network->Requests().size(), 1u);
    EXPECT_EQ(network->Requests()[0], (engine::AdRequest{engine::AdFormat::Interstitial, "I_After60sec"}));
    EXPECT_EQ(session->haptics->History().size(), 1u);  // one medium impact (the second came inside the cool-down)
}

TEST_F(BrainTest, ARewardedVideoRaisesOneLevelForFree) {
    Start(TWO, {{false, {Upgradable::CASHIER}}, {true, {Upgradable::STYLIST_1}}}, 0);
    EXPECT_EQ(UpgradeMultiTabBrain::PlacementFor(Upgradable::CASHIER), "RV_Upgrade_CASHIER");
    // The outcome is queued before the click, so the video that the click asks for finds its
    // script waiting.
    network->AddScript(engine::ScriptedAdMediation::WatchedToEnd());
    Item(0, 0).RVButton->OnClick().Invoke();
    // The reward is checked after a few frames, not straight after the click.
    Driver().Frames(5);
    EXPECT_EQ(network->Requests().back(), (engine::AdRequest{engine::AdFormat::RewardedVideo, "RV_Upgrade_CASHIER"}));
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    // A video that fails to show gives nothing.
    network->AddScript(engine::ScriptedAdMediation::FailToShow());
    brain->ChangeTab(Tab(1));
    // The video route called directly, without the button. The level stays at 1, so the reward
    // hangs on the video's outcome and not on asking for it.
    brain->HandleForceUpdate(Item(1, 0));
    Driver().Frames(5);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::STYLIST_1), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(BrainTest, ChangingTabsShowsOnePanelAtATime) {
    Start(TWO, {{false, {Upgradable::CASHIER}}, {true, {Upgradable::STYLIST_1}}}, 0);
    EXPECT_EQ(brain->ActiveTab(), &Tab(0));
    EXPECT_TRUE(Panel(0).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Panel(1).GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Panel(0).m_ProgressBar->GetGameObject()->ActiveSelf());  // a plain tab has no panel bar
    // The tab is changed through its own button, which also checks that the button is wired to the
    // brain. The half second lets the scales finish: 1.2 for the active tab, 1.0 for the other.
    Tab(1).GetComponent<engine::ui::Button>()->OnClick().Invoke();
    Driver().Seconds(0.5f);
    EXPECT_EQ(brain->ActiveTab(), &Tab(1));
    EXPECT_FALSE(Panel(0).GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Panel(1).GetGameObject()->ActiveSelf());
    EXPECT_NEAR(Tab(1).GetTransform()->LocalScale().x, 1.2f, 1e-4);
    EXPECT_NEAR(Tab(0).GetTransform()->LocalScale().x, 1.0f, 1e-4);
}

// Checks how a row picks its picture when there are more levels than sprites. Levels count from 1
// and wrap round the list, so with three sprites level 3 takes the last one, level 4 the first
// again, and level 8 the second (7 mod 3 = 1).
TEST(SpriteForLevelTest, AShortListStartsAgainFromItsFirstEntry) {
    // Needs no engine: the lookup only reads the list.
    auto list = std::make_shared<SpriteListObject>();
    for (const char* p : {"a.png", "b.png", "c.png"}) list->Sprites.push_back(engine::Sprite{p});
    struct Case {
        int level;
        const char* image;
    };
    engine::Engine engine;
    GameObject* go = GameObject::Create("Item");
    auto* item = go->AddComponent<TabPanelItemUI>();
    // Without a list the result is empty and not an error, so a caller has to test it before use.
    EXPECT_FALSE(item->SpriteFor(1).has_value());
    item->SpriteList = list;
    for (Case c : {Case{1, "a.png"}, Case{3, "c.png"}, Case{4, "a.png"}, Case{8, "b.png"}})
        EXPECT_EQ(item->SpriteFor(c.level)->image, c.image) << c.level;
}

} // namespace
