#pragma once
// One row of a shop tab: the item's icon, its price (coins, or "FREE" with
// the video icon) and two markers, the selection highlight and the
// equipped-item marker. A click selects the row in the shop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "zimra/shop/InventoryItem.h"

namespace Zimra::Tech {

class InventoryItemUI : public engine::Component {
public:
    static constexpr const char* FREE_TEXT = "FREE";

    // Authored (the row template).
    engine::Ref<engine::ui::Image> m_ItemIconPlaceholder;
    engine::Ref<engine::ui::Image> m_CurrencyIconPlaceholder;
    engine::Ref<engine::ui::Text> m_CoinText;
    engine::Ref<engine::GameObject> m_RVIcon;
    engine::Ref<engine::GameObject> m_HighlightImage;
    engine::Ref<engine::GameObject> m_CurrentMarker;

    Zimra::Tech::InventoryItem* GetInventoryItem() const { return m_ThisItem; }
    const std::string& DisplayTemplate() const { return m_3dDisplayObject; }

    void Setup(Zimra::Tech::InventoryItem& item);
    // The row's button: selects it in the shop, then highlights it.
    void OnClickHandler();
    void StopHighlight();
    // An owned item shows no price.
    void OnItemBought();
    void MarkCurrent();
    void UnMarkCurrent();
    // The row grows in after `seconds` (its entry transition).
    void SetEntryDelay(float seconds);
    float EntryDelay() const { return m_EntryDelay; }
    bool IsHighlighted() const;
    bool IsMarkedCurrent() const;

private:
    std::string m_3dDisplayObject;
    float m_EntryDelay = 0;
    Zimra::Tech::InventoryItem* m_ThisItem = nullptr;
};

} // namespace Zimra::Tech
