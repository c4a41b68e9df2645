#pragma once
// Designer-set references that a component cannot work without: an unset or
// destroyed one is a clear error naming the component and the field, rather
// than a crash.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zimra::Tech {

template <class T>
T& Required(const engine::Ref<T>& ref, const engine::Component& owner, std::string_view field) {
    if (T* target = ref.Get()) return *target;
    std::string where = owner.GetGameObject() ? owner.GetGameObject()->GetPath() : std::string("?");
    throw std::logic_error(owner.ClassName() + " on \"" + where + "\": " + std::string(field) +
                           (ref.WasDestroyed() ? " was destroyed" : " is not set"));
}

} // namespace Zimra::Tech
