#pragma once
// Component: behaviour attached to a GameObject.
//
// Callback order (the engine guarantees it; tests rely on it):
//  - Awake: once, when the component exists on an object that is active in the
//    hierarchy (at once for AddComponent; at the end of a scene build or an
//    Instantiate for everything built there, sorted by ExecutionOrder; else at
//    the object's first activation). OnEnable follows Awake of the same
//    component immediately when it is enabled.
//  - OnEnable / OnDisable: whenever the component becomes active-and-enabled or
//    stops being so (SetEnabled, SetActive of the object or an ancestor,
//    destruction). Subtrees are walked parent first, components in the order
//    they were added.
//  - Start: once, before the component's first FixedUpdate or Update, at the
//    next start point (frame start, and again just before Update).
//  - FixedUpdate: each fixed step, then the physics step, then trigger and
//    collision callbacks. Update, then routines, then Invoke, then tweens,
//    then LateUpdate, then rendering, then deferred destroys.
//  - OnDestroy: once, for components that had Awake, after OnDisable.
// Within one callback kind, components run by ExecutionOrder (lower first;
// the SDK root first, state hosts at -1, ordinary components at 0), then by
// class, then in creation order.
// A callback that throws is caught, logged with the class, the object's path
// and the message, and the frame goes on (strict mode rethrows).
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

namespace detail {
enum CallbackFlags : uint8_t {
    HAS_FIXED_UPDATE = 1 << 0,
    HAS_UPDATE = 1 << 1,
    HAS_LATE_UPDATE = 1 << 2,
    // Contact callbacks: the physics layer calls only classes that have them.
    HAS_TRIGGER_ENTER = 1 << 3,
    HAS_TRIGGER_STAY = 1 << 4,
    HAS_TRIGGER_EXIT = 1 << 5,
    HAS_COLLISION_ENTER = 1 << 6,
    HAS_COLLISION_EXIT = 1 << 7,
};
}

class Component : public Object {
public:
    // Classes redeclare this to run earlier (negative) or later (positive).
    static constexpr int ExecutionOrder = 0;

    Component() = default;
    ~Component() override = default;

    // Components of one class are allocated side by side (see ComponentMemory.cpp),
    // at their alignment when a class asks for more than the usual (a hot
    // block of fields on its own cache line).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t size, std::align_val_t alignment) noexcept;

    // Lifecycle; see the order above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, delivered after the physics step (see engine/physics).
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Application notifications, to every awoken component.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awoken, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_ActiveAndEnabled; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;
    const std::string& GetName() const;

    // Routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed call of an operation registered by name (see Invoke.h). Runs in
    // game time, also while the component is disabled; ends with it.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Short class name for logs ("CornMaster").
    std::string ClassName() const;
    int GetExecutionOrder() const { return m_Order; }
    // Which optional callbacks the class overrides (detail::CallbackFlags).
    uint8_t CallbackFlags() const { return m_Callbacks; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    GameObject* m_GameObject = nullptr;
    int m_Order = 0;
    uint32_t m_ClassSeq = 0;
    uint8_t m_Callbacks = 0;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_AwakeQueued = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_ActiveAndEnabled = false;
    bool m_BeingDestroyed = false;
};

} // namespace engine
