/*
 * Looks products up by item kind in a fixed table, searched from the front.
 */
#include "game/idlearcade/StandProducts.h"

#include <stdexcept>

namespace Popcorn::IdleArcade {

using Zimra::Tech::Upgradable;

namespace {
constexpr Product PRODUCTS[] = {
    {Item::Type::CarryBag, "SALTED", "Tray", 2, Upgradable::HAIRCUT_FEMALE},
    {Item::Type::Pistol, "CARAMEL", "Finish", 3, Upgradable::HAIRCUT_MALE},
    {Item::Type::BlackMetal, "CHOCOLATE", "LadleHandle", 4, Upgradable::HAIR_DYE},
};
} // namespace

std::span<const Product> Products() { return PRODUCTS; }

// A kind outside the table throws, so callers such as BillsFor have to pass one that the stand
// sells.
const Product& ProductOf(Item::Type kind) {
    for (const Product& p : PRODUCTS)
        if (p.kind == kind) return p;
    throw std::invalid_argument("the stand sells no item of kind " + std::string(Zimra::Tech::ItemTypeName(kind)));
}

} // namespace Popcorn::IdleArcade
