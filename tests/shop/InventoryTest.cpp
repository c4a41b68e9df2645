// Ownership, equipping and purchases of the shop's inventory controller, on
// the shipped shop configuration (Item1..Item8; Item4 and Item8 are video
// items; Item2 costs 150 coins).
#include <set>

#include "ShopWorld.h"
#include "game/content/ShopScene.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/shop/InventoryController.h"

using namespace Zimra::Tech;

namespace shoptest {
namespace {

// Checks which items the shop's inventory controller owns and equips, and what a purchase changes
// in coins, stored preferences and reports. Controller writes the given preferences, builds an SDK
// root with an ads manager, then starts a controller on the shipped shop; the tests compare its
// state with the raw stored strings. Most tests also check that nothing is written when nothing
// was bought. Purchases by video additionally need frames to be driven, because they end by
// loading the shop scene.
class InventoryTest : public ShopTest {
protected:
    // An SDK root and a controller over the shipped shop, after the stored
    // preferences were set up as given.
    InventoryController* Controller(const std::map<std::string, std::string>& stored = {}, std::string overrideItem = {}) {
        // Preferences are written and saved before the root and the controller exist, since the
        // controller reads them when it starts.
        for (const auto& [key, value] : stored) world->platform->Prefs().SetString(key, value);
        world->platform->Prefs().Save();
        ZimraSDK::Build([](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddAllNecessaryManagers();
            // The ads manager is added by hand on top of the default managers, because the video
            // purchases go through it.
            root.AddManagerOfType<AdsManager>();
            root.RefreshManagersList();
        });
        auto* c = engine::GameObject::Create("InventoryController")->AddComponent<InventoryController>();
        c->m_Inventory = Popcorn::Content::LoadShopInventory();
        c->m_OverrideItem = std::move(overrideItem);
        // Init is called only after the inventory and the override are set, as it works out the
        // owned and the equipped items from them.
        c->Init();
        return c;
    }
    // The marker for a key that does not exist keeps it apart from a stored empty string, a
    // difference that decides whether Item1 is owned.
    std::string Stored(std::string_view key) { return world->platform->Prefs().GetString(key, "<absent>"); }
    void SetCoins(int n) { world->Manager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, n); }
};

using Ids = std::set<std::string, std::less<>>;

TEST_F(InventoryTest, StoredOwnershipListsLoadAsTheValidIdsTheyName) {
    struct Case {
        const char* stored;  // nullptr: absent
        Ids owned;
    };
    // The list is split at colons, and empty parts, repeats and unknown ids are dropped:
    // ":Item2::Item3" gives Item2 and Item3. Item1 comes for free only when the key is absent; a
    // stored empty list means that nothing is owned.
    const Case cases[] = {
        {nullptr, {"Item1"}},
        {"Item1:Item4", {"Item1", "Item4"}},
        {":Item2::Item3", {"Item2", "Item3"}},
        {"Item2:Item2:Item2", {"Item2"}},
        {"Item1:Ghost:Item5:", {"Item1", "Item5"}},  // an id the shop no longer sells
        {"", {}},
        {":::", {}},
    };
    for (const Case& c : cases) {
        Start();
        std::map<std::string, std::string> stored;
        // The key is left out entirely for nullptr; storing "" instead would turn the first case
        // into the empty-list case.
        if (c.stored) stored[std::string(Constants::KEY_INVENTORY_BOUGHT)] = c.stored;
        InventoryController* controller = Controller(stored);
        EXPECT_EQ(controller->AvailableItems(), c.owned) << (c.stored ? c.stored : "absent");
        for (const std::string& id : c.owned) EXPECT_TRUE(controller->GetInventoryItemForId(id).IsItemBought) << id;
        // Reading never rewrites what is stored.
        EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), c.stored ? c.stored : "<absent>");
        // Ends this world so that the next case starts on its own and does not see the list stored
        // here.
        world.reset();
    }
}

