#pragma once
// SingletonMB<T>: a scene-local single-instance component base. Instance()
// never creates: it records the first T found in the loaded scenes (warning
// when there are several) and returns none when there is no T or while the
// application quits. The lookup is taken under a per-type lock.
// SerializedSingletonMB<T> behaves the same; it exists for classes whose
// authored fields use the richer stored forms (dictionaries and the like).
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "zimra/sdk/SingletonSlots.h"
#include "zimra/sdk/TypeName.h"

namespace Zimra::Tech {

template <class T>
class SingletonMB : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        auto& slot = detail::SlotOf<T>();
        if (slot.isQuitting) return nullptr;
        if (!slot.instance) {
            std::vector<T*> found = engine::FindObjectsOfType<T>();
            if (found.empty()) return nullptr;
            slot.instance = static_cast<engine::Component*>(found.front());
            if (found.size() > 1)
                engine::Log::Warning("There is more than one manager of this type in this scene : " +
                                     ShortTypeName<T>());
        }
        return static_cast<T*>(slot.instance.Get());
    }

    static void SetActive(bool active) {
        if (T* instance = Instance()) instance->GetGameObject()->SetActive(active);
    }

    void OnDestroy() override { OnDestroySpecific(); }
    void OnApplicationQuit() override { detail::SlotOf<T>().isQuitting = true; }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline std::mutex _lock;
};

template <class T>
class SerializedSingletonMB : public SingletonMB<T> {};

} // namespace Zimra::Tech
