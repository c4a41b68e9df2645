#pragma once
// Base of everything the engine owns (scene objects and components), and
// Ref<T>, the checked weak reference everyone else holds.
//
// A Ref reads as empty once its target is destroyed. Destroy() is deferred to
// the end of the frame, so a Ref stays valid until then; DestroyImmediate()
// empties it at once.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Anchor {
    Object* object = nullptr;
};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run; never reused.
    int64_t GetInstanceID() const { return m_InstanceId; }
    // True once destruction has run (callbacks done, refs emptied).
    bool IsDestroyed() const { return m_Anchor->object == nullptr; }

    const std::shared_ptr<detail::Anchor>& Anchor() const { return m_Anchor; }

private:
    friend class Engine;
    void MarkDestroyed() { m_Anchor->object = nullptr; }

    int64_t m_InstanceId;
    std::shared_ptr<detail::Anchor> m_Anchor;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Ptr(target) {
        if (target) m_Anchor = static_cast<const Object*>(target)->Anchor();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (m_Anchor && m_Anchor->object) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the ref was set once and its target has been destroyed since.
    bool WasDestroyed() const { return m_Anchor && !m_Anchor->object; }
    void Reset() { m_Anchor.reset(); m_Ptr = nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<detail::Anchor> m_Anchor;
    T* m_Ptr = nullptr;
};

// Downcast of a ref; empty when the target is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

} // namespace engine
