/*
 * Runs the shop screen: Start builds it, and the handlers turn choices into display changes and
 * calls to InventoryController. ActivateItem records the chosen row in m_SelectedItemUI, and
 * HandleBuy and HandleEquip act on that record. A purchase updates the screen indirectly: the
 * controller raises OnItemBought, and the handler added in OnEnable updates the row and equips it.
 * m_CurrentEquipedItem remembers the row marked as current, so its mark can be removed before
 * another is set.
 */
#include "zimra/shop/InventoryBuilder.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/StatsPublisher.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/shop/InventoryItemUI.h"
#include "zimra/shop/InventoryTabUI.h"

namespace Zimra::Tech {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void InventoryBuilder::OnEnable() {
    InventoryController* controller = InventoryController::Instance();
    // The handler holds a Ref and not a plain pointer, so an event raised after the builder is
    // gone finds null and does nothing.
    engine::Ref<InventoryBuilder> self(this);
    m_BoughtHandler = controller->OnItemBought.Add([self](InventoryItem& item) {
        if (InventoryBuilder* builder = self.Get()) builder->OnItemBought(item);
    });
}

// Removes the handler by the id Add returned in OnEnable. With no controller recorded there is
// nothing to remove it from, and the id is reset either way.
void InventoryBuilder::OnDisable() {
    if (InventoryController* controller = InventoryController::RecordedInstance())
        controller->OnItemBought.Remove(m_BoughtHandler);
    m_BoughtHandler = 0;
}

void InventoryBuilder::Start() {
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    // The default of -1 stands for a key never stored; only a stored 1 counts as converted.
    m_ConvertedOnceOnShop = prefs.GetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE, -1) == 1;
    if (!m_Inventory || m_Inventory->m_InventoryCollections.empty())
        throw std::runtime_error("InventoryBuilder: the shop needs an inventory with at least one collection");
    // Initialize has to run before the two lists are copied, because it fills them. They share
    // indexes, so the two front entries below belong to the same collection.
    m_Inventory->Initialize(*this);
    m_TabButtons = m_Inventory->TabButtons();
    m_TabItemPanels = m_Inventory->Panels();
    if (!m_TabButtons.empty() && m_TabButtons.front())
        ActivatePanel(*m_TabButtons.front(), m_TabItemPanels.front().Get());
    ZimraSDK* root = ZimraSDK::Instance();
    AdsManager* ads = root ? root->GetManager<AdsManager>() : nullptr;
    // The ads manager never reports a video ready by itself; an attached
    // network that has one ready shows the button too.
    const bool ready = (ads && ads->IsRewardedAdReady("")) ||
                       (SdkPlatform::Services().Ads().BackendName() != "none" &&
                        SdkPlatform::Services().Ads().IsRewardedVideoReady(""));
    if (ready) Show(m_FreeButton, true);
}

void InventoryBuilder::ActivateItem(InventoryItem& item, InventoryItemUI& row) {
    // The old models go at once, before new ones are made, so two items are never on display
    // together. An item without one of the prefabs leaves that place empty.
    if (m_CurrentBowDisplayPrefab) engine::DestroyImmediate(m_CurrentBowDisplayPrefab.Get());
    if (m_CurrentArrowDisplayPrefab) engine::DestroyImmediate(m_CurrentArrowDisplayPrefab.Get());
    engine::Transform* display = nullptr;
    if (m_3DObjectPlaceholderTransform) {
        m_3DObjectPlaceholderTransform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        // The models hang under the holder's first child. With no holder or no child, the item
        // gets no models but its buttons still work.
        if (m_3DObjectPlaceholderTransform->ChildCount() > 0) display = m_3DObjectPlaceholderTransform->GetChild(0);
    }
    if (display) {
        if (!item.BowPrefab.empty()) {
            engine::GameObject* bow = engine::Prefabs::Instantiate(item.BowPrefab, display);
            bow->GetTransform()->SetLocalEulerAngles({0, 180, 0});
            m_CurrentBowDisplayPrefab = bow;
        }
        if (!item.ArrowPrefab.empty()) m_CurrentArrowDisplayPrefab = engine::Prefabs::Instantiate(item.ArrowPrefab, display);
    }

    InventoryController* controller = InventoryController::Instance();
    const bool owned = controller->IsItemBought(item.ItemId);
    if (owned || item.ByRV) {
        Show(m_BuyButton, false);
        if (owned) {
            // Ids are compared and not addresses, because the shop works on its own copy of the
            // inventory and the controller's item may be another object.
            const InventoryItem* current = controller->CurrentItem();
            Show(m_EquipButton, !current || current->ItemId != item.ItemId);
        } else {
            Show(m_EquipButton, false);
            // Only the request is made here. The reward arrives through the controller's
            // OnItemBought, which then updates the buttons and the row.
            controller->BuyItemWithRV(item);
        }
    } else {
        if (m_BuyText) m_BuyText->SetText(Constants::GetCointCountAsString(float(item.Cost)));
        Show(m_EquipButton, false);
        Show(m_BuyButton, true);
    }

    // The highlight is stopped only when a different row is chosen, so activating the same row
    // again does not clear it.
    if (m_SelectedItemUI && m_SelectedItemUI.Get() != &row) m_SelectedItemUI->StopHighlight();
    m_SelectedItemUI = &row;
    // The tilt is set and not added up, so it stays at -75 degrees about X however many items are
    // selected.
    if (display) display->SetLocalEulerAngles({-75, 0, 0});
}

