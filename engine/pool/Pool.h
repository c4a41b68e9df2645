#pragma once
// Pool: reusable objects made from one template.
//
// Its objects wait inactive under the pool's root, itself an inactive object,
// so a fresh object gets Awake only when it is first spawned. Spawn takes the
// object returned last (so a despawned object comes back first), moves it
// under the parent keeping its local placement, activates it and tells its
// IPoolable components. Objects come back as they were left: reset state in
// OnSpawned. When it is empty it grows by growBy objects, up to maxSize live
// objects. An object destroyed by anyone else, in the pool or out of it, is
// noticed and never handed out again (it no longer counts towards maxSize).
#include <memory>

#include "engine/core/Math.h"
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/PoolSettings.h"

namespace engine {

class GameObject;
class Transform;
class IPoolable;
class Pool;

// Marks an object made by a pool; added by the pool, one per object.
class PooledObject final : public Component {
public:
    // The record of an object, or null when no pool made it.
    static PooledObject* Of(const GameObject* object);

    // Null once the pool is gone.
    Pool* GetPool() const { return m_Pool.lock().get(); }
    bool IsSpawned() const { return m_Spawned; }

private:
    friend class Pool;
    std::weak_ptr<Pool> m_Pool;
    bool m_Spawned = false;
    std::vector<std::pair<Ref<Component>, IPoolable*>> m_Listeners;
};

class Pool : public std::enable_shared_from_this<Pool> {
public:
    // Made by PoolManager::CreatePool; root is the (inactive) parent of the waiting objects.
    Pool(PoolSettings settings, Transform* root);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return m_Settings.name; }
    const PoolSettings& Settings() const { return m_Settings; }
    Transform* Root() const { return m_Root.Get(); }
    // False once its root object is destroyed.
    bool IsAlive() const { return bool(m_Root); }

    // An active object under parent (null: the root of the pool's own scene),
    // or null with a logged error when the pool cannot give one.
    GameObject* Spawn(Transform* parent = nullptr);
    // Placed at this world position before it wakes, so its colliders enter
    // the physics world where they belong (a crowd woken in one spot makes
    // every pair overlap at once).
    GameObject* Spawn(Transform* parent, const Vector3& worldPosition);
    // Takes an object of this pool back; false (with a logged error) otherwise.
    bool Despawn(GameObject* object);
    // Makes up to count more objects (within maxSize); returns how many.
    int Grow(int count);

    int CountAvailable() const;
    int CountSpawned() const;
    int CountAll() const;  // live objects made by this pool

private:
    GameObject* SpawnAt(Transform* parent, const Vector3* worldPosition);
    GameObject* TakeAvailable();
    void Prune();
    // False when a listener destroyed the object.
    static bool Notify(PooledObject& record, void (IPoolable::*call)(), const char* what);

    PoolSettings m_Settings;
    Ref<Transform> m_Root;
    std::vector<Ref<GameObject>> m_Available;  // waiting; the last is handed out first
    std::vector<Ref<GameObject>> m_All;
    bool m_TemplateReported = false;
};

} // namespace engine
