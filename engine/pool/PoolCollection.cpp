/*
 * Creates the pools listed in its settings and destroys them when it is destroyed itself. Make
 * runs once, from Awake or from an earlier call to Pools, so lookups work before Awake. The weak
 * references in m_Pools do not keep a pool alive, so each is locked before use.
 */
#include "engine/pool/PoolCollection.h"

#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"

namespace engine {

void PoolCollection::Make() {
    if (m_Made) return;
    // Set before the loop, so a nested call cannot create the pools twice.
    m_Made = true;
    PoolManager& manager = PoolManager::Get();
    for (const PoolSettings& s : pools)
        if (Pool* p = manager.CreatePool(s, GetTransform())) m_Pools.push_back(p->weak_from_this());
}

void PoolCollection::Awake() { Make(); }

std::vector<Pool*> PoolCollection::Pools() {
    Make();
    std::vector<Pool*> out;
    for (auto& w : m_Pools)
        if (auto p = w.lock(); p && p->IsAlive()) out.push_back(p.get());
    return out;
}

Pool* PoolCollection::FindPool(std::string_view name) {
    Pool* found = nullptr;  // a later pool of the same name wins
    for (Pool* p : Pools())
        if (p->Name() == name) found = p;
    return found;
}

void PoolCollection::OnDestroy() {
    PoolManager* manager = PoolManager::Find();
    if (!manager) return;
    for (auto& w : m_Pools)
        if (auto p = w.lock()) manager->DestroyPool(p.get());
    m_Pools.clear();
}

} // namespace engine
