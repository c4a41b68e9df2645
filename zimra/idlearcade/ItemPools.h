#pragma once
// Items come from and go back to the global object pools, one pool per item
// kind, named by the kind's pool id.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "zimra/idlearcade/Item.h"

namespace Zimra::Tech {

class GlobalPoolManager;

// The pool id of a kind. Pistol, BlackMetal and MoneyBill carry explicit ids
// ("Pistol", "BlackMetal", "MoneyBill"); the others use their names, so every
// id equals the kind's name.
std::string_view PoolId(Item::Type type);

// Thrown when the pool of an item kind is not there (or gives no Item).
class MissingItemPool : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An item of that kind from its pool, placed at a world position before it
// wakes. MissingItemPool naming the kind and the pool id when the manager has
// no such pool, or when the pooled object carries no Item of that kind.
Item* SpawnItem(GlobalPoolManager& pools, Item::Type type, const engine::Vector3& worldPosition);
// Back to the pool of its kind; MissingItemPool as above.
void ReturnItem(GlobalPoolManager& pools, Item& item);

} // namespace Zimra::Tech
