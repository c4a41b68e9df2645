#pragma once
// SingletonInstance<T>: a persistent single-instance component base (T is the
// deriving class).
//
// Creation step (Awake): when another T is already recorded, this object is
// deactivated and destroyed, and nothing else happens; deactivating first
// keeps the duplicate's children (a second SDK root's managers) from ever
// waking up. Otherwise this component becomes the instance, Setup() runs, and
// its object is kept across scene loads.
//
// Instance(): the recorded T; else the first active T in the loaded scenes;
// else a new object named after T with a T component, whose Setup runs while
// it is created.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "zimra/sdk/SingletonSlots.h"
#include "zimra/sdk/TypeName.h"

namespace Zimra::Tech {

template <class T>
class SingletonInstance : public engine::Component {
public:
    static T* Instance() {
        auto& slot = detail::SlotOf<T>();
        if (!slot.instance) {
            if (T* found = engine::FindObjectOfType<T>()) {
                slot.instance = found;
            } else {
                engine::GameObject* go = engine::GameObject::Create(ShortTypeName<T>());
                T* created = go->AddComponent<T>();
                // Awake records it, unless awakes are being held back (scene build).
                if (!slot.instance) slot.instance = created;
            }
        }
        return static_cast<T*>(slot.instance.Get());
    }

    // The recorded instance, or null; never searches or creates.
    static T* RecordedInstance() { return static_cast<T*>(detail::SlotOf<T>().instance.Get()); }

    void Awake() override {
        auto& slot = detail::SlotOf<T>();
        if (slot.instance && slot.instance.Get() != this) {
            engine::GameObject* go = GetGameObject();
            go->SetActive(false);
            engine::Destroy(go);
            return;
        }
        slot.instance = static_cast<engine::Component*>(this);
        Setup();
        engine::DontDestroyOnLoad(GetGameObject());
    }

protected:
    virtual void Setup() {}
};

} // namespace Zimra::Tech
