#pragma once
// One item of the shop: its id (also its key in the stored ownership list),
// the row icon, the two display models shown in the shop (object template
// names), and how it is unlocked (coins, or a rewarded video when ByRV).
#include <string>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Sprite.h"

namespace Zimra::Tech {

struct InventoryItem {
    std::string ItemId;
    engine::Sprite Icon;
    std::string BowPrefab;
    std::string ArrowPrefab;
    bool ByRV = false;
    int Cost = 100;
    // Ownership as last refreshed (not authored); the controller's id set is
    // the authority.
    bool IsItemBought = false;

    void Describe(engine::AssetArchive& a);
};

} // namespace Zimra::Tech
