#pragma once
// A collection of items: one tab of the shop, its sprites and its items in
// display order.
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"

#include "zimra/shop/InventoryItem.h"
#include "zimra/shop/InventoryType.h"

namespace Zimra::Tech {

class InventoryBuilder;
class InventoryPanelUI;
class InventoryTabUI;

struct InventoryCollection {
    static constexpr float ROW_ENTRY_STEP = 0.1f;  // seconds between the rows' entries

    Zimra::Tech::InventoryType InventoryType = Zimra::Tech::InventoryType::BASIC;
    engine::Sprite TabButtonSprite;
    engine::Sprite PanelSprite;
    std::vector<InventoryItem> InventoryItems;

    // Fills the tab, the panel and one row per item under panelTransform.
    void Initialize(InventoryTabUI& tab, InventoryPanelUI& panel, InventoryBuilder& builder,
                    engine::Transform* panelTransform);

    void Describe(engine::AssetArchive& a);
};

} // namespace Zimra::Tech
