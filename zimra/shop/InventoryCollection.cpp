/*
 * Fills one shop tab: gives the tab button and the panel their sprites, then makes a row for each
 * item in the configured order. Ownership comes from the controller, so it must have loaded its
 * state before this runs.
 */
#include "zimra/shop/InventoryCollection.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/shop/InventoryItemUI.h"
#include "zimra/shop/InventoryPanelUI.h"
#include "zimra/shop/InventoryTabUI.h"
#include "zimra/ui/UiTemplates.h"

namespace Zimra::Tech {

void InventoryCollection::Initialize(InventoryTabUI& tab, InventoryPanelUI& panel, InventoryBuilder& builder,
                                     engine::Transform* panelTransform) {
    tab.Setup(std::string(EnumName(InventoryType)), panel.GetGameObject(), TabButtonSprite);
    panel.Setup(panel.GetGameObject(), PanelSprite);
    InventoryController* controller = InventoryController::Instance();
    float delay = 0;
    for (InventoryItem& item : InventoryItems) {
        engine::GameObject* rowGo = UiTemplates::Instantiate(builder.ItemPrefab(), panelTransform);
        rowGo->SetName(item.ItemId);
        // The flag is refreshed before Setup, so the row starts from the current ownership and not
        // from a value left in the item.
        item.IsItemBought = controller->IsItemBought(item.ItemId);
        auto* row = rowGo->GetComponent<InventoryItemUI>();
        if (!row) throw std::runtime_error("InventoryCollection: the row template \"" + builder.ItemPrefab() +
                                           "\" has no InventoryItemUI");
        row->Setup(item);
        row->SetEntryDelay(delay);
        // Rows enter one after another: the first after 0 seconds, the second after 0.1, the third
        // after 0.2. Each collection starts again at 0.
        delay += ROW_ENTRY_STEP;
    }
}

void InventoryCollection::Describe(engine::AssetArchive& a) {
    a.Required("InventoryType", InventoryType);
    a.Optional("TabButtonSprite", TabButtonSprite);
    a.Optional("PanelSprite", PanelSprite);
    a.Required("InventoryItems", InventoryItems, {.minCount = 1});
}

} // namespace Zimra::Tech
