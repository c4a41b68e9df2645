#pragma once
// The shop configuration (a JSON asset): the currency picture and the
// collections in tab order. At run time it also keeps the tab panels and tab
// buttons the shop screen made from it. The loaded asset is shared and
// read-only: a shop works on its own copy (Copy()).
//
//     {"m_CurrencyImage": "sprites/coin.png",
//      "m_InventoryCollections": [{"InventoryType": "BASIC", "TabButtonSprite": "...",
//          "PanelSprite": "...", "InventoryItems": [{"ItemId": "Item1", "Icon": "...",
//          "BowPrefab": "...", "ArrowPrefab": "...", "ByRV": false, "Cost": 0}]}]}
//
// Item ids must be unique across collections and every template name must be
// registered; both are refused at load, naming the file and the field.
#include <memory>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"

#include "zimra/shop/InventoryCollection.h"

namespace Zimra::Tech {

class InventoryBuilder;
class InventoryTabUI;

class Inventory {
public:
    engine::Sprite m_CurrencyImage;
    std::vector<InventoryCollection> m_InventoryCollections;

    const std::vector<engine::Ref<engine::GameObject>>& Panels() const { return m_Panels; }
    const std::vector<engine::Ref<InventoryTabUI>>& TabButtons() const { return m_TabButtons; }

    // One tab button and one panel per collection, under the builder's parents.
    void Initialize(InventoryBuilder& builder);
    // Destroys at once every panel and tab button made by Initialize.
    void Clean();

    std::shared_ptr<Inventory> Copy() const;
    void Describe(engine::AssetArchive& a);

private:
    std::vector<engine::Ref<engine::GameObject>> m_Panels;
    std::vector<engine::Ref<InventoryTabUI>> m_TabButtons;
};

} // namespace Zimra::Tech
