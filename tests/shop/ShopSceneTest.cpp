// The shipped shop scene: tabs, rows, the display, the buttons for each
// item state, free coins, the first-purchase flag, and the whole way from
// the level's start screen to the shop and back to a dressed ladle.
#include "ShopWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Build.h"
#include "game/content/ShopLooks.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/shop/InventoryItemUI.h"
#include "zimra/shop/InventoryTabUI.h"

using namespace Zimra::Tech;
using Popcorn::Content::SHOP_SCENE;

namespace shoptest {
namespace {

class ShopSceneTest : public ShopTest {
protected:
    // Returns the builder of the scene just loaded; after the shop is built again it must be
    // fetched anew. Coins are set after the load, when the currency manager can be reached, and 0
    // leaves the stored count alone.
    InventoryBuilder* OpenShop(int coins = 0, bool scriptedAds = false) {
        Start(scriptedAds);
        world->Load(SHOP_SCENE);
        // The last row of a tab starts after 0.3 s, which leaves it another 0.3 s to grow.
        world->driver.Seconds(0.6f);  // the rows have grown in
        if (coins) world->Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, coins);
        return InventoryBuilder::Instance();
    }
    // Searches by item id, in hidden tabs too. Callers use the result unchecked, so the id must be
    // one the shop lists; the added failure names the id when it is not.
    InventoryItemUI* Row(InventoryBuilder* shop, std::string_view id) {
        for (InventoryItemUI* row : shop->Rows())
            if (row->GetInventoryItem()->ItemId == id) return row;
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    bool Shown(const char* name) {
        engine::GameObject* go = Named(name);
        return go && go->ActiveInHierarchy();
    }
    void Select(InventoryItemUI* row) { world->Tap(row->GetGameObject()); }
    // Asks the controller and not the UI, so a marker on the wrong row cannot hide a wrong state.
    std::string Equipped() { return InventoryController::Instance()->CurrentItem()->ItemId; }
};

TEST_F(ShopSceneTest, BuildsATabPerCollectionWithStaggeredRowsAndShowsTheEquippedItem) {
    InventoryBuilder* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto rows = shop->Rows();
    ASSERT_EQ(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The stagger starts over with each tab of four: rows 0 to 3 wait 0, 0.1, 0.2 and 0.3 s,
        // and row 4 waits 0 again.
        EXPECT_FLOAT_EQ(rows[i]->EntryDelay(), 0.1f * float(i % 4)) << rows[i]->GetGameObject()->GetName();
        EXPECT_EQ(rows[i]->GetGameObject()->GetName(), "Item" + std::to_string(i + 1));
    }
    // Coin rows show their price, video rows "FREE"; the equipped one its marker.
    auto price = [&](std::string_view id) { return Row(shop, id)->m_CoinText->GetText(); };
    EXPECT_EQ(price("Item2"), "150");
    EXPECT_EQ(price("Item7"), "2K");
    EXPECT_EQ(price("Item4"), "FREE");
    EXPECT_TRUE(Row(shop, "Item1")->IsMarkedCurrent());
    EXPECT_TRUE(Row(shop, "Item1")->IsHighlighted());
    // On a new data folder Item1 is already equipped, and opening the shop selects the equipped
    // item. Neither buying nor equipping applies to it, so both buttons stay hidden.
    EXPECT_EQ(shop->SelectedItemUI(), Row(shop, "Item1"));
    EXPECT_FALSE(Shown("BuyButton"));
    EXPECT_FALSE(Shown("EquipButton"));
    EXPECT_FALSE(Shown("FreeCoinsButton"));  // no ad network, no video ready
    ASSERT_NE(shop->BowDisplay(), nullptr);
    EXPECT_EQ(shop->BowDisplay()->GetName(), "LookLadle_Item1");
    EXPECT_EQ(shop->ArrowDisplay()->GetName(), "LookBucket_Item1");

    // The first tab is selected: its panel shows and it is 20 % wider.
    world->driver.Seconds(0.5f);
    const auto& tabs = shop->m_Inventory->TabButtons();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->m_ButtonText->GetText(), "BASIC");
    EXPECT_EQ(tabs[1]->m_ButtonText->GetText(), "EPIC");
    EXPECT_EQ(shop->ActiveTab(), tabs[0].Get());
    // Measured against the tab's original width, after the half second given to the change: a tab
    // 200 wide must come out at 240.
    EXPECT_NEAR(tabs[0]->m_ThisTransform->SizeDelta().x, tabs[0]->OriginalSizeDelta().x * 1.2f, 0.5f);
    EXPECT_TRUE(tabs[0]->Panel()->ActiveSelf());
    EXPECT_FALSE(tabs[1]->Panel()->ActiveSelf());

