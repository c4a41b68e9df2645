/*
 * Keeps the engine's pools in one list in creation order, and routes spawns by pool name and
 * despawns through the record each pooled object carries. The list shares ownership of the pools,
 * while callers get bare pointers that own nothing. Pools whose root has gone stay listed until
 * the next prune, so lookups test for life themselves.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PoolManager& PoolManager::Get() { return Engine::Get().Service<PoolManager>(); }

PoolManager* PoolManager::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<PoolManager>() : nullptr;
}

void PoolManager::Prune() {
    std::erase_if(m_Pools, [](const std::shared_ptr<Pool>& p) { return !p->IsAlive(); });
}

// Created on first need and kept across scene loads, so pools made without a parent share one
// root.
Transform* PoolManager::DefaultParent() {
    if (!m_DefaultParent) {
        m_DefaultParent = GameObject::Create("Pools");
        DontDestroyOnLoad(m_DefaultParent.Get());
    }
    return m_DefaultParent->GetTransform();
}

Pool* PoolManager::CreatePool(PoolSettings settings, Transform* parent) {
    if (settings.name.empty()) {
        Log::Error("CreatePool: the pool has no name (template \"" + settings.templateName + "\")");
        return nullptr;
    }
    // Negative numbers are logged and become 0, which has its own meaning per field: a maxSize of
    // -1 ends up as no limit, a growBy of -1 as never growing.
    auto clampField = [&](int& value, const char* field) {
        if (value >= 0) return;
        Log::Error("Pool \"" + settings.name + "\": " + field + " " + std::to_string(value) + " is below 0; using 0");
        value = 0;
    };
    clampField(settings.startSize, "startSize");
    clampField(settings.growBy, "growBy");
    clampField(settings.maxSize, "maxSize");
    if (parent && parent->IsDestroyed()) parent = nullptr;
    Prune();
    if (FindPool(settings.name))
        Log::Warning("Pool \"" + settings.name + "\" is defined twice; the newer one serves the name");

    GameObject* root = GameObject::Create(settings.name, parent ? parent : DefaultParent());
    // Objects waiting under an inactive root are inactive in the hierarchy too.
    root->SetActive(false);
    const int start = settings.startSize;
    auto pool = std::make_shared<Pool>(std::move(settings), root->GetTransform());
    // Listed before it grows, so the name already resolves while the first objects are made.
    m_Pools.push_back(pool);
    pool->Grow(start);
    return pool.get();
}

Pool* PoolManager::FindPool(std::string_view name) {
    // Searched from the back because the newest pool is last. With two live pools named "Corn1"
    // the second is found; once it dies, the first serves the name again.
    for (auto it = m_Pools.rbegin(); it != m_Pools.rend(); ++it)
        if ((*it)->IsAlive() && (*it)->Name() == name) return it->get();
    return nullptr;
}

GameObject* PoolManager::Spawn(std::string_view poolName, Transform* parent) {
    Pool* pool = FindPool(poolName);
    if (!pool) {
        Log::Error("Spawn: no pool named \"" + std::string(poolName) + "\"");
        return nullptr;
    }
    return pool->Spawn(parent);
}

bool PoolManager::Despawn(GameObject* object) {
    if (!object || object->IsDestroyed()) {
        Log::Error("Despawn: no object given");
        return false;
    }
    auto* rec = PooledObject::Of(object);
    if (!rec) {
        Log::Error("Despawn: \"" + object->GetPath() + "\" does not come from a pool");
        return false;
    }
    // An object can outlive its pool. With nowhere to return to, it is destroyed and the call
    // still reports false.
    Pool* pool = rec->GetPool();
    if (!pool || !pool->IsAlive()) {
        Log::Error("Despawn: the pool of \"" + object->GetPath() + "\" is gone; the object is destroyed");
        Destroy(object);
        return false;
    }
    return pool->Despawn(object);
}

void PoolManager::DestroyPool(Pool* pool) {
    // Compares addresses only, so a pointer that is not in the list is never dereferenced and the
    // call does nothing.
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(), [pool](const auto& p) { return p.get() == pool; });
    if (it == m_Pools.end()) return;
    std::shared_ptr<Pool> keep = *it;  // callers may hold the pointer until this returns
    m_Pools.erase(it);
    if (Transform* root = keep->Root()) Destroy(root->GetGameObject());
}

std::vector<Pool*> PoolManager::Pools() {
    Prune();
    std::vector<Pool*> out;
    for (auto& p : m_Pools) out.push_back(p.get());
    return out;
}

} // namespace engine
