/*
 * Keeps the owned items and the equipped one, both in memory and in the stored preferences. Init
 * comes first: it maps ids to items and reads the stored state. Both kinds of purchase end in
 * _BuyItem, which saves, updates memory and then raises OnItemBought. The map and m_CurrentItem
 * hold plain pointers into m_Inventory, so its collections and items must not be added, removed or
 * replaced without calling Init again.
 */
#include "zimra/shop/InventoryController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/StatsPublisher.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace {

engine::Preferences& Prefs() { return SdkPlatform::Services().Prefs(); }

// Waiting a frame keeps close from running inside the call that asked for the video. It is taken
// by value because the routine outlives that call.
engine::Routine CloseNextFrame(std::function<void()> close) {
    co_await engine::NextFrame();
    if (close) close();
}

} // namespace

void InventoryController::Setup() {
    if (m_InitOnAwake) Init();
}

void InventoryController::Init() {
    ZimraSDK* root = ZimraSDK::Instance();
    m_CurrencyManager = root ? root->GetManager<CurrencyManager>() : nullptr;
    // Old state is dropped first, so Init can run again after the inventory changes without
    // keeping pointers to former items.
    m_AvailableItems.clear();
    m_InventoryIdToItemDict.clear();
    m_CurrentItem = nullptr;
    if (!m_Inventory) throw std::runtime_error("InventoryController: no inventory configuration");

    m_InventoryBoughtString = Prefs().GetString(Constants::KEY_INVENTORY_BOUGHT, DEFAULT_ITEM_ID);

    for (InventoryCollection& collection : m_Inventory->m_InventoryCollections)
        for (InventoryItem& item : collection.InventoryItems)
            if (!m_InventoryIdToItemDict.emplace(item.ItemId, &item).second)
                throw std::runtime_error("InventoryController: two items with the id \"" + item.ItemId + "\"");
    if (m_InventoryIdToItemDict.empty()) throw std::runtime_error("InventoryController: the inventory has no items");

    // Takes one id per pass. "Item1:Item3::Item3" yields Item1, Item3, an empty part that is
    // skipped, and Item3 again, which the set keeps once. After the last colon rest is set to
    // empty, which ends the loop.
    std::string_view rest = m_InventoryBoughtString;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view id = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (id.empty()) continue;
        if (!m_InventoryIdToItemDict.contains(id)) {
            engine::Log::Warning("InventoryController: the stored bought list names \"" + std::string(id) +
                                 "\", which the shop no longer has; ignored");
            // The id stays in m_InventoryBoughtString, so the next purchase writes it back and it
            // counts as owned again if the shop regains the item.
            continue;
        }
        m_AvailableItems.emplace(id);
    }

    std::string current = Prefs().GetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, DEFAULT_ITEM_ID);
    if (!m_InventoryIdToItemDict.contains(current)) {
        engine::Log::Warning("InventoryController: the stored equipped item \"" + current +
                             "\" is no longer in the shop; equipping \"" + std::string(DEFAULT_ITEM_ID) + "\"");
        // If the default item is not in the shop either, the lookup below throws.
        current = DEFAULT_ITEM_ID;
    }
    m_CurrentItem = &GetInventoryItemForId(current);
    // The override changes the equipped item in memory only: it is neither stored nor added to the
    // owned items. An unknown id throws.
    if (!m_OverrideItem.empty()) m_CurrentItem = &GetInventoryItemForId(m_OverrideItem);
    for (auto& [id, item] : m_InventoryIdToItemDict) item->IsItemBought = m_AvailableItems.contains(id);
    m_Initialized = true;
}

bool InventoryController::IsItemBought(std::string_view id) const { return m_AvailableItems.contains(id); }

InventoryItem& InventoryController::GetInventoryItemForId(std::string_view id) const {
    auto it = m_InventoryIdToItemDict.find(id);
    if (it == m_InventoryIdToItemDict.end())
        throw std::out_of_range("InventoryController: no shop item \"" + std::string(id) + "\"");
    return *it->second;
}

// Equipping passes false for bought, which leaves the stored list of owned ids untouched; the
// equipped id is written in both cases.
void InventoryController::StorePreferences(bool bought, std::string_view currentId) {
    if (bought) Prefs().SetString(Constants::KEY_INVENTORY_BOUGHT, m_InventoryBoughtString);
    Prefs().SetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, currentId);
    Prefs().Save();
}

// Does not check ownership itself: both callers do, or the id would be joined on twice. Buying
// Item3 when "Item1" is stored gives "Item1:Item3" and equips Item3. The item passed in may belong
// to the shop's copy, so the flag is set on it and on the controller's own item. The event comes
// last, so handlers find the new state already in place.
void InventoryController::_BuyItem(InventoryItem& item) {
    m_InventoryBoughtString += ":" + item.ItemId;
    StorePreferences(true, item.ItemId);
    m_AvailableItems.insert(item.ItemId);
    InventoryItem& own = GetInventoryItemForId(item.ItemId);
    m_CurrentItem = &own;
    own.IsItemBought = true;
    item.IsItemBought = true;
    OnItemBought.Invoke(item);
}

void InventoryController::BuyItemWithCoins(InventoryItem& item) {
    if (IsItemBought(item.ItemId) || !m_CurrencyManager) return;
    // A balance equal to the cost is enough: with 100 coins an item costing 100 can be bought,
    // leaving 0.
    if (m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin) < item.Cost) return;
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, item.Cost);
    _BuyItem(item);
    StatsPublisher::TrackDesignEvent(std::string(BUY_WITH_COINS_EVENT) + item.ItemId);
}

void InventoryController::BuyItemWithRV(InventoryItem& item) {
    if (!item.ByRV || IsItemBought(item.ItemId)) return;
    engine::Ref<InventoryController> self(this);
    // The reward may come long after this call, so the callback keeps the id and a Ref, not the
    // item reference, and looks the item up again.
    const std::string id = item.ItemId;
    RequestRewardedVideo(
        *this,
        [self, id] {
            InventoryController* c = self.Get();
            if (!c || c->IsItemBought(id)) return;  // networks may report a reward twice
            c->_BuyItem(c->GetInventoryItemForId(id));
            StatsPublisher::TrackDesignEvent(std::string(BUY_WITH_RV_EVENT) + id);
        },
        [] { engine::SceneManager::LoadScene(SHOP_SCENE_NAME); }, SHOP_SKIN_PLACEMENT);
}

void InventoryController::EquipItem(InventoryItem& item) {
    StorePreferences(false, item.ItemId);
    // The item may be the shop's copy, so the pointer kept is to the controller's own item with
    // that id.
    m_CurrentItem = &GetInventoryItemForId(item.ItemId);
}

void InventoryController::RequestRewardedVideo(engine::Component& host, std::function<void()> reward,
                                               std::function<void()> close, std::string_view placement) {
    ZimraSDK* root = ZimraSDK::Instance();
    AdsManager* ads = root ? root->GetManager<AdsManager>() : nullptr;
    // Both an ads manager and an attached network are needed. If either is missing, the reward
    // callback is dropped without being run.
    if (ads && SdkPlatform::Services().Ads().BackendName() != "none") {
        ads->ShowRewardedAdIfAvailable(std::move(reward), std::move(close), placement);
        return;
    }
    engine::Log::Info("Shop: no ad network attached; the video \"" + std::string(placement) + "\" is not shown");
    host.StartRoutine(CloseNextFrame(std::move(close)));
}

} // namespace Zimra::Tech