    world->Tap(tabs[1]->GetGameObject());
    world->driver.Seconds(0.5f);
    EXPECT_EQ(shop->ActiveTab(), tabs[1].Get());
    EXPECT_FALSE(tabs[0]->Panel()->ActiveSelf());
    EXPECT_TRUE(tabs[1]->Panel()->ActiveSelf());
    EXPECT_NEAR(tabs[0]->m_ThisTransform->SizeDelta().x, tabs[0]->OriginalSizeDelta().x, 0.5f);
    EXPECT_NEAR(tabs[1]->m_ThisTransform->SizeDelta().x, tabs[1]->OriginalSizeDelta().x * 1.2f, 0.5f);
    // Selecting the selected tab again changes nothing.
    world->Tap(tabs[1]->GetGameObject());
    world->driver.Seconds(0.5f);
    // Still 1.2 times the original width. Growing from the current width would give 1.44 times.
    EXPECT_NEAR(tabs[1]->m_ThisTransform->SizeDelta().x, tabs[1]->OriginalSizeDelta().x * 1.2f, 0.5f);
}

TEST_F(ShopSceneTest, TheButtonsFollowTheSelectedItemsState) {
    InventoryBuilder* shop = OpenShop(100);
    // A coin item not owned: buy with its price; too few coins change nothing.
    Select(Row(shop, "Item2"));
    EXPECT_TRUE(Shown("BuyButton"));
    EXPECT_FALSE(Shown("EquipButton"));
    EXPECT_EQ(shop->m_BuyText->GetText(), "150");
    EXPECT_EQ(shop->BowDisplay()->GetName(), "LookLadle_Item2");
    // Highlight and marker are separate: the highlight follows the selection, the marker follows
    // the equipped item and moves only on a purchase or an equip.
    EXPECT_TRUE(Row(shop, "Item2")->IsHighlighted());
    EXPECT_FALSE(Row(shop, "Item1")->IsHighlighted());
    world->Tap("BuyButton");
    EXPECT_FALSE(InventoryController::Instance()->IsItemBought("Item2"));
    EXPECT_EQ(world->Coins(), 100);
    // The key must be absent altogether after a refused purchase, not stored as 0.
    EXPECT_FALSE(world->platform->Prefs().HasKey(Constants::KEY_CONVERTED_ON_SHOP_ONCE));

    // Bought: equipped at once, marker moved, the price gone, the flag stored.
    world->Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 160);
    // Item2 is still selected, so the same button now succeeds: 160 - 150 leaves 10, which shows
    // the price was taken once.
    world->Tap("BuyButton");
    EXPECT_TRUE(InventoryController::Instance()->IsItemBought("Item2"));
    EXPECT_EQ(world->Coins(), 10);
    EXPECT_EQ(Equipped(), "Item2");
    EXPECT_FALSE(Shown("BuyButton"));
    EXPECT_FALSE(Shown("EquipButton"));
    EXPECT_TRUE(Row(shop, "Item2")->IsMarkedCurrent());
    EXPECT_FALSE(Row(shop, "Item1")->IsMarkedCurrent());
    EXPECT_FALSE(Row(shop, "Item2")->m_CoinText->GetGameObject()->ActiveSelf());
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(world->platform->Prefs().GetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE, -1), 1);

    // Owned but not equipped: equip, which moves the marker back.
    Select(Row(shop, "Item1"));
    EXPECT_FALSE(Shown("BuyButton"));
    EXPECT_TRUE(Shown("EquipButton"));
    world->Tap("EquipButton");
    EXPECT_EQ(Equipped(), "Item1");
    EXPECT_TRUE(Row(shop, "Item1")->IsMarkedCurrent());
    EXPECT_FALSE(Row(shop, "Item2")->IsMarkedCurrent());
    EXPECT_FALSE(Shown("EquipButton"));
    // Read from the preferences while the program still runs, so equipping has to store the id
    // without waiting for a quit.
    EXPECT_EQ(world->platform->Prefs().GetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Item1");
}

TEST_F(ShopSceneTest, VideoItemsAskForTheirVideoOnSelectionAndFreeCoinsPayOncePerReward) {
    InventoryBuilder* shop = OpenShop(0, true);
    EXPECT_TRUE(world->ads->Requests().empty());
    // Scripted before the selection, because selecting a video item requests its ad at once, with
    // no buy button in between.
    world->ads->AddScript(engine::ScriptedAdMediation::CloseWithoutReward());
    Select(Row(shop, "Item4"));
    ASSERT_EQ(world->ads->Requests().size(), 1u);
    EXPECT_EQ(world->ads->Requests()[0].placement, "Shop_Skin");
    EXPECT_FALSE(Shown("BuyButton"));
    // Rebuilding replaces the builder, so the pointer from OpenShop must not be used past this
    // point.
    world->driver.Frames(8);  // closed: the shop is built again, nothing bought
    world->driver.Seconds(0.6f);
    EXPECT_FALSE(InventoryController::Instance()->IsItemBought("Item4"));
    shop = InventoryBuilder::Instance();
    ASSERT_NE(shop, nullptr);
    // Eight again: the second build must not add its rows to those of the first.
    EXPECT_EQ(shop->Rows().size(), 8u);

    // A reward reported twice pays once; a close without a reward pays nothing.
    world->ads->AddScript(engine::ScriptedAdMediation::Duplicated());
    shop->HandleGetCoinsRV(100);
    world->driver.Frames(8);
    world->ads->AddScript(engine::ScriptedAdMediation::CloseWithoutReward());
    shop->HandleGetCoinsRV(100);
    world->driver.Frames(8);
    EXPECT_EQ(world->ads->Requests().back().placement, "Shop_Money");
    // The duplicated reward adds 100 once and the closed video adds nothing; paying per report
    // would give 200.
    EXPECT_EQ(world->Coins(), 100);
    // Compares the full list of design events, so the closed videos, Item4's included, must not
    // have logged one.
    EXPECT_EQ(world->DesignEvents(), std::vector<std::string>{"Inventory_GetCoins"});
}

