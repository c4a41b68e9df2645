/*
 * Fills one shop row from an item and keeps its icons, price and markers in step with what happens
 * to that item. Setup comes first: it records the item by pointer, so the item has to stay in
 * place for as long as the row may be clicked. A click passes both the item and this row to the
 * InventoryBuilder singleton. Authored references that are not set are skipped.
 */
#include "zimra/shop/InventoryItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include "zimra/sdk/Constants.h"
#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryController.h"

namespace Zimra::Tech {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void InventoryItemUI::Setup(Zimra::Tech::InventoryItem& item) {
    m_ThisItem = &item;
    if (m_ItemIconPlaceholder) m_ItemIconPlaceholder->SetSprite(item.Icon);
    m_3dDisplayObject = item.BowPrefab;
    Show(m_RVIcon, item.ByRV);
    if (m_CurrencyIconPlaceholder) m_CurrencyIconPlaceholder->GetGameObject()->SetActive(!item.ByRV);
    if (m_CoinText)
        m_CoinText->SetText(item.ByRV ? std::string(FREE_TEXT) : Constants::GetCointCountAsString(float(item.Cost)));
    // Has to follow the lines that show the icons and price, because OnItemBought works by hiding
    // them again.
    if (item.IsItemBought) OnItemBought();
    InventoryController* controller = InventoryController::RecordedInstance();
    InventoryBuilder* builder = InventoryBuilder::Instance();
    // The equipped item is matched by ItemId rather than by address, so a copy of the item also
    // counts. The matching row opens already selected and highlighted, as if it had been clicked.
    if (controller && controller->CurrentItem() && controller->CurrentItem()->ItemId == item.ItemId && builder) {
        builder->ActivateItem(item, *this);
        builder->CurrentItem(item, *this);
        Show(m_HighlightImage, true);
    }
}

void InventoryItemUI::OnClickHandler() {
    // A click before Setup has no item to pass on and does nothing.
    if (!m_ThisItem) return;
    if (InventoryBuilder* builder = InventoryBuilder::Instance()) builder->ActivateItem(*m_ThisItem, *this);
    Show(m_HighlightImage, true);
}

void InventoryItemUI::StopHighlight() { Show(m_HighlightImage, false); }

void InventoryItemUI::OnItemBought() {
    Show(m_RVIcon, false);
    if (m_CoinText) m_CoinText->GetGameObject()->SetActive(false);
    if (m_CurrencyIconPlaceholder) m_CurrencyIconPlaceholder->GetGameObject()->SetActive(false);
}

void InventoryItemUI::SetEntryDelay(float seconds) {
    m_EntryDelay = seconds;
    // Shrunk to nothing right away, so the row stays invisible through the delay instead of
    // showing at full size before it grows.
    GetTransform()->SetLocalScale(engine::Vector3(0));
    engine::Tween::Scale(GetTransform(), 1.0f, 0.25f).SetDelay(seconds).SetEase(engine::Ease::OutBack);
}

void InventoryItemUI::MarkCurrent() { Show(m_CurrentMarker, true); }
void InventoryItemUI::UnMarkCurrent() { Show(m_CurrentMarker, false); }
bool InventoryItemUI::IsHighlighted() const { return m_HighlightImage && m_HighlightImage->ActiveSelf(); }
bool InventoryItemUI::IsMarkedCurrent() const { return m_CurrentMarker && m_CurrentMarker->ActiveSelf(); }

} // namespace Zimra::Tech
