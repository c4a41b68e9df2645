#pragma once
// GameObject: a named node of a scene with one Transform and owned components.
// The engine owns every object; everyone else holds Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under parent (or at the root of the active
    // scene). TTransform lets UI objects carry a RectTransform.
    template <class TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>());
    }
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    // Only the engine constructs objects (see Create).
    class Key {
        friend class Engine;
        Key() = default;
    };
    GameObject(Key, std::string name);
    ~GameObject() override;

    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Destroy has begun on it (its components are being disabled and destroyed).
    bool IsBeingDestroyed() const { return m_BeingDestroyed; }
    void SetActive(bool active);
    bool IsPendingDestroy() const { return m_PendingDestroy; }

    // "Root/Child/Name", for logs.
    std::string GetPath() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), typeid(T), T::ExecutionOrder, CallbackFlagsOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return m_Transform;
        } else {
            for (auto& c : m_Components)
                if (!c->m_BeingDestroyed)
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (!c->m_BeingDestroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then the subtree depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (size_t i = 0; i < m_Transform->ChildCount(); ++i)
            if (T* t = m_Transform->GetChild(i)->GetGameObject()->template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_Transform; t; t = t->GetParent())
            if (t->GetGameObject()->ActiveInHierarchy())
                if (T* c = t->GetGameObject()->template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    // Contact callbacks any component added to this object has had (never
    // cleared: a removed handler only costs a look at the components).
    uint8_t ContactCallbacks() const { return m_ContactCallbacks; }

    // Lookups across loaded scenes, in hierarchy order.
    // Find: by name or by a "A/B/C" path; active objects only.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;

    template <class T>
    static uint8_t CallbackFlagsOf() {
        uint8_t f = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) f |= detail::HAS_FIXED_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) f |= detail::HAS_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) f |= detail::HAS_LATE_UPDATE;
        using TriggerFn = void (Component::*)(Collider&);
        using CollisionFn = void (Component::*)(const Collision&);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn>) f |= detail::HAS_TRIGGER_ENTER;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn>) f |= detail::HAS_TRIGGER_STAY;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>) f |= detail::HAS_TRIGGER_EXIT;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionFn>) f |= detail::HAS_COLLISION_ENTER;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionFn>) f |= detail::HAS_COLLISION_EXIT;
        return f;
    }
    void Attach(std::unique_ptr<Component> c, std::type_index type, int order, uint8_t callbacks);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (auto& c : m_Components)
            if (!c->m_BeingDestroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (size_t i = 0; i < m_Transform->ChildCount(); ++i)
            m_Transform->GetChild(i)->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_PendingDestroy = false;
    bool m_BeingDestroyed = false;
    uint8_t m_ContactCallbacks = 0;
    Scene* m_Scene = nullptr;
    Transform* m_Transform = nullptr;
    size_t m_Slot = 0;  // index in the engine's object table
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Component helpers that need GameObject.
template <class T> T* Component::GetComponent() const { return m_GameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return m_GameObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}

// First component of class T across loaded scenes, in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* hit = nullptr;
    Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        hit = root->GetComponentInChildren<T>(includeInactive);
        return hit == nullptr;
    });
    return hit;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return true;
    });
    return out;
}

// Deferred to the end of the frame: the whole subtree, OnDisable then OnDestroy.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
// At once (for level rebuilds); memory is reclaimed at the end of the frame.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves the object's root to the persistent scene.
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
