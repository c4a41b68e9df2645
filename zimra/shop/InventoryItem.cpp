/*
 * Lists the stored fields of a shop item with their limits: an id is required and a cost cannot be
 * negative.
 */
#include "zimra/shop/InventoryItem.h"

#include "zimra/levels/TemplateName.h"

namespace Zimra::Tech {

void InventoryItem::Describe(engine::AssetArchive& a) {
    a.Required("ItemId", ItemId, {.minCount = 1});
    a.Optional("Icon", Icon);
    a.Optional("BowPrefab", BowPrefab);
    a.Optional("ArrowPrefab", ArrowPrefab);
    a.Optional("ByRV", ByRV);
    a.Optional("Cost", Cost, {.min = 0});
    // An empty name means no such model, so there is nothing to check.
    if (!BowPrefab.empty()) CheckTemplateName(a, "BowPrefab", BowPrefab);
    if (!ArrowPrefab.empty()) CheckTemplateName(a, "ArrowPrefab", ArrowPrefab);
}

} // namespace Zimra::Tech
