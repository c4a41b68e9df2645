#pragma once
// PoolManager: the named object pools of one engine, a per-engine service
// (Engine::Service<PoolManager>()).
//
//   PoolManager::Get().CreatePool({.name = "Corn1", .templateName = "Kernel", .startSize = 720, .growBy = 20});
//   GameObject* kernel = PoolManager::Get().Spawn("Corn1", parent);
//   PoolManager::Get().Despawn(kernel);
//
// Pools hang under the parent given at creation (a PoolCollection puts them
// under its own object) or under a persistent "Pools" object, so by default
// they survive scene loads. A pool whose root is destroyed ends with it.
// Several live pools of one name: the newest serves the name.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolSettings.h"

namespace engine {

class GameObject;
class Transform;

class PoolManager {
public:
    PoolManager() = default;
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The running engine's manager, created on first use (throws without an engine).
    static PoolManager& Get();
    static PoolManager* Find();

    // Makes the pool and its startSize objects; null (logged) for bad settings.
    Pool* CreatePool(PoolSettings settings, Transform* parent = nullptr);
    // The newest live pool of that name, or null.
    Pool* FindPool(std::string_view name);
    // From the named pool; null with a logged error naming the pool when there is none.
    GameObject* Spawn(std::string_view poolName, Transform* parent = nullptr);
    // Back to the object's own pool; false with a logged error naming the
    // object when it does not come from a pool.
    bool Despawn(GameObject* object);
    // Removes the pool and destroys its root with the waiting objects;
    // spawned ones stay where they are.
    void DestroyPool(Pool* pool);
    std::vector<Pool*> Pools();

private:
    void Prune();
    Transform* DefaultParent();

    std::vector<std::shared_ptr<Pool>> m_Pools;  // in creation order
    Ref<GameObject> m_DefaultParent;
};

} // namespace engine