// Records and marks the equipped row without unmarking another one or telling the controller;
// HandleEquip does both.
void InventoryBuilder::CurrentItem(InventoryItem&, InventoryItemUI& row) {
    m_CurrentEquipedItem = &row;
    row.MarkCurrent();
}

// Choosing the active tab again changes nothing. Otherwise all panels are hidden and all tabs
// deselected before the chosen pair is turned on, so the previous tab need not be known. A null
// panel leaves them all hidden.
void InventoryBuilder::ActivatePanel(InventoryTabUI& tab, engine::GameObject* panel) {
    if (m_ActiveTabPanel.Get() == &tab) return;
    for (const auto& p : m_TabItemPanels)
        if (p) p->SetActive(false);
    if (panel) panel->SetActive(true);
    for (const auto& t : m_TabButtons)
        if (t) t->OnDeSelected();
    tab.OnSelected();
    m_ActiveTabPanel = &tab;
}

void InventoryBuilder::HandleBuy() {
    if (!m_SelectedItemUI || !m_SelectedItemUI->GetInventoryItem()) return;
    // Ownership and balance are checked by the controller. If it refuses, no event comes back and
    // the screen stays as it is.
    InventoryController::Instance()->BuyItemWithCoins(*m_SelectedItemUI->GetInventoryItem());
}

void InventoryBuilder::OnItemBought(InventoryItem&) {
    if (m_SelectedItemUI) m_SelectedItemUI->OnItemBought();
    Show(m_BuyButton, false);
    // The controller has already stored the purchase as equipped; this call is needed to move the
    // current mark to the selected row and hide the equip button.
    HandleEquip();
    if (!m_ConvertedOnceOnShop) {
        engine::Preferences& prefs = SdkPlatform::Services().Prefs();
        prefs.SetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE, 1);
        prefs.Save();
    }
}

void InventoryBuilder::HandleEquip() {
    if (!m_SelectedItemUI || !m_SelectedItemUI->GetInventoryItem()) return;
    // The old mark comes off first, so equipping the row that is already current ends with it
    // marked again.
    if (m_CurrentEquipedItem) m_CurrentEquipedItem->UnMarkCurrent();
    InventoryController::Instance()->EquipItem(*m_SelectedItemUI->GetInventoryItem());
    m_CurrentEquipedItem = m_SelectedItemUI;
    m_CurrentEquipedItem->MarkCurrent();
    Show(m_EquipButton, false);
}

void InventoryBuilder::HandleGetCoinsRV(int value) {
    // Networks may report one reward twice: one video pays once.
    auto paid = std::make_shared<bool>(false);
    // The flag is held by a shared pointer, so copies of the reward callback see the same one. The
    // empty close callback leaves the shop open, unlike a video purchase of an item, which reloads
    // the scene.
    InventoryController::RequestRewardedVideo(
        *this,
        [value, paid] {
            if (*paid) return;
            *paid = true;
            ZimraSDK* root = ZimraSDK::Instance();
            if (CurrencyManager* coins = root ? root->GetManager<CurrencyManager>() : nullptr)
                coins->IncrementCurrencyCountBy(Bindings::Currency::Coin, value);
            StatsPublisher::TrackDesignEvent(GET_COINS_EVENT);
        },
        [] {}, SHOP_MONEY_PLACEMENT);
}

void InventoryBuilder::ExitShop() {
    // Tweens are stopped before the load, so none keeps working on objects of the scene being
    // left.
    engine::Tween::KillAll(false);
    engine::SceneManager::LoadScene(m_GameScene);
}

// Drops the builder's refs, then has the inventory destroy the objects. Rows returns an empty list
// afterwards.
void InventoryBuilder::DeleteButtonsAndPannel() {
    m_TabButtons.clear();
    m_TabItemPanels.clear();
    if (m_Inventory) m_Inventory->Clean();
}

// Panels are in collection order, so the rows of the first tab come first.
std::vector<InventoryItemUI*> InventoryBuilder::Rows() const {
    std::vector<InventoryItemUI*> rows;
    for (const auto& panel : m_TabItemPanels)
        if (panel)
            for (InventoryItemUI* row : panel->GetComponentsInChildren<InventoryItemUI>(true)) rows.push_back(row);
    return rows;
}

} // namespace Zimra::Tech
