/*
 * Maps each item kind to a pool id and passes items out of and back into the global pools under
 * that id. Both directions first go through RequirePool, so a missing pool ends in an exception
 * that names the kind before any object moves. SpawnItem also checks what the pool handed out.
 */
#include "zimra/idlearcade/ItemPools.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "zimra/sdk/GlobalPoolManager.h"

namespace Zimra::Tech {

namespace {

// The kinds with an explicit pool id; the rest go by name.
constexpr std::array ITEM_TYPE_POOL_IDS{
    std::pair{Item::Type::Pistol, std::string_view("Pistol")},
    std::pair{Item::Type::BlackMetal, std::string_view("BlackMetal")},
    std::pair{Item::Type::MoneyBill, std::string_view("MoneyBill")},
};

// A value outside the enumeration has no name and is shown by number: 9 gives "#9".
std::string KindText(Item::Type type) {
    std::string_view name = ItemTypeName(type);
    return name.empty() ? "#" + std::to_string(int(type)) : std::string(name);
}

void RequirePool(const GlobalPoolManager& pools, Item::Type type) {
    std::string_view id = PoolId(type);
    if (id.empty() || !pools.HasPool(id))
        throw MissingItemPool("no object pool \"" + std::string(id) + "\" for items of kind " + KindText(type));
}

} // namespace

std::string_view PoolId(Item::Type type) {
    for (const auto& [kind, id] : ITEM_TYPE_POOL_IDS)
        if (kind == type) return id;
    // Still empty for a value outside the enumeration, which RequirePool turns into an exception.
    return ItemTypeName(type);
}

Item* SpawnItem(GlobalPoolManager& pools, Item::Type type, const engine::Vector3& worldPosition) {
    RequirePool(pools, type);
    engine::GameObject* go = pools.GetItemFromPool(PoolId(type), worldPosition);
    Item* item = go ? go->GetComponent<Item>() : nullptr;
    if (!go) throw MissingItemPool("object pool \"" + std::string(PoolId(type)) + "\" gave no object for items of kind " + KindText(type));
    if (!item || item->ItemType() != type) {
        // The object has already left the pool, so it goes back before the throw; otherwise nobody
        // would hold it.
        pools.ReturnItemToPool(PoolId(type), go);
        throw MissingItemPool("object pool \"" + std::string(PoolId(type)) + "\" holds no items of kind " + KindText(type));
    }
    return item;
}

void ReturnItem(GlobalPoolManager& pools, Item& item) {
    RequirePool(pools, item.ItemType());
    pools.ReturnItemToPool(PoolId(item.ItemType()), item.GetGameObject());
}

} // namespace Zimra::Tech
