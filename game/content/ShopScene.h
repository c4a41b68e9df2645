#pragma once
// The shop in this game: the "ShopScene" scene (built by BuildShop, see
// SceneList.h) sells ladle looks (ShopLooks.h) from "shop/inventory.json".
// The level scene gets its side of it from one call: the start screen's
// SHOP button and settings pop-out, the equipped look on the ladle, and the
// level's sounds.
#include <memory>

#include "engine/core/Core.h"
#include "zimra/shop/Inventory.h"

namespace Popcorn::Content {

inline constexpr const char* SHOP_INVENTORY = "shop/inventory.json";

// A fresh, writable copy of the shop configuration.
std::shared_ptr<Zimra::Tech::Inventory> LoadShopInventory();

// Adds to the level scene's HUD canvas (and to the level) what the shop,
// the settings and the sounds need there.
void BuildLevelShopAndSettings(engine::Transform* hudCanvas);

} // namespace Popcorn::Content
