#pragma once
// A checked reference to an interface implemented by an engine object (a
// component): it reads as empty once that object is destroyed, like Ref<T>.
#include <memory>

#include "engine/core/Object.h"

namespace Zimra::Tech {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* target) : m_Ptr(target) {
        if (auto* object = dynamic_cast<const engine::Object*>(target)) m_Anchor = object->Anchor();
    }

    // An implementation that is not an engine object is never considered destroyed.
    I* Get() const {
        if (!m_Ptr) return nullptr;
        if (m_Anchor && !m_Anchor->object) return nullptr;
        return m_Ptr;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = InterfaceRef(); }

private:
    std::shared_ptr<engine::detail::Anchor> m_Anchor;
    I* m_Ptr = nullptr;
};

} // namespace Zimra::Tech
