#pragma once
// The stand's three products. The item kinds keep the framework's names;
// what they are here: CarryBag a bag of salted popcorn, Pistol a box of
// caramel popcorn, BlackMetal a tub of chocolate popcorn. Each sells for a
// number of money bills, raised one bill a level by its upgrade.
#include <span>
#include <string_view>

#include "zimra/idlearcade/Item.h"
#include "zimra/upgrades/Upgradable.h"

namespace Popcorn::IdleArcade {

using Zimra::Tech::Item;

// Render layers of the mode (physics layer 31 carries the zone triggers).
inline constexpr int LAYER_STAND_PLAYER = 24;
inline constexpr int LAYER_STAND_CUSTOMER = 25;
inline constexpr int LAYER_STAND_ITEM = 26;
inline constexpr int LAYER_STAND_ZONE = 27;
inline constexpr int LAYER_ZONE_TRIGGER = 31;

struct Product {
    Item::Type kind;
    std::string_view title;      // "SALTED"
    std::string_view material;   // the look of its box
    int bills;                   // money bills it sells for at upgrade level 1
    Zimra::Tech::Upgradable upgrade;
};

std::span<const Product> Products();
const Product& ProductOf(Item::Type kind);

// A box of one product; what stations make, shelves hold and customers buy.
template <Item::Type K>
class PopcornBox : public Item {
public:
    Type ItemType() const override { return K; }
};
using SaltedBag = PopcornBox<Item::Type::CarryBag>;
using CaramelBox = PopcornBox<Item::Type::Pistol>;
using ChocolateTub = PopcornBox<Item::Type::BlackMetal>;

} // namespace Popcorn::IdleArcade
