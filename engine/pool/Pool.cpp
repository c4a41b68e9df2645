/*
 * Hands out objects made from a template and takes them back for reuse. Spawn takes a waiting
 * object, or calls Grow to make more, then activates it and notifies its listeners; Despawn goes
 * the other way and puts it back in m_Available. Each object carries a PooledObject record with
 * its pool, its spawned flag and the listeners found when it was made. Objects can be destroyed
 * from outside at any time, so the lists hold Refs that are checked before use.
 */
#include "engine/pool/Pool.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/pool/Poolable.h"

namespace engine {

namespace {
// An object waiting to be destroyed still has a valid Ref, so both tests are needed.
bool Usable(const Ref<GameObject>& r) { return r && !r->IsPendingDestroy(); }
} // namespace

bool Pool::Notify(PooledObject& record, void (IPoolable::*call)(), const char* what) {
    // A listener may destroy the object (and this record) while we walk.
    Ref<PooledObject> alive(&record);
    for (size_t i = 0; i < record.m_Listeners.size(); ++i) {
        // Copied, because the call may destroy the record and its list; the record is read again
        // only after the check on alive. A component removed since the object was made leaves an
        // empty Ref and is skipped.
        auto [component, listener] = record.m_Listeners[i];
        if (component) Engine::Get().SafeCall(component.Get(), what, [&, listener = listener] { (listener->*call)(); });
        if (!alive) return false;
    }
    return true;
}

PooledObject* PooledObject::Of(const GameObject* go) {
    if (!go) return nullptr;
    // The pool adds the record after the template's own components: look there first.
    const auto& components = go->Components();
    if (!components.empty()) {
        Component* last = components.back().get();
        // PooledObject is final, so comparing the exact type is enough for the cast. The search
        // below covers objects that were given more components later.
        if (typeid(*last) == typeid(PooledObject)) return static_cast<PooledObject*>(last);
    }
    return go->GetComponent<PooledObject>();
}

Pool::Pool(PoolSettings settings, Transform* root) : m_Settings(std::move(settings)), m_Root(root) {}

void Pool::Prune() {
    std::erase_if(m_All, [](const Ref<GameObject>& r) { return !r; });
    // An object pending destruction leaves this list now but stays in m_All, so it counts towards
    // maxSize until it is gone.
    std::erase_if(m_Available, [](const Ref<GameObject>& r) { return !Usable(r); });
}

int Pool::CountAll() const {
    return int(std::count_if(m_All.begin(), m_All.end(), [](const Ref<GameObject>& r) { return bool(r); }));
}

int Pool::CountAvailable() const {
    return int(std::count_if(m_Available.begin(), m_Available.end(), Usable));
}

int Pool::CountSpawned() const {
    return int(std::count_if(m_All.begin(), m_All.end(), [](const Ref<GameObject>& r) {
        if (!r) return false;
        auto* rec = PooledObject::Of(r.Get());
        return rec && rec->IsSpawned();
    }));
}

int Pool::Grow(int count) {
    if (count <= 0 || !m_Root) return 0;
    if (!Prefabs::Has(m_Settings.templateName)) {
        if (!m_TemplateReported)
            Log::Error("Pool \"" + m_Settings.name + "\": unknown template \"" + m_Settings.templateName + "\"");
        m_TemplateReported = true;
        return 0;
    }
    Prune();
    // Prune has just run, so m_All holds live objects only. With maxSize 10, 8 live and count 5,
    // this gives 2; at the maximum it gives 0 and the loop makes nothing. A maxSize of 0 or less
    // sets no limit.
    if (m_Settings.maxSize > 0) count = std::min(count, m_Settings.maxSize - int(m_All.size()));
    int made = 0;
    for (; made < count; ++made) {
        GameObject* go = nullptr;
        try {
            go = Prefabs::Instantiate(m_Settings.templateName, m_Root.Get());
        } catch (const std::exception& e) {
            Log::Error("Pool \"" + m_Settings.name + "\": template \"" + m_Settings.templateName +
                       "\" failed: " + e.what());
            // Objects made earlier in this call stay in the pool either way.
            if (Engine::Get().IsStrict()) throw;
            break;
        }
        go->SetActive(false);  // under the inactive root it has not awoken; it waits switched off
        auto* rec = go->AddComponent<PooledObject>();
        // A weak reference, so objects do not keep their pool alive. The pool must be owned by a
        // shared_ptr, or this stays empty and Despawn refuses the object.
        rec->m_Pool = weak_from_this();
        // Inactive children are included. Listeners added to the object later are not in this list
        // and get no calls.
        for (Component* c : go->GetComponentsInChildren<Component>(true))
            if (auto* l = dynamic_cast<IPoolable*>(c)) rec->m_Listeners.emplace_back(c, l);
        m_All.emplace_back(go);
        m_Available.emplace_back(go);
    }
    return made;
}

GameObject* Pool::TakeAvailable() {
    while (!m_Available.empty()) {
        Ref<GameObject> r = std::move(m_Available.back());
        m_Available.pop_back();
        if (Usable(r)) return r.Get();
    }
    return nullptr;
}

GameObject* Pool::Spawn(Transform* parent) { return SpawnAt(parent, nullptr); }

GameObject* Pool::Spawn(Transform* parent, const Vector3& worldPosition) { return SpawnAt(parent, &worldPosition); }

GameObject* Pool::SpawnAt(Transform* parent, const Vector3* worldPosition) {
    if (!m_Root) {
        Log::Error("Pool \"" + m_Settings.name + "\": its root object is gone; nothing to spawn");
        return nullptr;
    }
    GameObject* go = TakeAvailable();
    // Grow puts its objects in m_Available: with growBy 4 and room for them, one is taken here and
    // three stay waiting.
    if (!go && Grow(m_Settings.growBy) > 0) go = TakeAvailable();
    if (!go) {
        if (Prefabs::Has(m_Settings.templateName)) {
            if (m_Settings.growBy <= 0)
                Log::Error("Pool \"" + m_Settings.name + "\" is empty and does not grow");
            else
                Log::Error("Pool \"" + m_Settings.name + "\" is empty and at its maximum of " +
                           std::to_string(m_Settings.maxSize) + " objects");
        }
        return nullptr;
    }
    auto* rec = PooledObject::Of(go);
    // Set before activation, so code that runs on waking already sees the object as spawned.
    rec->m_Spawned = true;
    go->GetTransform()->SetParent(parent, false);
    if (worldPosition) go->GetTransform()->SetPosition(*worldPosition);
    go->SetActive(true);
    // When a listener destroys the object, the caller gets null.
    return Notify(*rec, &IPoolable::OnSpawned, "OnSpawned") ? go : nullptr;
}

bool Pool::Despawn(GameObject* go) {
    if (!go || go->IsDestroyed()) {
        Log::Error("Despawn: no object given to pool \"" + m_Settings.name + "\"");
        return false;
    }
    auto* rec = PooledObject::Of(go);
    if (!rec || rec->GetPool() != this) {
        Log::Error("Despawn: \"" + go->GetPath() + "\" does not come from pool \"" + m_Settings.name + "\"");
        return false;
    }
    // Putting it back twice would list it twice in m_Available and hand one object to two callers.
    if (!rec->m_Spawned) {
        Log::Warning("Despawn: \"" + go->GetPath() + "\" is already back in pool \"" + m_Settings.name + "\"");
        return false;
    }
    // Cleared before the listeners run, so a Despawn of the same object from OnDespawned stops at
    // the check above.
    rec->m_Spawned = false;
    if (go->IsPendingDestroy()) return true;  // dying anyway; it is not put back
    // Listeners run while the object is still active and under its old parent. If one destroys it,
    // there is nothing to put back, yet the despawn counts as done.
    if (!Notify(*rec, &IPoolable::OnDespawned, "OnDespawned")) return true;
    if (!m_Root) {
        Log::Error("Despawn: the root of pool \"" + m_Settings.name + "\" is gone; \"" + go->GetPath() +
                   "\" is destroyed");
        Destroy(go);
        return true;
    }
    go->SetActive(false);
    go->GetTransform()->SetParent(m_Root.Get(), false);
    m_Available.emplace_back(go);
    return true;
}

} // namespace engine
