#pragma once
// InventoryController: which shop items the player owns and which one is
// equipped, and the purchases. Ownership lives in the platform's stored
// preferences: "KEY_INVENTORY_BOUGHT" holds the bought ids joined by ':' in
// purchase order ("Item1" when absent) and "KEY_INVENTORY_CURRENT_ITEM_ID"
// the equipped id ("Item1" when absent). Both are written and saved at every
// change. A persistent single instance; Init runs on creation when
// m_InitOnAwake is set.
//
// Reading is forgiving so that a damaged or outdated store never stops the
// game: empty and repeated ids are skipped, ids the configuration no longer
// has are dropped with a warning (the stored text is kept as it is), and an
// equipped id that no longer exists falls back to "Item1" with a warning.
//
// Purchases: buying an owned item does nothing. A coin purchase needs the
// balance; a video purchase pays on the reward only, and its close (rewarded
// or not, or failed) reloads the shop scene. With no ad network attached the
// video cannot play: the close runs on the next frame and nothing is paid.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

#include "zimra/sdk/SingletonInstance.h"
#include "zimra/shop/Inventory.h"

namespace Zimra::Tech {

class CurrencyManager;

class InventoryController : public SingletonInstance<InventoryController> {
public:
    static constexpr std::string_view DEFAULT_ITEM_ID = "Item1";
    static constexpr std::string_view SHOP_SKIN_PLACEMENT = "Shop_Skin";
    static constexpr std::string_view SHOP_SCENE_NAME = "ShopScene";
    static constexpr std::string_view BUY_WITH_COINS_EVENT = "Inventory_BuyWithCoins_";
    static constexpr std::string_view BUY_WITH_RV_EVENT = "Inventory_BuyWithRV_";

    // Authored.
    std::shared_ptr<Inventory> m_Inventory;
    bool m_InitOnAwake = false;
    std::string m_OverrideItem;

    // After every purchase, with the item passed to the purchase.
    engine::Event<InventoryItem&> OnItemBought;

    // Loads the ownership state; std::runtime_error when two items share an id
    // or the configuration has no items.
    void Init();
    bool IsInitialized() const { return m_Initialized; }

    void BuyItemWithCoins(InventoryItem& item);
    void BuyItemWithRV(InventoryItem& item);
    void EquipItem(InventoryItem& item);

    bool IsItemBought(std::string_view id) const;
    // std::out_of_range naming the id when the configuration has no such item.
    InventoryItem& GetInventoryItemForId(std::string_view id) const;
    // The equipped item (null before Init).
    InventoryItem* CurrentItem() const { return m_CurrentItem; }
    const std::set<std::string, std::less<>>& AvailableItems() const { return m_AvailableItems; }
    const std::string& InventoryBoughtString() const { return m_InventoryBoughtString; }

    // Runs a rewarded video for the shop on host: with an ad network through
    // the ads manager; without one, close runs on host's next frame.
    static void RequestRewardedVideo(engine::Component& host, std::function<void()> reward,
                                     std::function<void()> close, std::string_view placement);

protected:
    void Setup() override;

private:
    void _BuyItem(InventoryItem& item);
    void StorePreferences(bool bought, std::string_view currentId);

    std::string m_InventoryBoughtString;
    std::map<std::string, InventoryItem*, std::less<>> m_InventoryIdToItemDict;
    InventoryItem* m_CurrentItem = nullptr;
    std::set<std::string, std::less<>> m_AvailableItems;
    CurrencyManager* m_CurrencyManager = nullptr;
    bool m_Initialized = false;
};

} // namespace Zimra::Tech
