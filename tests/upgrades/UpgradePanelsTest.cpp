// The single-list upgrade panels: the registered single-tab popup and the
// stand-alone panel manager, with their rows.
#include "UpgradeWorld.h"

#include "zimra/upgrades/NoMoreCurrency.h"
#include "zimra/upgrades/SingleTabUpgradePanel.h"
#include "zimra/upgrades/UpgradePanelManager.h"

using namespace upgradetest;

namespace {

// Covers the two upgrade lists without tabs, and the message for missing coins. PanelTest builds a
// popup with these five upgradables as rows, in this order, and registers it with the upgrade
// manager; the stand-alone panel is set up inside its own test and opened with a camera. A row's
// click leads to a purchase through whichever panel owns it, and the tests then compare level,
// coins, labels and button state. The order of this list fixes the row numbers used below: row 0
// is CASHIER, row 4 is STACK_SIZE.
const std::vector<Upgradable> FIVE = {Upgradable::CASHIER, Upgradable::STYLIST_1, Upgradable::STYLIST_2,
                                      Upgradable::PLAYER, Upgradable::STACK_SIZE};

class PanelTest : public UpgradeTest {
protected:
    void Start(int coins) {
        std::vector<UpgradeData::Config> rules;
        // A limit of 1 puts STACK_SIZE at its maximum from the start, as levels begin at 1. Row 4
        // therefore shows the maxed state without any purchase.
        for (Upgradable u : FIVE) rules.push_back(Linear(u, 120, 10, u == Upgradable::STACK_SIZE ? 1 : 10));
        StartKeyed(Rules(rules));
        SetCoins(coins);
        GameObject* go = UiObject("Popup", canvas);
        panel = go->AddComponent<SingleTabUpgradePanel>();
        panel->m_PopupParent = go;
        panel->m_ItemContentParent = UiObject("Items", go->GetTransform())->GetTransform();
        panel->m_UpgradeItemPrefab = "TestItemRow";
        for (Upgradable u : FIVE) panel->m_UpgradablesToDisplay.push_back({{}, std::string(EnumName(u)), u});
        upgrades->AddPanel({UpgradeManager::PanelType::STYLISTS, panel, Bindings::Cameras::Default});
        Driver().Frame();
    }
    UpgradeItemUI& Row(size_t i) { return *panel->Items().at(i); }
    SingleTabUpgradePanel* panel = nullptr;
};

TEST_F(PanelTest, RowsScaleInOneAfterAnotherShowingPriceAndLevel) {
    Start(0);
    ASSERT_EQ(panel->Items().size(), 5u);
    // The delay grows by 0.1 s a row from 0.2 s, which gives the one-after-another entrance.
    const float delays[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Row(i).ScaleInTransition->StartDelay(), delays[i]);
    EXPECT_EQ(Row(0).CoinTextPlaceholder->GetText(), "120$");
    EXPECT_EQ(Row(0).ItemLevelPlaceholder->GetText(), "Level 1");
    EXPECT_EQ(Row(0).ItemTitle->GetText(), "CASHIER");
    // At the maximum (cost -1) the label reads MAX, never a price.
    EXPECT_EQ(Row(4).CoinTextPlaceholder->GetText(), "MAX");
}

TEST_F(PanelTest, TheCoinButtonNeedsTheWholePriceAndNeverBuysTheMaximum) {
    // One coin short of the price of 120. Exactly 120 is enough in this panel.
    Start(119);
    upgrades->ShowPopup(UpgradeManager::PanelType::STYLISTS);
    EXPECT_FALSE(Row(0).CoinButton->Interactable());
    SetCoins(120);
    // Shown again after each change of coins, so that the button states are read from a freshly
    // opened popup.
    upgrades->ShowPopup(UpgradeManager::PanelType::STYLISTS);
    EXPECT_TRUE(Row(0).CoinButton->Interactable());
    SetCoins(1000);
    upgrades->ShowPopup(UpgradeManager::PanelType::STYLISTS);
    EXPECT_FALSE(Row(4).CoinButton->Interactable());
    // Calls the handler past the disabled button: the purchase itself has to refuse the maximum,
    // whatever the button shows.
    Row(4).HandleUpgradeBtnClick();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::STACK_SIZE), 1);
}

