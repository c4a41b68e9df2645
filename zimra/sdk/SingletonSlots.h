#pragma once
// Where the single-instance bases record their instances: one table per
// engine (an engine service), so a new engine (a test, a simulator run)
// starts with nothing recorded and no reference outlives its objects.
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include "zimra/sdk/TypeKey.h"

namespace engine {
class Component;
}

namespace Zimra::Tech::detail {

struct SingletonSlots {
    struct Slot {
        engine::Ref<engine::Component> instance;
        bool isQuitting = false;
    };
    std::unordered_map<const void*, Slot> slots;
};

template <class T>
SingletonSlots::Slot& SlotOf() {
    return engine::Engine::Get().Service<SingletonSlots>().slots[KeyOf<T>()];
}

} // namespace Zimra::Tech::detail