TEST_F(InventoryTest, AFreshInstallOwnsAndEquipsItem1AndUnknownEquippedIdsFallBackToIt) {
    Start();
    InventoryController* fresh = Controller();
    ASSERT_NE(fresh->CurrentItem(), nullptr);
    EXPECT_EQ(fresh->CurrentItem()->ItemId, "Item1");
    EXPECT_EQ(fresh->AvailableItems(), Ids{"Item1"});
    EXPECT_THROW(fresh->GetInventoryItemForId("Nope"), std::out_of_range);

    Restart();
    // The shop does not sell "Retired", so Item1 is equipped for this run. The stored id stays
    // untouched: falling back is not a choice by the player.
    InventoryController* outdated = Controller({{std::string(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Retired"}});
    EXPECT_EQ(outdated->CurrentItem()->ItemId, "Item1");
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Retired");

    Restart();
    InventoryController* overridden =
        Controller({{std::string(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Item2"}}, "Item3");
    // The override beats the stored Item2 and needs no ownership, as nothing here has bought
    // Item3. It is not written back, so the stored choice is there again once the override is
    // gone.
    EXPECT_EQ(overridden->CurrentItem()->ItemId, "Item3");
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Item2");
}

TEST_F(InventoryTest, CoinPurchasesNeedTheBalanceAndNeverBuyTwice) {
    Start();
    InventoryController* c = Controller();
    // A reference into the controller's own inventory: the purchase below is expected to show up
    // in item2.IsItemBought without fetching the item again.
    InventoryItem& item2 = c->GetInventoryItemForId("Item2");  // 150 coins
    int bought = 0;
    c->OnItemBought.Add([&](InventoryItem& item) { bought += item.ItemId == "Item2"; });

    // One coin short of the price: the call returns quietly, takes nothing and stores nothing.
    SetCoins(149);
    c->BuyItemWithCoins(item2);
    EXPECT_FALSE(c->IsItemBought("Item2"));
    EXPECT_EQ(world->Coins(), 149);
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "<absent>");

    // Exactly the price is enough, and the balance ends at 0. The purchase also equips the item,
    // stores both keys, sends one report and raises OnItemBought once.
    SetCoins(150);
    c->BuyItemWithCoins(item2);
    EXPECT_TRUE(c->IsItemBought("Item2"));
    EXPECT_TRUE(item2.IsItemBought);
    EXPECT_EQ(world->Coins(), 0);
    EXPECT_EQ(c->CurrentItem()->ItemId, "Item2");
    // The first purchase writes the complete list, including Item1, which until now was owned only
    // because the key was absent. Storing "Item2" alone would lose it at the next start.
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "Item1:Item2");
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Item2");
    EXPECT_EQ(world->DesignEvents(), std::vector<std::string>{"Inventory_BuyWithCoins_Item2"});
    EXPECT_EQ(bought, 1);

    // An owned item is not bought again: no coins taken, no id appended.
    SetCoins(1000);
    // Equips Item1 first, so that a second purchase of Item2 would give itself away by equipping
    // it again, besides costing coins.
    c->EquipItem(c->GetInventoryItemForId("Item1"));
    c->BuyItemWithCoins(item2);
    EXPECT_EQ(world->Coins(), 1000);
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "Item1:Item2");
    EXPECT_EQ(c->CurrentItem()->ItemId, "Item1");
    EXPECT_EQ(bought, 1);

    // Equipping stores the id and survives a restart with the purchase.
    Restart();
    // The restart ends the old controller, so c and item2 are not used from here on; ownership,
    // equipped item and balance all have to come from storage.
    InventoryController* again = Controller();
    EXPECT_EQ(again->AvailableItems(), (Ids{"Item1", "Item2"}));
    EXPECT_EQ(again->CurrentItem()->ItemId, "Item1");
    EXPECT_EQ(world->Coins(), 1000);
}

TEST_F(InventoryTest, VideoPurchasesPayOnTheRewardOnlyAndAlwaysEndByReloadingTheShop) {
    Start(true);
    InventoryController* c = Controller();
    int shopLoads = 0;
    // A stand-in shop scene: the controller alone is under test.
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList(Popcorn::Content::SHOP_SCENE, [&](engine::Scene&) { ++shopLoads; });
    // Drives six frames before reading the counter, because the shop is reloaded some frames after
    // the video ends and not inside the purchase call.
    auto shopLoadsAfterFrames = [&] {
        world->driver.Frames(6);
        return shopLoads;
    };

    // Not a video item: no video is asked for.
    c->BuyItemWithRV(c->GetInventoryItemForId("Item2"));
    world->driver.Frames(3);
    EXPECT_TRUE(world->ads->Requests().empty());

    // Closed without the reward: nothing bought, the shop reloads.
    world->ads->AddScript(engine::ScriptedAdMediation::CloseWithoutReward());
    c->BuyItemWithRV(c->GetInventoryItemForId("Item4"));
    ASSERT_EQ(world->ads->Requests().size(), 1u);
    EXPECT_EQ(world->ads->Requests()[0].placement, "Shop_Skin");
    EXPECT_EQ(shopLoadsAfterFrames(), 1);
    EXPECT_FALSE(c->IsItemBought("Item4"));

    // Rewarded (twice, as some networks report it): bought once.
    world->ads->AddScript(engine::ScriptedAdMediation::Duplicated());
    c->BuyItemWithRV(c->GetInventoryItemForId("Item4"));
    // Only a lower bound, since the doubled reward may reload the shop more than once. What must
    // not double is the purchase: the stored list and the report below each contain Item4 once.
    EXPECT_GE(shopLoadsAfterFrames(), 2);
    EXPECT_TRUE(c->IsItemBought("Item4"));
    EXPECT_EQ(c->CurrentItem()->ItemId, "Item4");
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "Item1:Item4");
    EXPECT_EQ(world->DesignEvents(), std::vector<std::string>{"Inventory_BuyWithRV_Item4"});
}

TEST_F(InventoryTest, WithoutAnAdNetworkAVideoPurchaseEndsOnTheNextFrameUnpaid) {
    Start(false);
    InventoryController* c = Controller();
    int shopLoads = 0;
    // A stand-in shop scene: the controller alone is under test.
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList(Popcorn::Content::SHOP_SCENE, [&](engine::Scene&) { ++shopLoads; });
    const int coins = world->Coins();
    c->BuyItemWithRV(c->GetInventoryItemForId("Item8"));
    EXPECT_EQ(shopLoads, 0);  // never from inside the request
    // The purchase has to end even when no video can be shown, so that the shop comes back. The
    // item stays unbought, and neither coins nor the stored list change.
    world->driver.Frames(4);
    EXPECT_EQ(shopLoads, 1);
    EXPECT_FALSE(c->IsItemBought("Item8"));
    EXPECT_EQ(world->Coins(), coins);
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "<absent>");
}

TEST_F(InventoryTest, AConfigurationThatSellsOneIdTwiceIsRefused) {
    Start();
    auto inventory = Popcorn::Content::LoadShopInventory();
    // Gives the first item of the second collection an id the shop already uses, so the repeat
    // spans two collections. The id is the key for ownership and lookup, so Init refuses the whole
    // inventory.
    inventory->m_InventoryCollections[1].InventoryItems[0].ItemId = "Item1";
    ZimraSDK::Build([](ZimraSDK& root) {
        root.m_InitOnAwake = true;
        root.AddAllNecessaryManagers();
        root.RefreshManagersList();
    });
    auto* c = engine::GameObject::Create("InventoryController")->AddComponent<InventoryController>();
    c->m_Inventory = inventory;
    EXPECT_THROW(c->Init(), std::runtime_error);

    // The same rule inside one collection, caught earlier: reading the text already fails, before
    // there is a controller.
    const std::string twice = R"({"m_InventoryCollections": [{"InventoryType": "BASIC", "InventoryItems": [
        {"ItemId": "A"}, {"ItemId": "A"}]}]})";
    try {
        engine::AssetArchive::Read<Inventory>(engine::AssetArchive::ParseText(twice, "shop.json"), "shop.json");
        // Reached only if reading succeeds; without it the test would pass when no exception is
        // thrown.
        ADD_FAILURE() << "a repeated id was accepted";
    } catch (const engine::AssetError& e) {
        // The message has to name the second of the two entries, index 1, so that whoever edits
        // the configuration can find the repeated id.
        EXPECT_NE(std::string(e.what()).find("InventoryItems[1].ItemId"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace shoptest