TEST_F(PanelTest, ARowWithoutAPanelManagerBuysThroughItsPanel) {
    // 125 coins pay the first price of 120 and leave 5, too few for the next price of 130, so one
    // click covers both the purchase and the refusal after it.
    Start(125);
    Row(0).CoinButton->OnClick().Invoke();
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Row(0).ItemLevelPlaceholder->GetText(), "Level 2");
    EXPECT_EQ(Row(0).CoinTextPlaceholder->GetText(), "130");
    EXPECT_FALSE(Row(0).CoinButton->Interactable());
    // Too few coins now: nothing happens.
    Row(0).HandleUpgradeBtnClick();
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::CASHIER), 2);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(UpgradeTest, TheStandAlonePanelOpensASecondAfterItsCameraAndDisablesTheMaximum) {
    // PLAYER stops at level 2, so one purchase brings it to its maximum, while CASHIER has no such
    // low limit and stays buyable for comparison.
    StartKeyed(Rules({Linear(Upgradable::PLAYER, 50, 10, 2), Linear(Upgradable::CASHIER, 50, 10)}));
    SetCoins(500);
    GameObject* holder = UiObject("PanelManager", canvas);
    GameObject* popup = UiObject("Popup", holder->GetTransform());
    // The popup is a child that starts hidden. The panel manager sits on the holder, which stays
    // active and can count the delay while the popup is off.
    popup->SetActive(false);
    auto* panel = holder->AddComponent<UpgradePanelManager>();
    panel->m_PopupParent = popup;
    panel->m_ItemContentParent = UiObject("Items", holder->GetTransform())->GetTransform();
    panel->m_UpgradeItemPrefab = "TestItemRow";
    panel->m_UpgradablesToDisplay = {{false, {}, {}, "Speed", Upgradable::PLAYER}, {false, {}, {}, "Till", Upgradable::CASHIER}};
    Driver().Frame();
    ASSERT_EQ(panel->Items().size(), 2u);
    GameObject* cam = GameObject::Create("ZoomCam");
    cam->SetActive(false);
    // The camera goes on at once and the popup waits a second. The checks at 0.9 s and 1.1 s lie
    // on either side of that moment.
    panel->ShowPopup(cam);
    EXPECT_TRUE(cam->ActiveSelf());
    EXPECT_FALSE(popup->ActiveSelf());
    Driver().Seconds(0.9f);
    EXPECT_FALSE(popup->ActiveSelf());
    Driver().Seconds(0.2f);
    EXPECT_TRUE(popup->ActiveSelf());
    UpgradeItemUI& speed = *panel->Items()[0];
    // The row knows its panel manager here, so its purchase goes through that; rows of the
    // single-tab popup buy through their panel instead.
    EXPECT_EQ(speed.PanelManager.Get(), panel);
    speed.HandleUpgradeBtnClick();
    EXPECT_EQ(upgrades->GetCurrentLevelForUpgradable(Upgradable::PLAYER), 2);
    EXPECT_EQ(Coins(), 450);
    Driver().Seconds(0.2f);
    // At the maximum the cost reads -1, and every refresh keeps its button off.
    EXPECT_FALSE(speed.CoinButton->Interactable());
    EXPECT_EQ(speed.CoinTextPlaceholder->GetText(), "MAX");
    // A second refresh at the maximum: 450 coins are greater than -1, so a bare comparison of
    // coins with cost would turn the button on again.
    panel->CheckInteractableStatusOnOpen();
    EXPECT_FALSE(speed.CoinButton->Interactable());
    EXPECT_TRUE(panel->Items()[1]->CoinButton->Interactable());
    // Hiding switches off the camera that was handed to ShowPopup as well as the popup.
    panel->HidePopup();
    EXPECT_FALSE(cam->ActiveSelf());
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(UpgradeTest, TheNoCoinsMessageRisesFadesAndPutsItselfAway) {
    StartKeyed(Rules({}));
    GameObject* go = UiObject("NoMoreCurrency", canvas);
    // Switched off before the component is added, so the text is assigned and its resting height
    // noted before the message is activated and begins to move.
    go->SetActive(false);
    auto* message = go->AddComponent<NoMoreCurrency>();
    message->m_Text = Text("Text", go->GetTransform());
    const float y = message->m_Text->GetTransform()->Position().y;
    go->SetActive(true);
    // At 0.5 s the text has risen but is still fully opaque, so the fade comes after that point.
    Driver().Seconds(0.5f);
    EXPECT_GT(message->m_Text->GetTransform()->Position().y, y);
    EXPECT_FLOAT_EQ(message->m_Text->GetColor().a, 1.0f);
    Driver().Seconds(1.0f);
    EXPECT_FALSE(go->ActiveSelf());
    // The text is back at its starting height when it is hidden, so a later showing would not
    // begin higher up.
    EXPECT_FLOAT_EQ(message->m_Text->GetTransform()->Position().y, y);
}

} // namespace