TEST_F(ShopSceneTest, WithoutAnAdNetworkFreeCoinsAndVideoItemsEndCleanly) {
    // Opened without scripted ads, so the platform keeps its "none" ad setting and no reward can
    // arrive.
    InventoryBuilder* shop = OpenShop();
    shop->HandleGetCoinsRV(100);
    world->driver.Frames(4);
    EXPECT_EQ(world->Coins(), 0);
    Select(Row(shop, "Item8"));
    world->driver.Frames(8);
    EXPECT_FALSE(InventoryController::Instance()->IsItemBought("Item8"));
    ASSERT_NE(InventoryBuilder::Instance(), nullptr);
    // The failed video leaves the selection on the equipped item, not on the one asked for.
    EXPECT_EQ(InventoryBuilder::Instance()->SelectedItemUI()->GetInventoryItem()->ItemId, "Item1");
}

// Compares shared materials by identity. At least four renderers must carry the look and none the
// plain ladle material, so a half-dressed ladle fails; parts with other materials are ignored.
// Without a ladle in the scene the answer is false.
bool WearsLook(std::string_view id) {
    engine::GameObject* ladle = engine::GameObject::Find("Laddle");
    if (!ladle) return false;
    const auto look = Popcorn::Content::LookMaterial(id, Popcorn::Content::LookPart::Ladle);
    const auto plain = Popcorn::Content::SharedMaterial("Ladle");
    int dressed = 0, undressed = 0;
    for (auto* r : ladle->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        dressed += r->GetSharedMaterial() == look;
        undressed += r->GetSharedMaterial() == plain;
    }
    return dressed >= 4 && undressed == 0;
}

TEST_F(ShopSceneTest, FromTheLevelToTheShopAndBackTheLadleWearsTheBoughtLook) {
    Start();
    world->Load(Popcorn::Content::GAME_SCENE, 10);
    ASSERT_NE(engine::GameObject::Find("ShopButton"), nullptr);
    auto* levels = world->Manager<GameLevelManager>();
    // Kept as a number because the trip through the shop and the restart must both come back to
    // this level; the manager itself is fetched again each time.
    const int level = levels->CurrentLevelNumber();
    world->Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 500);

    world->Tap("ShopButton");
    // The scene change takes a number of frames the test does not fix, so it waits for the builder
    // to appear, with 120 as the limit.
    ASSERT_TRUE(world->driver.Until([] { return InventoryBuilder::Instance() != nullptr; }, 120)) << "no shop";
    world->driver.Seconds(0.6f);
    InventoryBuilder* shop = InventoryBuilder::Instance();
    Select(Row(shop, "Item2"));
    world->Tap("BuyButton");  // 150: equipped at once
    // Buying Item3 equips it, so going back to Item2 afterwards proves that the ladle follows the
    // equipped item and not the last one bought.
    Select(Row(shop, "Item3"));
    world->Tap("BuyButton");  // 300
    Select(Row(shop, "Item2"));
    world->Tap("EquipButton");
    EXPECT_EQ(Equipped(), "Item2");
    // 500 - 150 - 300 leaves 50; equipping an owned item costs nothing.
    EXPECT_EQ(world->Coins(), 50);

    world->Tap("BackButton");
    ASSERT_TRUE(world->driver.Until([] { return engine::GameObject::Find("Laddle") != nullptr; }, 120)) << "no level";
    world->driver.Frames(3);
    EXPECT_TRUE(WearsLook("Item2"));
    EXPECT_EQ(world->Manager<GameLevelManager>()->CurrentLevelNumber(), level);
    EXPECT_EQ(world->Coins(), 50);

    // Ends the old world, so pointers taken from it, such as shop and levels, are dead from here
    // on.
    Restart();
    world->Load(Popcorn::Content::GAME_SCENE, 10);
    // The level is loaded directly, without opening the shop, so the look has to come from the
    // stored item id.
    EXPECT_TRUE(WearsLook("Item2"));
    auto* inventory = InventoryController::Instance();
    EXPECT_TRUE(inventory->IsItemBought("Item2"));
    EXPECT_TRUE(inventory->IsItemBought("Item3"));
    EXPECT_EQ(Equipped(), "Item2");
    EXPECT_EQ(world->Coins(), 50);
    EXPECT_EQ(world->Manager<GameLevelManager>()->CurrentLevelNumber(), level);
}

} // namespace
} // namespace shoptest
