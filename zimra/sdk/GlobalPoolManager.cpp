/*
 * Looks up object pools by name and passes spawn and return requests to them. Init builds the name
 * map from the pool collection on the same object, and the item calls go through PoolNamed, which
 * throws for an unknown name.
 */
#include "zimra/sdk/GlobalPoolManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Zimra::Tech {

void GlobalPoolManager::Init() {
    m_PoolsComp = GetComponent<engine::PoolCollection>();
    if (!m_PoolsComp)
        throw std::runtime_error("GlobalPoolManager on \"" + GetGameObject()->GetPath() +
                                 "\" needs a PoolCollection on the same object");
    m_PoolDict.clear();
    // The map holds weak pointers, so it does not keep a pool alive. It is filled only here, so a
    // pool added later is unknown until Init runs again.
    for (engine::Pool* pool : m_PoolsComp->Pools()) m_PoolDict.insert_or_assign(pool->Name(), pool->weak_from_this());
}

engine::Pool& GlobalPoolManager::PoolNamed(std::string_view poolName) const {
    auto it = m_PoolDict.find(poolName);
    std::shared_ptr<engine::Pool> pool = it == m_PoolDict.end() ? nullptr : it->second.lock();
    // A pool can still be held by shared pointers after it stops being alive, so both conditions
    // are tested.
    if (!pool || !pool->IsAlive())
        throw std::out_of_range("GlobalPoolManager: no pool named \"" + std::string(poolName) + "\"");
    return *pool;
}

// The same test as PoolNamed, but answering false instead of throwing.
bool GlobalPoolManager::HasPool(std::string_view poolName) const {
    auto it = m_PoolDict.find(poolName);
    if (it == m_PoolDict.end()) return false;
    auto pool = it->second.lock();
    return pool && pool->IsAlive();
}

engine::GameObject* GlobalPoolManager::GetItemFromPool(std::string_view poolName) {
    return PoolNamed(poolName).Spawn(GetTransform());
}

engine::GameObject* GlobalPoolManager::GetItemFromPool(std::string_view poolName, const engine::Vector3& worldPosition) {
    return PoolNamed(poolName).Spawn(GetTransform(), worldPosition);
}

void GlobalPoolManager::ReturnItemToPool(std::string_view poolName, engine::GameObject* item) {
    // The caller must name the pool the item came from, as this manager keeps no record of it.
    PoolNamed(poolName).Despawn(item);
}

} // namespace Zimra::Tech
